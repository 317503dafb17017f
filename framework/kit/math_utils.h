#pragma once
// Geographic and integer maths: great-circle distances between map coordinates and
// fractions reduced by their greatest common divisor.
#include <array>
#include <cstdint>

#include "framework/kit/vector2_double.h"

namespace ca::zepho {

enum class DistanceFormat : std::int32_t { km = 0, mi = 1 };

class MathUtils {
 public:
  static constexpr std::uint16_t EARTH_RADIUS_KM = 6371;
  static constexpr std::uint16_t EARTH_RADIUS_MILES = 3956;

  // Degrees to radians in single precision (pi taken as its single-precision value).
  static float ToRadians(double coordinate);
  // Haversine distance; miles for `mi`, kilometres for any other format.
  static double DistanceBetweenTwoCoordinate(Vector2Double a, Vector2Double b, DistanceFormat format);
  // [x / g, y / g] with g the divisor Euclid finds with a remainder that keeps the sign of
  // the dividend (so g may be negative: (6, -4) and (-6, 4) both give [3, -2]); [0, 0] for
  // (0, 0). Throws std::overflow_error when a quotient does not fit an int.
  static std::array<int, 2> ReduceFraction(int x, int y);
  // The greatest common divisor by Euclid's algorithm (b = 0 gives a).
  static int SubFraction(int a, int b);
  static double Clamp(double value, double min, double max);
};

}  // namespace ca::zepho
