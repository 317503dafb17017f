/*
 * Setters may run at any time and store only targets; Update copies both targets to the readable
 * values, so a new request shows from the next Update on and holds until replaced.
 */
#include "games/orvinet/input_manager.h"

#include <cmath>

#include "platform/engine/log.h"

namespace ca::zepho::orvinet {

void InputManager::SetThrottle(float value) {
  if (!std::isfinite(value)) {
    engine::Debug::LogError("InputManager: a non-finite throttle is refused");
    return;
  }
  _targetThrottle = value == 0 ? 1.f : value;
  // The flag changes at once, while the throttle value waits for Update.
  _noInput = value == 0;
}

void InputManager::SetSteering(float value) {
  if (!std::isfinite(value)) {
    engine::Debug::LogError("InputManager: a non-finite steering is refused");
    return;
  }
  _targetSteering = value;
}

void InputManager::Update() {
  _throttleValue = _targetThrottle;
  _steeringValue = _targetSteering;
}

}  // namespace ca::zepho::orvinet
