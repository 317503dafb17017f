#pragma once
// Procedural camera shake: a noise profile (an asset: channels of amplitude and frequency
// for position and orientation) and the noise stage of a camera, which plays a profile
// scaled by its amplitude and frequency gains. Nothing moves; the values are state.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/object.h"

namespace engine::cameras {

class NoiseProfile {
 public:
  struct Channel {
    float amplitude = 0.f;
    float frequency = 0.f;
  };
  std::string name;
  std::vector<Channel> position;
  std::vector<Channel> orientation;
};

class NoiseStage : public Behaviour {
 public:
  std::shared_ptr<NoiseProfile> profile;
  float amplitudeGain = 1.f;
  float frequencyGain = 1.f;
};

}  // namespace engine::cameras
