/*
 * Evaluates curves by repeated linear interpolation, the cubic blending two quadratics.
 */
#include "core/services/bezier.h"

namespace ca::zepho {

using engine::Vector2;

Vector2 Bezier::EvaluateQuadratic(Vector2 a, Vector2 b, Vector2 c, float t) {
  t = engine::Mathf::Clamp01(t);
  Vector2 p = Vector2::Lerp(a, b, t);
  Vector2 q = Vector2::Lerp(b, c, t);
  // With a = (0,0), b = (1,2), c = (2,0) and t = 0.5, p is (0.5,1), q is (1.5,1) and the result
  // (1,1).
  return Vector2::Lerp(p, q, t);
}

Vector2 Bezier::EvaluateCubic(Vector2 a, Vector2 b, Vector2 c, Vector2 d, float t) {
  t = engine::Mathf::Clamp01(t);
  return Vector2::Lerp(EvaluateQuadratic(a, b, c, t), EvaluateQuadratic(b, c, d, t), t);
}

}  // namespace ca::zepho
