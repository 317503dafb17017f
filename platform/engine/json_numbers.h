#pragma once
// Whether a JSON value read from outside converts to a C++ number type without leaving its
// range. nlohmann's get<T>() converts numbers with a plain cast: a double beyond an int's or
// a float's range is undefined behaviour, and a 64-bit integer too large for an int comes
// out as some other number. Readers check with FitsIn before get<T>() and treat a value that
// does not fit as a value of the wrong kind.
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace engine::json {

namespace detail {
template <typename T>
struct Vector : std::false_type {};
template <typename U, typename A>
struct Vector<std::vector<U, A>> : std::true_type {};
template <typename T>
struct StringMap : std::false_type {};
template <typename U, typename C, typename A>
struct StringMap<std::map<std::string, U, C, A>> : std::true_type {};
}  // namespace detail

// True when `value` becomes a T without leaving T's range; for a vector or a map keyed by
// text, when every element does. Values of other kinds are left to get<T>() to refuse.
template <typename T>
bool FitsIn(const nlohmann::json& value) {
  if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    using Limits = std::numeric_limits<T>;
    if (value.is_number_unsigned())
      return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max());
    if (value.is_number_integer()) {
      const std::int64_t v = value.get<std::int64_t>();
      if constexpr (std::is_unsigned_v<T>) return v >= 0 && static_cast<std::uint64_t>(v) <= Limits::max();
      else return v >= static_cast<std::int64_t>(Limits::min()) && v <= static_cast<std::int64_t>(Limits::max());
    }
    if (value.is_number_float()) {
      // The cast drops the fraction: the value fits when its whole part does.
      const double v = value.get<double>();
      return std::isfinite(v) && v > static_cast<double>(Limits::min()) - 1.0 &&
             v < static_cast<double>(Limits::max()) + 1.0;
    }
    return true;
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!value.is_number_float()) return true;
    const double v = value.get<double>();
    return !std::isfinite(v) || std::fabs(v) <= static_cast<double>(std::numeric_limits<T>::max());
  } else if constexpr (detail::Vector<T>::value) {
    if (!value.is_array()) return true;
    for (const auto& element : value)
      if (!FitsIn<typename T::value_type>(element)) return false;
    return true;
  } else if constexpr (detail::StringMap<T>::value) {
    if (!value.is_object()) return true;
    for (const auto& element : value)
      if (!FitsIn<typename T::mapped_type>(element)) return false;
    return true;
  } else {
    return true;
  }
}

// get<T>() for a value that fits (above); std::out_of_range naming the value otherwise.
template <typename T>
T GetFitting(const nlohmann::json& value) {
  if (!FitsIn<T>(value))
    throw std::out_of_range(value.is_number() ? "the number " + value.dump() + " is out of range"
                                              : std::string("a number in the value is out of range"));
  return value.get<T>();
}

}  // namespace engine::json
