#pragma once
// Relays the end of an obstacle model's explosion animation to its contact component.
#include "platform/engine/object.h"
#include "platform/ui/animator.h"

namespace ca::zepho {

namespace runner {
class ObstacleCollision;
}

class ObstacleAnimationController : public engine::Behaviour, public engine::ui::AnimationEventReceiver {
 public:
  engine::Ref<runner::ObstacleCollision> _obstacleCollision;
  void OnExplosionEndEvent();
  // "OnExplosionEndEvent" of the model's explosion clips.
  bool OnAnimationEvent(const engine::ui::AnimationEvent& event) override;

  // Gives an obstacle's model its animator: idle, and the two explosions, each ending with
  // the event that hides the model, relayed to `collision`.
  static engine::ui::Animator* AnimateModel(engine::GameObject& model, runner::ObstacleCollision& collision);
};

}  // namespace ca::zepho
