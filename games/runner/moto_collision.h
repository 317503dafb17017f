#pragma once
// The bike's contact handling: for each collider that enters the bike's trigger it decides
// whether the bike rides on, collects, or crashes.
#include "platform/engine/object.h"
#include "platform/physics/collider.h"

namespace ca::zepho {

namespace runner {
class MotoController;
class LifeController;
class MotoAudioController;
class ObstacleCollision;
}  // namespace runner

class MotoCollision : public engine::Behaviour, public engine::physics::ITriggerReceiver {
 public:
  // A marker at the bike's front: its height is compared with ramps and obstacles.
  engine::Ref<engine::Transform> _front;

  void Awake() override;
  void OnTriggerEnter(engine::physics::Collider* other) override;
  // A crash into the obstacle: its sound, the bike's hit, a life, then the bike's sounds.
  void Collide(runner::ObstacleCollision* obstacle);

 private:
  engine::Ref<runner::MotoController> _moto;
  engine::Ref<runner::LifeController> _life;
  engine::Ref<runner::MotoAudioController> _motoAudio;
};

}  // namespace ca::zepho
