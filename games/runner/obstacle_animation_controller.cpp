/*
 * AnimateModel builds a model's clips and wires the model to its ObstacleCollision; at run time
 * the animator's end event comes back through OnAnimationEvent, which passes it to that component.
 */
#include "games/runner/obstacle_animation_controller.h"

#include "games/runner/obstacle_collision.h"

namespace ca::zepho {

void ObstacleAnimationController::OnExplosionEndEvent() {
  if (auto* c = _obstacleCollision.get()) c->OnExplosionEndEvent();
}

bool ObstacleAnimationController::OnAnimationEvent(const engine::ui::AnimationEvent& event) {
  if (event.functionName != "OnExplosionEndEvent") return false;
  OnExplosionEndEvent();
  return true;
}

engine::ui::Animator* ObstacleAnimationController::AnimateModel(engine::GameObject& model,
                                                               runner::ObstacleCollision& collision) {
  constexpr float kExplosionLength = 1.f;
  auto clips = std::make_shared<engine::ui::RuntimeAnimatorController>();
  clips->AddState("Idle", 1.f, true);
  // State names come from the list that PlayAnim chooses from, so each name it plays has a clip
  // here.
  for (const auto& state : runner::ObstacleCollision::EXPLOSION_STATES) {
    clips->AddState(state, kExplosionLength);
    // Relies on AddState having just appended its clip, so back() is this state's; the event sits
    // at 1 second, the clip's full length.
    clips->animationClips.back().events.push_back({"OnExplosionEndEvent", kExplosionLength});
  }
  clips->defaultState = "Idle";
  auto* animator = model.AddComponent<engine::ui::Animator>();
  animator->SetRuntimeAnimatorController(std::move(clips));
  model.AddComponent<ObstacleAnimationController>()->_obstacleCollision = &collision;
  collision._animator = animator;
  return animator;
}

}  // namespace ca::zepho
