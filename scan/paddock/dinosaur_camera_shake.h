#pragma once
// The camera-shake forwarder of a model: the model's animation events ask for a shake, and
// whoever owns the camera (the paddock camera) installs what a shake does. Without an
// installed action a shake does nothing.
#include <functional>

#include "platform/engine/object.h"

namespace ca::zepho {

class DinosaurCameraShake : public engine::Behaviour {
 public:
  static constexpr float SHORT_SHAKE_TIME = 0.5f;
  static constexpr float LONG_SHAKE_TIME = 1.5f;

  // (duration in seconds, frequency gain, amplitude gain)
  using ShakeAction = std::function<void(float, float, float)>;

  void Init(ShakeAction action) { _onShake = std::move(action); }
  void Shake(float time);
  void ShakeShort() { Shake(SHORT_SHAKE_TIME); }
  void ShakeLong() { Shake(LONG_SHAKE_TIME); }

  ShakeAction _onShake;
  float _frequencyGain = 1.f;
  float _amplitudeGain = 1.f;
};

}  // namespace ca::zepho
