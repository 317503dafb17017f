#pragma once
// Composite formatting of localised texts: "{index[,alignment][:format]}" items filled from
// a list of arguments, "{{" and "}}" standing for braces. The app runs in the invariant
// culture: "." is the decimal point and "," separates thousands.
//
// Formats of numbers: D<n> (whole numbers, zero-padded to n digits), F<n> (n decimals,
// default 2), N<n> (n decimals with grouped thousands, default 2), P<n> (a percentage with
// n decimals, default 2, "12.50 %"), G or none (the shortest text that reads back as the
// same value). Letters may be upper or lower case. Halves round away from zero.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace ca::zepho {

// A malformed format item, an index without an argument or a format its argument does
// not take.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One argument: a whole number, a real number or a text.
class FormatArg {
 public:
  template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
  FormatArg(T v) {  // NOLINT: arguments convert implicitly
    if constexpr (std::is_signed_v<T>)
      _value = static_cast<std::int64_t>(v);
    else
      _value = static_cast<std::uint64_t>(v);
  }
  template <typename T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
  FormatArg(T v) : _value(static_cast<double>(v)) {}                // NOLINT
  FormatArg(bool v) : _value(std::string(v ? "True" : "False")) {}  // NOLINT
  FormatArg(std::string v) : _value(std::move(v)) {}                // NOLINT
  FormatArg(std::string_view v) : _value(std::string(v)) {}         // NOLINT
  FormatArg(const char* v) : _value(std::string(v ? v : "")) {}     // NOLINT

  // The argument's text under a format ("" for none).
  std::string ToString(std::string_view format) const;

 private:
  std::variant<std::int64_t, std::uint64_t, double, std::string> _value;
};

class CompositeFormat {
 public:
  // Format("{0} / {1}", {3, 7}) gives "3 / 7".
  static std::string Format(std::string_view format, const std::vector<FormatArg>& args);
};

}  // namespace ca::zepho
