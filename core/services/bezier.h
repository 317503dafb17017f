#pragma once
// Points on quadratic and cubic Bézier curves in 2D (de Casteljau's construction), with the
// parameter clamped to [0, 1].
#include "platform/engine/maths.h"

namespace ca::zepho {

class Bezier {
 public:
  static engine::Vector2 EvaluateQuadratic(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, float t);
  static engine::Vector2 EvaluateCubic(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, engine::Vector2 d,
                                       float t);
};

}  // namespace ca::zepho
