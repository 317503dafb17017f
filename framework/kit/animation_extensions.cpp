/*
 * Searches the controller's clips in their stored order, so when two share a name the earlier one
 * gives the length.
 */
#include "framework/kit/animation_extensions.h"

namespace ca::zepho {

float AnimationExtensions::GetAnimatorClipDuration(const engine::ui::Animator* animator, const std::string& name) {
  if (!animator || !animator->runtimeAnimatorController()) return -1;
  for (const auto& clip : animator->runtimeAnimatorController()->animationClips)
    if (clip.name == name) return clip.length;
  return -1;
}

}  // namespace ca::zepho
