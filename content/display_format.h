#pragma once
// Numbers as the download windows print them. The app runs in the invariant culture, so
// groups are separated by "," and the decimal point is "."; a percentage is the number,
// a space and "%". Halves round away from zero.
#include <string>
#include <string_view>

namespace ca::zepho::assets {

class DisplayFormat {
 public:
  // The value with `decimals` digits after the point and grouped thousands ("N0", "N2").
  static std::string Grouped(double value, int decimals);
  // The fraction as a whole percentage ("P0"): 0.25 gives "25 %".
  static std::string Percent(double fraction);
  // Every "{0}" of a localised format replaced by `value`. Formats come with the downloaded
  // texts, so anything else in braces is left as it stands instead of failing the window.
  static std::string FillPlaceholder(std::string_view format, std::string_view value);
};

}  // namespace ca::zepho::assets
