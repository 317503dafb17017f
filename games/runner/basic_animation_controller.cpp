/*
 * Passes lane changes and the game's pause to the child animator found in Awake. Strafe sets an
 * integer parameter that holds its value until the clip's "StrafeEnd" event, or a direct call,
 * returns it to 0.
 */
#include "games/runner/basic_animation_controller.h"

#include "games/runner/game_manager.h"

namespace ca::zepho::runner {

void BasicAnimationController::Awake() { _anim = GetComponentInChildren<engine::ui::Animator>(true); }

void BasicAnimationController::Start() {
  engine::Ref<BasicAnimationController> self(this);
  if (auto* gm = GameManager::_instance()) gm->_onPause.AddScoped(this, [self](bool pause) { self->Pause(pause); });
}

void BasicAnimationController::Pause(bool pause) {
  // Resuming sets the speed to 1, whatever it was before the pause.
  if (auto* a = _anim.get()) a->SetSpeed(pause ? 0.f : 1.f);
}

void BasicAnimationController::Strafe(int direction) {
  if (auto* a = _anim.get()) a->SetInteger(STRAFE, direction);
}

void BasicAnimationController::StrafeEnd() {
  if (auto* a = _anim.get()) a->SetInteger(STRAFE, 0);
}

bool BasicAnimationController::OnAnimationEvent(const engine::ui::AnimationEvent& event) {
  if (event.functionName == "StrafeEnd") {
    StrafeEnd();
    return true;
  }
  if (event.functionName == "OnFootstep") {
    OnFootstep();
    return true;
  }
  // False marks an event this receiver doesn't handle.
  return false;
}

}  // namespace ca::zepho::runner
