/*
 * Shows a count as plain decimal text, when a text is set.
 */
#include "screens/home/dinos_captured_info.h"

#include <string>

namespace ca::zepho {

void DinosCapturedInfo::SetCount(int count) {
  if (auto* text = _text.get()) text->SetText(std::to_string(count));
}

}  // namespace ca::zepho
