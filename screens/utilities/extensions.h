#pragma once
// Putting a translated term into a text field.
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/text.h"
#include "screens/utilities/composite_format.h"

namespace ca::zepho {

class Extensions {
 public:
  // The field shows the translation of `key` in the current language, parameters not
  // applied (an unknown term shows nothing).
  static void SetTranslatedText(engine::ui::Text* text, std::string_view key);
  // The same translation, composite-formatted with `args` ("{0}", "{1}", ...). A
  // translation the arguments do not fit is reported to the log and shown as it stands:
  // translations come with the downloaded texts, and one bad term must not break a screen.
  static void SetTranslatedAndFormattedText(engine::ui::Text* text, std::string_view key,
                                            const std::vector<FormatArg>& args);
};

}  // namespace ca::zepho
