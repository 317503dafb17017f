/*
 * Holds a coordinate pair with component-wise arithmetic usable in constant expressions. ToString
 * and direct fmt calls share the formatter at the end, so both give the same text.
 */
#pragma once
// A double-precision 2D vector for map coordinates: latitude and longitude in degrees.
#include <fmt/format.h>

#include <string>

namespace ca::zepho {

struct Vector2Double {
  double _lat = 0;
  double _lon = 0;

  constexpr Vector2Double() = default;
  constexpr Vector2Double(double lat, double lon) : _lat(lat), _lon(lon) {}

  // Here x is the latitude, the north-south axis, and y the longitude.
  constexpr double _x() const { return _lat; }
  constexpr double _y() const { return _lon; }

  // "<lat> , <lon>", each number in its shortest round-trip form ("1.5 , -2").
  std::string ToString() const;

  friend constexpr Vector2Double operator+(Vector2Double a, Vector2Double b) {
    return {a._lat + b._lat, a._lon + b._lon};
  }
  friend constexpr Vector2Double operator-(Vector2Double a, Vector2Double b) {
    return {a._lat - b._lat, a._lon - b._lon};
  }
  // The factor is single precision and widened afterwards, so 0.1f scales by about 0.1000000015,
  // not by the double 0.1.
  friend constexpr Vector2Double operator*(Vector2Double a, float d) {
    return {a._lat * static_cast<double>(d), a._lon * static_cast<double>(d)};
  }
  friend constexpr Vector2Double operator*(float d, Vector2Double a) { return a * d; }
  friend constexpr Vector2Double operator/(Vector2Double a, float d) {
    return {a._lat / static_cast<double>(d), a._lon / static_cast<double>(d)};
  }
  // Compares both doubles exactly: results that differ by rounding are unequal, and a NaN differs
  // even from itself.
  friend constexpr bool operator==(Vector2Double a, Vector2Double b) = default;
};

}  // namespace ca::zepho

template <>
struct fmt::formatter<ca::zepho::Vector2Double> {
  // Reads no format options, so a plain {} is the one accepted form.
  constexpr auto parse(fmt::format_parse_context& ctx) { return ctx.begin(); }
  auto format(const ca::zepho::Vector2Double& v, fmt::format_context& ctx) const {
    return fmt::format_to(ctx.out(), "{} , {}", v._lat, v._lon);
  }
};
