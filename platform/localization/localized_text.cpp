/*
 * Translates the held term on enabling, on a new term and on each LocalizeAll, then passes the
 * result to the shared writer and the listeners.
 */
#include "platform/localization/localized_text.h"

#include "platform/engine/engine.h"
#include "platform/localization/localization.h"

namespace engine::localization {

namespace {
LocalizedText::TextWriter& Writer() {
  static LocalizedText::TextWriter writer;
  return writer;
}
}  // namespace

void LocalizedText::SetTextWriter(TextWriter writer) { Writer() = std::move(writer); }

void LocalizedText::SetTerm(std::string term) {
  _term = std::move(term);
  OnLocalize();
}

void LocalizedText::OnLocalize() {
  if (_term.empty()) return;
  auto translation = Localization::TryGetTranslation(_term, true, gameObject());
  if (!translation) return;
  bool changed = *translation != _text;
  _text = std::move(*translation);
  // The writer runs even when the text is unchanged, while listeners hear only of changes. Both
  // run after _text is updated, so text() already gives the new value.
  if (Writer() && gameObject()) Writer()(*gameObject(), _text);
  if (changed) onTextChanged.Invoke(_text);
}

void LocalizedText::OnEnable() {
  Localization::RegisterText(this);
  OnLocalize();
}

void LocalizedText::OnDisable() { Localization::UnregisterText(this); }

}  // namespace engine::localization
