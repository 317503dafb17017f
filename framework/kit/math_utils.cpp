/*
 * Provides great-circle distances, fraction reduction and clamping. Distances convert degrees
 * through ToRadians and apply the haversine formula; ReduceFraction divides both numbers by the
 * divisor that SubFraction finds.
 */
#include "framework/kit/math_utils.h"

#include <climits>
#include <cmath>
#include <stdexcept>

namespace ca::zepho {
namespace {

// Pi as rounded to single precision, written out in double.
constexpr double kSinglePrecisionPi = 3.1415927410125732;

// Trigonometry on single-precision values is done in double and rounded back, which keeps
// the results identical on every machine.
float Sin(float x) { return static_cast<float>(std::sin(static_cast<double>(x))); }
float Cos(float x) { return static_cast<float>(std::cos(static_cast<double>(x))); }

int Quotient(int dividend, int divisor) {
  // The one int division with a non-zero divisor whose result does not fit, since -INT_MIN exceeds
  // INT_MAX.
  if (dividend == INT_MIN && divisor == -1) throw std::overflow_error("ReduceFraction: quotient overflows an int");
  return dividend / divisor;
}

}  // namespace

float MathUtils::ToRadians(double coordinate) { return static_cast<float>(coordinate * kSinglePrecisionPi / 180.0); }

double MathUtils::DistanceBetweenTwoCoordinate(Vector2Double a, Vector2Double b, DistanceFormat format) {
  float phi1 = ToRadians(a._lat);
  float lambda1 = ToRadians(a._lon);
  float phi2 = ToRadians(b._lat);
  float lambda2 = ToRadians(b._lon);
  float dPhi = Sin((phi2 - phi1) / 2.f);
  float dLambda = Sin((lambda2 - lambda1) / 2.f);
  float h = dPhi * dPhi + Cos(phi1) * Cos(phi2) * dLambda * dLambda;
  double radius = format == DistanceFormat::mi ? EARTH_RADIUS_MILES : EARTH_RADIUS_KM;
  return radius * 2.0 * std::asin(std::sqrt(static_cast<double>(h)));
}

int MathUtils::SubFraction(int a, int b) {
  // Euclid's algorithm: (12, 18) goes to (18, 12), (12, 6), (6, 0) and returns 6. The result can
  // be negative: (4, -2) gives -2, so ReduceFraction returns {-2, 1}.
  while (b != 0) {
    // x % -1 is 0 for every x; computing INT_MIN % -1 would trap.
    int remainder = b == -1 ? 0 : a % b;
    a = b;
    b = remainder;
  }
  return a;
}

std::array<int, 2> MathUtils::ReduceFraction(int x, int y) {
  int g = SubFraction(x, y);
  // The divisor is zero only when both inputs are, and dividing by it must be avoided.
  if (g == 0) return {0, 0};
  return {Quotient(x, g), Quotient(y, g)};
}

double MathUtils::Clamp(double value, double min, double max) {
  // NaN fails both comparisons and is returned unchanged.
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

}  // namespace ca::zepho
