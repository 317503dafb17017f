#pragma once
// Relays the end of an obstacle model's explosion animation to its contact component.
#include "platform/engine/object.h"

namespace ca::zepho {

namespace runner {
class ObstacleCollision;
}

class ObstacleAnimationController : public engine::Behaviour {
 public:
  engine::Ref<runner::ObstacleCollision> _obstacleCollision;
  void OnExplosionEndEvent();
};

}  // namespace ca::zepho
