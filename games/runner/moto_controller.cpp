/*
 * Update moves the bike's height frame by frame, while Jump, Slide and CancelJump only set the
 * state and speed it works from. _vy is the upward speed while Jumping and the downward speed
 * while Falling, so both states use positive values. The ground height comes from the
 * PlayerController and may change under the bike, which is why Update reads it afresh each frame.
 */
#include "games/runner/moto_controller.h"

#include <algorithm>

#include "games/runner/dino_power_up.h"
#include "games/runner/game_manager.h"
#include "games/runner/moto_audio_controller.h"
#include "games/runner/player_camera_helper.h"
#include "games/runner/player_controller.h"
#include "platform/engine/engine.h"

namespace ca::zepho::runner {

void MotoController::Awake() {
  BasicAnimationController::Awake();
  _player = engine::GameObject::FindObjectOfType<PlayerController>(true);
  _dinoPowerUp = engine::GameObject::FindObjectOfType<DinoPowerUp>(true);
  engine::Ref<MotoController> self(this);
  if (auto* d = _dinoPowerUp.get())
    d->_onDinoPowerUpActivated.AddScoped(this, [self](bool active) { self->OnDinoPowerUp(active); });
  _motoAudio = GetComponentInParent<MotoAudioController>(true);
}

void MotoController::Start() {
  BasicAnimationController::Start();
  engine::Ref<MotoController> self(this);
  if (auto* gm = GameManager::_instance()) gm->_onGameEnd.AddScoped(this, [self] { self->_ended = true; });
}

void MotoController::OnEnable() {
  _onGround = true;
  SetJumpState(JumpState::Grounded);
}

float MotoController::Ground() const {
  auto* p = _player.get();
  return p ? p->_targetPos().y : 0.f;
}

float MotoController::JumpY() const { return _jump ? _jump->position().y : 0.f; }

// Never below 1, so a run slower than its base speed does not stretch the jump.
float MotoController::SpeedFactor() const {
  auto* p = _player.get();
  return std::max(p ? p->_speedRatio() : 1.f, 1.f);
}

void MotoController::SetJumpState(JumpState state) {
  _state = state;
  if (auto* a = _anim.get()) a->SetInteger(JUMP_STATE, static_cast<int>(state));
}

// Called as a jump or slide starts, so the clip runs at the pace of the move at that moment.
void MotoController::SetAnimSpeed() {
  if (auto* a = _anim.get()) a->SetFloat(ANIM_SPEED, SpeedFactor());
}

void MotoController::Place(float y, bool inAir) {
  auto* jump = _jump.get();
  if (!jump) return;
  engine::Vector3 now = jump->position();
  _pos = engine::Vector3{now.x, y, now.z};
  jump->SetPosition(_pos);
  // On the ground the collider is left alone, otherwise the per-frame placement would undo the
  // lowered position that Slide gave it.
  if (inAir)
    if (auto* c = _collider.get()) c->SetPosition(_pos);
}

void MotoController::Jump() {
  if (_dinoPowerActive || !_onGround) return;
  // Ends the slide first, so the collider and camera leave their slide positions before the rise.
  if (_sliding) SlideEnd();
  _onGround = false;
  _y = JumpY();
  // The apex is fixed at take-off. With the default strength 10 and gravity 40 the rise runs out
  // near 10 x 10 / (2 x 40) = 1.25, short of the default 1.5, so the speed test in Update turns
  // the jump.
  _apex = Ground() + _jumpHeight;
  _vy = _jumpStrength;
  SetAnimSpeed();
  SetJumpState(JumpState::Jumping);
  if (auto* audio = _motoAudio.get()) audio->Jump();
}

void MotoController::Slide() {
  if (_dinoPowerActive || _sliding) return;
  // In the air a slide request only speeds up the fall; the slide itself needs another request
  // after landing.
  if (_state != JumpState::Grounded) {
    CancelJump();
    return;
  }
  _sliding = true;
  if (auto* c = _collider.get()) c->SetLocalPosition(_slideColliderPosition);
  SetAnimSpeed();
  if (auto* a = _anim.get()) a->SetBool(SLIDE, true);
  if (auto* p = _player.get())
    if (auto* cam = p->_playerCameraHelper.get()) cam->OnSlide();
  if (auto* audio = _motoAudio.get()) audio->Slide();
}

// Reached from the clip's end event as well as from Jump, Hit and the power-up; Hit calls it
// whether or not a slide is on.
void MotoController::SlideEnd() {
  _sliding = false;
  if (auto* a = _anim.get()) a->SetBool(SLIDE, false);
  if (auto* c = _collider.get()) c->SetLocalPosition(engine::Vector3{0, 0, 0});
  if (auto* p = _player.get())
    if (auto* cam = p->_playerCameraHelper.get()) cam->OnSlideEnd();
}

void MotoController::CancelJump() {
  SetJumpState(JumpState::Falling);
  // Falling counts _vy downward, so this is a drop speed: at k = 0.02 the next step makes it 10.8
  // and lowers the bike by 0.216.
  _vy = _jumpStrength;
}

void MotoController::OnDinoPowerUp(bool active) {
  // Must come before the mode changes, so that no slide is carried into or out of the power-up.
  if (_sliding) SlideEnd();
  _dinoPowerActive = active;
  if (auto* j = _jump.get()) j->SetPosition(engine::Vector3{0, 0, 0});
}

void MotoController::RampUp(bool value) {
  if (auto* a = _anim.get()) a->SetBool(RIDE_UP, value);
}

void MotoController::Hit() {
  SlideEnd();
  if (auto* a = _anim.get()) a->SetTrigger(HIT);
}

// Ends a jump at once, at the x and z of the last Place. If the ground is above 0, the next Update
// that runs lifts the bike onto it.
void MotoController::ForceToGround() {
  if (auto* a = _anim.get()) a->Play("Idle", 0, 0.f);
  SetJumpState(JumpState::Grounded);
  _onGround = true;
  if (auto* j = _jump.get()) j->SetPosition(engine::Vector3{_pos.x, 0, _pos.z});
}

// Clearing _ended lets a pause hold Update again.
void MotoController::Stop() {
  _ended = false;
  if (auto* a = _anim.get()) a->SetSpeed(0.f);
}

void MotoController::Update() {
  // After the run has ended the simulation goes on through a pause, so a bike in the air can still
  // come down.
  if (GameManager::IsPaused() && !_ended) return;
  float k = engine::Time::deltaTime() * SpeedFactor();
  float ground = Ground();
  if (_state == JumpState::Jumping) {
    if (_apex <= ground) {
      // The ground rose above the apex (a ramp): the jump ends on it.
      _onGround = true;
      _y = ground;
      Place(_y, true);
      SetJumpState(JumpState::Grounded);
      return;
    }
    _onGround = false;
    if (JumpY() >= _apex) {
      _vy = 0;
      SetJumpState(JumpState::Falling);
      return;
    }
    // Speed changes before height: at k = 0.02 the first step takes _vy from 10 to 9.2 and raises
    // the bike by 0.184.
    _vy -= k * _gravity;
    _y += k * _vy;
    Place(_y, true);
    // A rise that runs out before the apex (too little strength for the height) turns into
    // the fall instead of sinking below the ground while still rising.
    if (JumpY() >= _apex || _vy <= 0) {
      _vy = 0;
      SetJumpState(JumpState::Falling);
    }
    return;
  }
  if (JumpY() <= ground) {
    _onGround = true;
    _y = ground;
    Place(_y, false);
    SetJumpState(JumpState::Grounded);
    return;
  }
  if (_onGround) {
    // Just left the ground (the end of a ramp or a container): the fall starts now.
    _onGround = false;
    // This frame only sets the starting speed, 0.8 at k = 0.02; the height starts to drop on the
    // next one.
    _vy = k * _gravity;
    _y = JumpY();
  } else {
    _vy += k * _gravity;
    _y -= k * _vy;
  }
  // Stops the last step at the ground, with the collider moved along; the following frame then
  // finds the bike down and sets Grounded.
  _y = std::max(_y, ground);
  Place(_y, true);
  SetJumpState(JumpState::Falling);
  _sliding = false;
  if (auto* a = _anim.get()) a->SetBool(SLIDE, false);
}

}  // namespace ca::zepho::runner
