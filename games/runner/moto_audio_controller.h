#pragma once
// The motorbike's sounds: the idle engine loop (silent while the game is paused or the
// dinosaur rampages) and one-shot sounds for its moves and contacts.
#include <string>

#include "platform/engine/object.h"

namespace ca::zepho::runner {

class MotoAudioController : public engine::Behaviour {
 public:
  std::string _changeLane = "MotoChangeLane";
  std::string _collision = "MotoCollision";
  std::string _hitGround = "MotoHitGround";
  std::string _slide = "MotoSlide";
  std::string _reaction = "MotoReaction";
  std::string _jump = "MotoJump";
  std::string _idle = "MotoIdle";

  void Start() override;

  void Idle();
  void ChangeLane();
  void Collision();
  void HitGround();
  void Slide();
  void Reaction();
  void Jump();
  void OnPause(bool pause);

  bool _dinoPower() const { return _rampage; }

 private:
  bool _rampage = false;
};

}  // namespace ca::zepho::runner
