#pragma once
// Clip lengths of an animation state machine.
#include <string>

#include "platform/ui/animator.h"

namespace ca::zepho {

class AnimationExtensions {
 public:
  // The length in seconds of the first clip of the animator's controller named exactly
  // `name`; -1 when there is none (also without an animator or a controller).
  static float GetAnimatorClipDuration(const engine::ui::Animator* animator, const std::string& name);
};

}  // namespace ca::zepho
