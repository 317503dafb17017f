#pragma once
// When a power-up pick-up may take the next token position: after a delay of unpaused play or
// once the rider has covered a distance, whichever comes first; never in the tutorial phase or
// during the rampage.
#include "platform/engine/object.h"

namespace ca::zepho::runner {

class PlayerController;
class DinoPowerUp;

class PowerupSpawnTimer : public engine::Behaviour {
 public:
  float _firstDelay = 10.f;
  float _delayBeforeSpawn = 20.f;
  float _distanceRequired = 300.f;
  engine::Ref<PlayerController> _distanceTransform;
  engine::Ref<DinoPowerUp> _dinoPowerUp;

  // Set-up of a run.
  void Init();
  // Whether a pick-up may be placed now; a true answer uses the permission up.
  bool CanSpawn();
  void Update() override;

  bool _canSpawn() const { return _allowed; }
  float _currentTime() const { return _timeLeft; }
  float _currentDistanceTarget() const { return _distanceTarget; }

 private:
  bool Blocked() const;
  float RunDistance() const;

  bool _allowed = false;
  bool _dinoPowerActive = false;
  float _timeLeft = 0;
  float _distanceTarget = 0;
  bool _subscribed = false;
};

}  // namespace ca::zepho::runner
