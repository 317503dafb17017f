/*
 * Matches clip events by name and passes the ends of strafe and slide to the MotoController found
 * by Awake. HitEnd is accepted but does nothing.
 */
#include "games/runner/moto_animation_receiver.h"

#include "games/runner/moto_controller.h"

namespace ca::zepho {

void MotoAnimationReceiver::Awake() { _controller = GetComponentInParent<runner::MotoController>(true); }

bool MotoAnimationReceiver::OnAnimationEvent(const engine::ui::AnimationEvent& event) {
  if (event.functionName == "StrafeEnd") StrafeEnd();
  else if (event.functionName == "SlideEnd") SlideEnd();
  else if (event.functionName == "HitEnd") HitEnd();
  else return false;
  // A known name counts as handled even when no controller was found.
  return true;
}

void MotoAnimationReceiver::StrafeEnd() {
  if (auto* c = _controller.get()) c->StrafeEnd();
}

void MotoAnimationReceiver::SlideEnd() {
  if (auto* c = _controller.get()) c->SlideEnd();
}

}  // namespace ca::zepho
