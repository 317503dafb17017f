#include "games/runner/obstacle_animation_controller.h"

#include "games/runner/obstacle_collision.h"

namespace ca::zepho {

void ObstacleAnimationController::OnExplosionEndEvent() {
  if (auto* c = _obstacleCollision.get()) c->OnExplosionEndEvent();
}

}  // namespace ca::zepho
