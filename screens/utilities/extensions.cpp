/*
 * Both setters look the term up through Translation and leave a null field alone. The formatting
 * one turns a FormatError into a log entry, so that error does not reach the caller.
 */
#include "screens/utilities/extensions.h"

#include "platform/engine/log.h"
#include "platform/localization/localization.h"

namespace ca::zepho {
namespace {

std::string Translation(std::string_view key) {
  return engine::localization::Localization::GetTranslation(key, /*applyParameters=*/false);
}

}  // namespace

void Extensions::SetTranslatedText(engine::ui::Text* text, std::string_view key) {
  if (!text) return;
  text->SetText(Translation(key));
}

void Extensions::SetTranslatedAndFormattedText(engine::ui::Text* text, std::string_view key,
                                               const std::vector<FormatArg>& args) {
  if (!text) return;
  std::string translation = Translation(key);
  try {
    // Format finishes before SetText is called, so a failure leaves the field untouched until the
    // handler sets it.
    text->SetText(CompositeFormat::Format(translation, args));
  } catch (const FormatError& e) {
    engine::Debug::LogError("The text of '" + std::string(key) + "' cannot be formatted: " + e.what());
    text->SetText(translation);
  }
}

}  // namespace ca::zepho
