/*
 * Formats numbers from integer digits, so no locale setting enters into it, and fills values into
 * localised texts by plain replacement.
 */
#include "content/display_format.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace ca::zepho::assets {

std::string DisplayFormat::Grouped(double value, int decimals) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-∞" : "∞");
  if (decimals < 0) decimals = 0;
  if (decimals > 6) decimals = 6;
  double scale = std::pow(10.0, decimals);
  // Rounded once, before splitting, so a carry reaches the whole part: 999.999 with 2 decimals
  // becomes 100000, then "1,000.00".
  double scaled = std::round(std::fabs(value) * scale);  // std::round: halves away from zero
  // Past the 64-bit range no count the windows show is meaningful; keep the text bounded.
  if (scaled > static_cast<double>(std::numeric_limits<std::int64_t>::max()))
    scaled = static_cast<double>(std::numeric_limits<std::int64_t>::max());
  // Unsigned, because the cap above becomes 2^63 as a double, one past the signed maximum.
  auto units = static_cast<std::uint64_t>(scaled);
  auto divisor = static_cast<std::uint64_t>(scale);
  std::uint64_t whole = units / divisor, fraction = units % divisor;

  std::string digits = std::to_string(whole), grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  if (decimals > 0) {
    std::string f = std::to_string(fraction);
    // Restores leading zeros: 5 with 2 decimals gives "05". The fraction is below the divisor, so
    // the subtraction cannot wrap.
    grouped += '.' + std::string(static_cast<size_t>(decimals) - f.size(), '0') + f;
  }
  // A value that rounds to zero drops its sign: -0.004 gives "0.00".
  return (value < 0 && units != 0 ? "-" : "") + grouped;
}

std::string DisplayFormat::Percent(double fraction) { return Grouped(fraction * 100.0, 0) + " %"; }

std::string DisplayFormat::FillPlaceholder(std::string_view format, std::string_view value) {
  static constexpr std::string_view kPlaceholder = "{0}";
  std::string out;
  size_t pos = 0;
  while (true) {
    size_t at = format.find(kPlaceholder, pos);
    if (at == std::string_view::npos) break;
    out.append(format.substr(pos, at - pos));
    out.append(value);
    // Continues behind the placeholder, so a "{0}" inside the value is not expanded again.
    pos = at + kPlaceholder.size();
  }
  out.append(format.substr(pos));
  return out;
}

}  // namespace ca::zepho::assets
