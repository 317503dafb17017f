#pragma once
// Random idle breaks: attached to an idle state of a model's animator, each picks the next
// idle break when the animator enters that state, by writing the animator integer
// "IdlebreakIndex".
#include <string>

#include "platform/ui/animator.h"

namespace ca::zepho {

// The legacy models: _idleCount breaks, the last of them (the action) weighted by
// _addChanceToAction extra draws.
class DinosaurIdleBreakLegacy : public engine::ui::AnimatorStateBehaviour {
 public:
  static inline const std::string IDLE_BREAK = "IdlebreakIndex";
  void OnStateEnter(engine::ui::Animator& animator, const engine::ui::AnimatorStateInfo& stateInfo,
                    int layerIndex) override;

  int _idleCount = 3;
  int _addChanceToAction = 3;
};

// The current models: one of _stateCount breaks, each as likely.
class DinosaurIdleBreakState : public engine::ui::AnimatorStateBehaviour {
 public:
  static inline const std::string IDLE_BREAK = "IdlebreakIndex";
  void OnStateEnter(engine::ui::Animator& animator, const engine::ui::AnimatorStateInfo& stateInfo,
                    int layerIndex) override;
  void SetStateCount(int count) { _stateCount = count; }

  int _stateCount = 2;
};

}  // namespace ca::zepho
