/*
 * Expands a composite format string in one pass from left to right. Format copies literal text,
 * splits each item into index, alignment and format, and has FormatArg::ToString render the
 * argument. ToString parses the format into a Spec and picks Whole or Number by the stored type;
 * Whole treats D and G on the integer itself and passes other letters to Number as a double. A
 * malformed item throws FormatError, so the caller gets the complete text or none.
 */
#include "screens/utilities/composite_format.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <type_traits>

#include "content/display_format.h"

namespace ca::zepho {
namespace {

// The format letter and its precision: "F2" gives ('F', 2), "N" gives ('N', -1).
struct Spec {
  char letter = 'G';
  int precision = -1;
};

// At most two digits may follow the letter, so a given precision lies between 0 and 99, and -1
// means none was given. The letter is not checked here: Number rejects the ones it does not know.
Spec ParseSpec(std::string_view format) {
  Spec spec;
  if (format.empty()) return spec;
  spec.letter = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
  std::string_view digits = format.substr(1);
  if (digits.empty()) return spec;
  if (digits.size() > 2) throw FormatError("The format '" + std::string(format) + "' is not supported");
  int precision = 0;
  for (char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c)))
      throw FormatError("The format '" + std::string(format) + "' is not supported");
    precision = precision * 10 + (c - '0');
  }
  spec.precision = precision;
  return spec;
}

std::string NonFinite(double value) { return std::isnan(value) ? "NaN" : (value < 0 ? "-∞" : "∞"); }

// n decimals, halves away from zero.
std::string Fixed(double value, int decimals) {
  if (!std::isfinite(value)) return NonFinite(value);
  double scale = std::pow(10.0, decimals);
  // Rounded before fmt sees the value, because fmt takes an exact half to the even neighbour: 2.5
  // with no decimals gives 3 here, where fmt alone would give 2.
  double rounded = std::round(value * scale) / scale;
  if (rounded == 0) rounded = 0;  // no "-0"
  return fmt::format("{:.{}f}", rounded, decimals);
}

std::string Number(double value, const Spec& spec, bool whole) {
  switch (spec.letter) {
    case 'G':
      if (!std::isfinite(value)) return NonFinite(value);
      return whole ? fmt::format("{}", static_cast<long long>(value)) : fmt::format("{}", value);
    case 'F':
      return Fixed(value, spec.precision < 0 ? 2 : spec.precision);
    case 'N':
      return assets::DisplayFormat::Grouped(value, spec.precision < 0 ? 2 : spec.precision);
    case 'P':
      // The argument is a fraction of one: 0.125 becomes 12.5 before it is grouped.
      return assets::DisplayFormat::Grouped(value * 100.0, spec.precision < 0 ? 2 : spec.precision) + " %";
    default:
      throw FormatError(std::string("The format letter '") + spec.letter + "' is not supported");
  }
}

template <typename I>
std::string Whole(I value, const Spec& spec) {
  if (spec.letter == 'D') {
    bool negative = false;
    std::uint64_t magnitude = static_cast<std::uint64_t>(value);
    if constexpr (std::is_signed_v<I>) {
      negative = value < 0;
      // Negated in unsigned arithmetic, which also holds for the smallest 64-bit value, whose
      // magnitude does not fit the signed type.
      if (negative) magnitude = 0 - magnitude;
    }
    std::string digits = fmt::format("{}", magnitude);
    // The sign is not counted in the padding: -7 under D3 gives "-007".
    if (spec.precision > 0 && digits.size() < static_cast<size_t>(spec.precision))
      digits.insert(0, static_cast<size_t>(spec.precision) - digits.size(), '0');
    return (negative ? "-" : "") + digits;
  }
  if (spec.letter == 'G') return fmt::format("{}", value);
  return Number(static_cast<double>(value), spec, true);
}

}  // namespace

std::string FormatArg::ToString(std::string_view format) const {
  // Parsed before the type is looked at, so a malformed precision throws even for a text, which
  // otherwise ignores its format.
  Spec spec = ParseSpec(format);
  if (auto* s = std::get_if<std::string>(&_value)) return *s;
  if (auto* i = std::get_if<std::int64_t>(&_value)) return Whole(*i, spec);
  if (auto* u = std::get_if<std::uint64_t>(&_value)) return Whole(*u, spec);
  // The stored type decides, not the value: 3.0 under D throws too.
  if (spec.letter == 'D') throw FormatError("The format 'D' takes whole numbers only");
  return Number(std::get<double>(_value), spec, false);
}

std::string CompositeFormat::Format(std::string_view format, const std::vector<FormatArg>& args) {
  std::string out;
  size_t i = 0;
  // Never returns, so the code after each check may rely on the condition it tested.
  auto fail = [&](const std::string& why) {
    throw FormatError(why + " in the format \"" + std::string(format) + "\"");
  };
  while (i < format.size()) {
    char c = format[i];
    if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      fail("A lone '}'");
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    size_t close = format.find('}', i);
    if (close == std::string_view::npos) fail("An unclosed '{'");
    std::string_view item = format.substr(i + 1, close - i - 1);
    i = close + 1;

    std::string_view spec;
    // The format is cut off before the alignment is sought, so a comma after the colon stays part
    // of the format. "0,-8:N2" leaves "0,-8" here, then "0" as the index.
    if (size_t colon = item.find(':'); colon != std::string_view::npos) {
      spec = item.substr(colon + 1);
      item = item.substr(0, colon);
    }
    long alignment = 0;
    if (size_t comma = item.find(','); comma != std::string_view::npos) {
      std::string width(item.substr(comma + 1));
      item = item.substr(0, comma);
      size_t used = 0;
      try {
        alignment = std::stol(width, &used);
      } catch (const std::exception&) {
        used = 0;
      }
      // stol stops at the first character it cannot use, so the whole width must have been
      // consumed: "5x" reads as 5 with one character used and is refused.
      if (used == 0 || used != width.size() || std::labs(alignment) > 1000) fail("A bad alignment");
    }
    // Six digits at most keep the index computed below from overflowing.
    if (item.empty() || item.size() > 6) fail("A bad index");
    size_t index = 0;
    for (char d : item) {
      if (!std::isdigit(static_cast<unsigned char>(d))) fail("A bad index");
      index = index * 10 + static_cast<size_t>(d - '0');
    }
    if (index >= args.size()) fail("The index " + std::to_string(index) + " has no argument");

    std::string text = args[index].ToString(spec);
    // Alignment counts characters, not bytes, so that padding suits texts in any script.
    size_t length = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "é" counts as one
    // although it takes two bytes.
    for (unsigned char b : text)
      if ((b & 0xC0) != 0x80) ++length;
    size_t width = static_cast<size_t>(std::labs(alignment));
    if (length < width) {
      // A positive alignment pads in front, a negative one behind: "ab" becomes "   ab" under 5
      // and "ab   " under -5.
      if (alignment > 0)
        text.insert(0, width - length, ' ');
      else
        text.append(width - length, ' ');
    }
    out += text;
  }
  return out;
}

}  // namespace ca::zepho
