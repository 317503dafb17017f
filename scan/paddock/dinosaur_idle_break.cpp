#include "scan/paddock/dinosaur_idle_break.h"

#include <algorithm>

#include "platform/engine/maths.h"

namespace ca::zepho {

void DinosaurIdleBreakLegacy::OnStateEnter(engine::ui::Animator& animator, const engine::ui::AnimatorStateInfo&, int) {
  int r = engine::Random::Range(0, _idleCount + _addChanceToAction);
  // A state authored with no breaks still writes a valid index.
  animator.SetInteger(IDLE_BREAK, std::max(0, std::min(r, _idleCount - 1)));
}

void DinosaurIdleBreakState::OnStateEnter(engine::ui::Animator& animator, const engine::ui::AnimatorStateInfo&, int) {
  animator.SetInteger(IDLE_BREAK, engine::Random::Range(0, _stateCount));
}

}  // namespace ca::zepho
