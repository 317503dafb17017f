#include "games/runner/dino_view.h"

namespace ca::zepho::runner {

void DinoView::Init() {
  _anim = GetComponentInChildren<engine::ui::Animator>(true);
  _roarNormalizedTime = 0;
  if (auto* animator = _anim.get(); animator && animator->runtimeAnimatorController()) {
    for (const auto& clip : animator->runtimeAnimatorController()->animationClips) {
      if (clip.name != ROAR) continue;
      for (const auto& event : clip.events) {
        if (event.functionName != ROAR) continue;
        if (clip.length > 0) _roarNormalizedTime = event.time / clip.length;
        break;
      }
      break;
    }
  }
  gameObject()->SetActive(false);
}

}  // namespace ca::zepho::runner
