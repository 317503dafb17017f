#pragma once
// One swipe direction. A touch that moves far enough in the component's direction is a swipe
// as soon as it passes the distance, while the finger still moves, and at most once per touch
// (the next swipe needs the finger lifted and put down again). Touches that began on the user
// interface are not swipes.
//
// Directions are measured clockwise from screen-up (0 up, 90 right, 180 down, 270 left), in
// screen coordinates (origin bottom-left, y up); a swipe is in the direction when it lies in
// the sector of `_requiredArc` degrees centred on `_requiredAngle` (a negative arc accepts
// every direction).
#include "platform/engine/event.h"
#include "platform/engine/object.h"

namespace ca::zepho::runner {

class CustomSwipe : public engine::Behaviour {
 public:
  // What a finger must be to count: fingers that began over the user interface are left out.
  struct FingerFilter {
    bool ignoreStartedOverGui = true;
  };

  float _requiredAngle = 0;
  float _requiredArc = 80.f;
  float _screenRationForSwipe = 0.05f;
  FingerFilter Use;

  engine::Event<>& _onValidate() { return _validated; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Whether a screen movement lies in the component's direction.
  bool ValidDirection(engine::Vector2 v) const;

  float _minSqrDistForSwipe() const { return _minSqr; }
  bool _inputRegister() const { return _armed; }

 private:
  engine::Event<> _validated;
  float _minSqr = 0;
  bool _armed = false;
  engine::ListenerId _downListener = 0;
  engine::ListenerId _upListener = 0;
  bool _listening = false;
};

}  // namespace ca::zepho::runner
