/*
 * Computes the easing curves from a clamped time fraction, so input outside 0 to 1 gives the
 * curve's end values. The power curves share three helpers that differ only in the exponent.
 */
#include "platform/tween/ease.h"

#include <cmath>

#include "platform/engine/maths.h"

namespace engine {
namespace {

float Pow(float t, int n) {
  float r = 1.f;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

float InPow(float t, int n) { return Pow(t, n); }
// The In curve turned about the middle: for n = 2, t = 0.5 gives 0.75 where InPow gives 0.25.
float OutPow(float t, int n) { return 1.f - Pow(1.f - t, n); }
// Two half-size curves that meet at 0.5: for n = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float InOutPow(float t, int n) {
  if (t < 0.5f) return Pow(2.f, n - 1) * Pow(t, n);
  return 1.f - Pow(-2.f * t + 2.f, n) / 2.f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  t = Mathf::Clamp01(t);
  constexpr float kHalfPi = Mathf::PI / 2.f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.f - std::cos(t * kHalfPi);
    case Ease::OutSine:
      return std::sin(t * kHalfPi);
    case Ease::InOutSine:
      return -(std::cos(Mathf::PI * t) - 1.f) / 2.f;
    case Ease::InQuad:
      return InPow(t, 2);
    case Ease::OutQuad:
      return OutPow(t, 2);
    case Ease::InOutQuad:
      return InOutPow(t, 2);
    case Ease::InCubic:
      return InPow(t, 3);
    case Ease::OutCubic:
      return OutPow(t, 3);
    case Ease::InOutCubic:
      return InOutPow(t, 3);
    case Ease::InQuint:
      return InPow(t, 5);
    case Ease::OutQuint:
      return OutPow(t, 5);
    case Ease::InOutQuint:
      return InOutPow(t, 5);
  }
  return t;
}

}  // namespace engine
