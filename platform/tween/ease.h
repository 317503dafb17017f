#pragma once
// Easing curves: each maps the fraction of a tween's time (0 to 1) to the fraction of its
// change, with 0 at 0 and 1 at 1.
namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuint,
  OutQuint,
  InOutQuint,
};

float Evaluate(Ease ease, float t);

}  // namespace engine
