#pragma once
// A long horizontal swipe switches to the next or previous dinosaur of the list being
// browsed: longer than _screenRationForSwipe of the screen's width (a swipe of exactly that
// length does not switch). SwipeNext and SwipePrevious are bound to the gestures' swipes.
#include "platform/engine/maths.h"
#include "platform/engine/object.h"

namespace ca::zepho {

class LeanDinoSwipe : public engine::Behaviour {
 public:
  void Start() override;
  void SwipeNext(engine::Vector2 delta) { Swipe(true, delta); }
  void SwipePrevious(engine::Vector2 delta) { Swipe(false, delta); }
  void Swipe(bool next, engine::Vector2 delta);

  float _screenRationForSwipe = 0.3f;
  float _minSqrDistForSwipe = 0.f;
};

}  // namespace ca::zepho
