#pragma once
// The truck's inputs: a throttle and a steering value, taken from their targets every frame.
// A throttle of 0 asked for means "drive forward on your own": the target becomes 1 and the
// truck is told there is no throttle input.
#include "platform/engine/object.h"

namespace ca::zepho::orvinet {

class InputManager : public engine::Behaviour {
 public:
  float _throttle() const { return _throttleValue; }
  float _steering() const { return _steeringValue; }
  bool _noThrottleInput() const { return _noInput; }

  // Non-finite values are refused (logged), the targets unchanged.
  void SetThrottle(float value);
  void SetSteering(float value);

  void Update() override;

 private:
  float _throttleValue = 0;
  float _steeringValue = 0;
  bool _noInput = false;
  float _targetThrottle = 0;
  float _targetSteering = 0;
};

}  // namespace ca::zepho::orvinet
