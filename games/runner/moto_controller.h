#pragma once
// The motorbike outside the rampage: its jump and slide as a small vertical simulation on top
// of the ground height the rider's controller supplies, and its animator.
//
// Vertical steps are scaled by the run's speed (k = frame time x max(speed ratio, 1)), so a
// jump keeps its height and takes less time as the run speeds up. A jump rises until it
// reaches its apex (or its rise runs out), then falls back to the ground.
#include <cstdint>

#include "games/runner/basic_animation_controller.h"

namespace ca::zepho::runner {

class PlayerController;
class DinoPowerUp;
class MotoAudioController;

class MotoController : public BasicAnimationController {
 public:
  enum class JumpState : std::int32_t { Grounded = 0, Jumping = 1, Falling = 2 };

  engine::Ref<engine::Transform> _jump;
  float _jumpHeight = 1.5f;
  float _jumpStrength = 10.f;
  float _cancelDuration = 0.2f;
  float _gravity = 40.f;
  engine::Ref<engine::Transform> _collider;
  engine::Vector3 _slideColliderPosition{0, -0.5f, 0};

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;

  void Jump();
  void Slide();
  void SlideEnd();
  void CancelJump();
  void OnDinoPowerUp(bool active);
  void RampUp(bool value);
  void Hit();
  void ForceToGround();
  void Stop();

  JumpState _jumpState() const { return _state; }
  bool _grounded() const { return _onGround; }
  bool _isSliding() const { return _sliding; }
  float _velocity() const { return _vy; }
  float _jumpTarget() const { return _apex; }
  bool _gameEnded() const { return _ended; }

 private:
  float Ground() const;
  float JumpY() const;
  float SpeedFactor() const;
  void SetJumpState(JumpState state);
  // Puts the jump object (and, in the air, the collider object) at height y.
  void Place(float y, bool inAir);
  void SetAnimSpeed();

  JumpState _state = JumpState::Grounded;
  bool _onGround = true;
  bool _sliding = false;
  float _y = 0;
  float _vy = 0;
  float _apex = 0;
  bool _dinoPowerActive = false;
  bool _ended = false;
  engine::Vector3 _pos{0, 0, 0};
  engine::Ref<PlayerController> _player;
  engine::Ref<DinoPowerUp> _dinoPowerUp;
  engine::Ref<MotoAudioController> _motoAudio;
};

}  // namespace ca::zepho::runner
