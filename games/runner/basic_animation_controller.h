#pragma once
// The animator of what the rider shows (the bike, or the rampage dinosaur): lane changes and
// the pause, which freezes the animation.
#include <string>

#include "platform/engine/object.h"
#include "platform/ui/animator.h"

namespace ca::zepho::runner {

class BasicAnimationController : public engine::Behaviour, public engine::ui::AnimationEventReceiver {
 public:
  static inline const std::string STRAFE = "Strafe";
  static inline const std::string JUMP_STATE = "JumpState";
  static inline const std::string SLIDE = "Slide";
  static inline const std::string ANIM_SPEED = "AnimSpeed";
  static inline const std::string RIDE_UP = "RideUp";
  static inline const std::string HIT = "Hit";

  // Finds the animator among the object's children.
  void Awake() override;
  // Follows the game's pause.
  void Start() override;

  void Pause(bool pause);
  // -1 left, +1 right.
  virtual void Strafe(int direction);
  void StrafeEnd();
  // An animation event that has nothing to do.
  void OnFootstep() {}
  // "StrafeEnd" and "OnFootstep" of the model's clips, when this sits beside its animator.
  bool OnAnimationEvent(const engine::ui::AnimationEvent& event) override;

  engine::ui::Animator* _animator() const { return _anim.get(); }

 protected:
  engine::Ref<engine::ui::Animator> _anim;
};

}  // namespace ca::zepho::runner
