/*
 * Computes eased values with stateless functions that share the parameters t, b, c and d. Most
 * formulas first divide t by the duration, or by half of it for in-out forms, then shape that
 * fraction and scale it by c. The out-in forms are all built by OutIn from the matching out and in
 * curves. Nothing clamps t, and d must not be zero because it is a divisor.
 */
#include "framework/kit/easing.h"

#include <cmath>

namespace ca::zepho {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutScale = 1.525f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriodScale = 1.5f;
constexpr float kBounceFactor = 7.5625f;

// Powers and trigonometry are taken in double and rounded back to single precision, so
// the curves come out the same on every machine.
float Pow(float x, float y) { return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y))); }
// Takes a double so that the angle is not rounded to single precision before the sine is taken.
float Sin(double x) { return static_cast<float>(std::sin(x)); }
float Cos(double x) { return static_cast<float>(std::cos(x)); }
float Sqrt(float x) { return static_cast<float>(std::sqrt(static_cast<double>(x))); }

// The first half of the change along `out`, the second along `in`.
template <typename Out, typename In>
float OutIn(float t, float b, float c, float d, Out out, In in) {
  // Each half runs a whole curve at double speed over half the change, so both meet at b + c / 2.
  // For QuadEaseOutIn(0.75, 0, 1, 1) the second half calls QuadEaseIn(0.5, 0.5, 0.5, 1), which
  // gives 0.625.
  if (t < d / 2) return out(t * 2, b, c / 2, d);
  return in(t * 2 - d, b + c / 2, c / 2, d);
}

}  // namespace

float Easing::Linear(float t, float b, float c, float d) { return c * t / d + b; }

// ---- Quad ----
float Easing::QuadEaseIn(float t, float b, float c, float d) {
  t /= d;
  return c * t * t + b;
}
float Easing::QuadEaseOut(float t, float b, float c, float d) {
  t /= d;
  return -c * t * (t - 2) + b;
}
float Easing::QuadEaseInOut(float t, float b, float c, float d) {
  // Dividing by half the duration makes t run from 0 to 2 with the midpoint at 1, where both
  // branches give b + c / 2.
  t /= d / 2;
  if (t < 1) return c / 2 * t * t + b;
  return -c / 2 * ((t - 1) * (t - 3) - 1) + b;
}
float Easing::QuadEaseOutIn(float t, float b, float c, float d) { return OutIn(t, b, c, d, QuadEaseOut, QuadEaseIn); }

// ---- Cubic ----
float Easing::CubicEaseIn(float t, float b, float c, float d) {
  t /= d;
  return c * t * t * t + b;
}
float Easing::CubicEaseOut(float t, float b, float c, float d) {
  // Shifts t to -1..0, so the cube climbs from -1 to 0 and adding 1 gives the fraction done:
  // halfway, -0.125 + 1 = 0.875.
  t = t / d - 1;
  return c * (t * t * t + 1) + b;
}
float Easing::CubicEaseInOut(float t, float b, float c, float d) {
  t /= d / 2;
  if (t < 1) return c / 2 * t * t * t + b;
  // Moves the second half from 1..2 to -1..0; the bracket then goes from 1 to 2, taking the value
  // from b + c / 2 to b + c.
  t -= 2;
  return c / 2 * (t * t * t + 2) + b;
}
float Easing::CubicEaseOutIn(float t, float b, float c, float d) {
  return OutIn(t, b, c, d, CubicEaseOut, CubicEaseIn);
}

// ---- Quart ----
float Easing::QuartEaseIn(float t, float b, float c, float d) {
  t /= d;
  return c * t * t * t * t + b;
}
float Easing::QuartEaseOut(float t, float b, float c, float d) {
  t = t / d - 1;
  // An even power loses the sign of the shifted t and falls from 1 to 0, hence the negated form
  // instead of the cubic's + 1.
  return -c * (t * t * t * t - 1) + b;
}
float Easing::QuartEaseInOut(float t, float b, float c, float d) {
  t /= d / 2;
  if (t < 1) return c / 2 * t * t * t * t + b;
  t -= 2;
  return -c / 2 * (t * t * t * t - 2) + b;
}
float Easing::QuartEaseOutIn(float t, float b, float c, float d) {
  return OutIn(t, b, c, d, QuartEaseOut, QuartEaseIn);
}

// ---- Quint ----
float Easing::QuintEaseIn(float t, float b, float c, float d) {
  t /= d;
  return c * t * t * t * t * t + b;
}
float Easing::QuintEaseOut(float t, float b, float c, float d) {
  t = t / d - 1;
  return c * (t * t * t * t * t + 1) + b;
}
float Easing::QuintEaseInOut(float t, float b, float c, float d) {
  t /= d / 2;
  if (t < 1) return c / 2 * t * t * t * t * t + b;
  t -= 2;
  return c / 2 * (t * t * t * t * t + 2) + b;
}
float Easing::QuintEaseOutIn(float t, float b, float c, float d) {
  return OutIn(t, b, c, d, QuintEaseOut, QuintEaseIn);
}

// ---- Sine ----
float Easing::SineEaseIn(float t, float b, float c, float d) { return -c * Cos(t / d * (kPi / 2)) + c + b; }
float Easing::SineEaseOut(float t, float b, float c, float d) { return c * Sin(t / d * (kPi / 2)) + b; }
float Easing::SineEaseInOut(float t, float b, float c, float d) { return -c / 2 * (Cos(kPi * t / d) - 1) + b; }
float Easing::SineEaseOutIn(float t, float b, float c, float d) { return OutIn(t, b, c, d, SineEaseOut, SineEaseIn); }

// ---- Expo ----
float Easing::ExpoEaseIn(float t, float b, float c, float d) { return t == 0 ? b : c * Pow(2, 10 * (t / d - 1)) + b; }
float Easing::ExpoEaseOut(float t, float b, float c, float d) {
  // The same gap of c / 1024 would remain at the end without this test.
  return t == d ? b + c : c * (-Pow(2, -10 * t / d) + 1) + b;
}
float Easing::ExpoEaseInOut(float t, float b, float c, float d) {
  if (t == 0) return b;
  // Must come before t is rescaled, since it compares against the full duration.
  if (t == d) return b + c;
  t /= d / 2;
  if (t < 1) return c / 2 * Pow(2, 10 * (t - 1)) + b;
  t -= 1;
  return c / 2 * (-Pow(2, -10 * t) + 2) + b;
}
float Easing::ExpoEaseOutIn(float t, float b, float c, float d) { return OutIn(t, b, c, d, ExpoEaseOut, ExpoEaseIn); }

// ---- Circ ----
float Easing::CircEaseIn(float t, float b, float c, float d) {
  t /= d;
  // Follows a quarter circle: t = 0.6 gives a root of 0.8, so 0.2 of the change is done. Past t =
  // 1 the root's argument turns negative and the result is NaN.
  return -c * (Sqrt(1 - t * t) - 1) + b;
}
float Easing::CircEaseOut(float t, float b, float c, float d) {
  t = t / d - 1;
  return c * Sqrt(1 - t * t) + b;
}
float Easing::CircEaseInOut(float t, float b, float c, float d) {
  t /= d / 2;
  if (t < 1) return -c / 2 * (Sqrt(1 - t * t) - 1) + b;
  t -= 2;
  return c / 2 * (Sqrt(1 - t * t) + 1) + b;
}
float Easing::CircEaseOutIn(float t, float b, float c, float d) { return OutIn(t, b, c, d, CircEaseOut, CircEaseIn); }

// ---- Elastic ----
float Easing::ElasticEaseIn(float t, float b, float c, float d) {
  t /= d;
  // Both ends are returned exactly, because the decaying wave is small but not zero at the far
  // end.
  if (t == 0) return b;
  if (t == 1) return b + c;
  float p = d * kElasticPeriod;
  // A quarter-period shift puts the sine at -1 when the shifted t is 0, so the wave lands exactly
  // on b + c.
  float s = p / 4;
  t -= 1;
  return -(c * Pow(2, 10 * t) * Sin((t * d - s) * (2 * kPi) / p)) + b;
}
float Easing::ElasticEaseOut(float t, float b, float c, float d) {
  t /= d;
  if (t == 0) return b;
  if (t == 1) return b + c;
  float p = d * kElasticPeriod;
  float s = p / 4;
  // The swing around b + c halves with every tenth of the duration; at t = 0 the sine is -1, which
  // cancels the added c.
  return c * Pow(2, -10 * t) * Sin((t * d - s) * (2 * kPi) / p) + c + b;
}
float Easing::ElasticEaseInOut(float t, float b, float c, float d) {
  t /= d / 2;
  if (t == 0) return b;
  if (t == 2) return b + c;
  float p = d * (kElasticPeriod * kElasticInOutPeriodScale);
  float s = p / 4;
  t -= 1;
  // The shifted t runs from -1 to 1: the wave grows before 0 and dies away after it, and both
  // branches give b + c / 2 there.
  if (t < 0) return -0.5f * (c * Pow(2, 10 * t) * Sin((t * d - s) * (2 * kPi) / p)) + b;
  return c * Pow(2, -10 * t) * Sin((t * d - s) * (2 * kPi) / p) * 0.5f + c + b;
}
float Easing::ElasticEaseOutIn(float t, float b, float c, float d) {
  return OutIn(t, b, c, d, ElasticEaseOut, ElasticEaseIn);
}

// ---- Bounce ----
float Easing::BounceEaseOut(float t, float b, float c, float d) {
  t /= d;
  // The factor is 2.75 squared, so this parabola reaches the full change exactly at t = 1 / 2.75.
  if (t < 1 / 2.75f) return c * (kBounceFactor * t * t) + b;
  if (t < 2 / 2.75f) {
    // Centres the next parabola on its lowest point, 0.75 of the change; at its edges, 0.5 / 2.75
    // away, 0.25 + 0.75 makes 1 again, so the segments join. The later segments work the same way
    // with shallower dips.
    t -= 1.5f / 2.75f;
    return c * (kBounceFactor * t * t + 0.75f) + b;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return c * (kBounceFactor * t * t + 0.9375f) + b;
  }
  t -= 2.625f / 2.75f;
  return c * (kBounceFactor * t * t + 0.984375f) + b;
}
// Plays the out curve backwards and upside down. It runs from a start of 0 so that b is added only
// once.
float Easing::BounceEaseIn(float t, float b, float c, float d) { return c - BounceEaseOut(d - t, 0, c, d) + b; }
float Easing::BounceEaseInOut(float t, float b, float c, float d) {
  // The start value is passed as 0 because the result is halved, which would halve b as well.
  if (t < d / 2) return BounceEaseIn(t * 2, 0, c, d) * 0.5f + b;
  return BounceEaseOut(t * 2 - d, 0, c, d) * 0.5f + c * 0.5f + b;
}
float Easing::BounceEaseOutIn(float t, float b, float c, float d) {
  return OutIn(t, b, c, d, BounceEaseOut, BounceEaseIn);
}

// ---- Back ----
float Easing::BackEaseIn(float t, float b, float c, float d) {
  t /= d;
  // The bracket is negative until t is about 0.63, so the value first moves away from the target:
  // halfway it is about -0.088 of the change.
  return c * t * t * ((kBackOvershoot + 1) * t - kBackOvershoot) + b;
}
float Easing::BackEaseOut(float t, float b, float c, float d) {
  t = t / d - 1;
  return c * (t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1) + b;
}
float Easing::BackEaseInOut(float t, float b, float c, float d) {
  // Each half covers only c / 2, so the larger overshoot keeps the dip near a tenth of c, as in
  // the one-way forms.
  float s = kBackOvershoot * kBackInOutScale;
  t /= d / 2;
  if (t < 1) return c / 2 * (t * t * ((s + 1) * t - s)) + b;
  t -= 2;
  return c / 2 * (t * t * ((s + 1) * t + s) + 2) + b;
}
float Easing::BackEaseOutIn(float t, float b, float c, float d) { return OutIn(t, b, c, d, BackEaseOut, BackEaseIn); }

}  // namespace ca::zepho
