#pragma once
// The truck's engine sounds: started and idling when the scene starts, driving while the run
// plays, idling while it is paused, silent once the run ends.
#include <string>

#include "games/orvinet/wheel_vehicle_simplified.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/object.h"

namespace ca::zepho::orvinet {

class OrvinetAudioController : public engine::Behaviour {
 public:
  std::string _carStart = "CarStart";
  std::string _carIdle = "CarIdle";
  std::string _carDriving = "CarDriving";

  // Subscribes to the game manager's pause and end for as long as it lives.
  void Start() override;
  void OnPause(bool paused);
  void OnEnd(bool win);
};

// The engine sound's tuning as the truck's content carries it; nothing reads it.
class EngineSoundManagerSimplified : public engine::Behaviour {
 public:
  std::string starting;
  std::string rolling;
  std::string stopping;
  float flatoutSpeed = 20;
  float minPitch = 0.7f;
  float pitchSpeed = 0.05f;
  engine::Ref<engine::audio::AudioSource> source;
  engine::Ref<WheelVehicleSimplified> vehicle;
};

}  // namespace ca::zepho::orvinet
