/*
 * Each frame turns speed into distance, eases the rider sideways and then probes the ground under
 * the logical position. That logical position jumps to a new lane at once, while the smoothed one
 * follows and is what the rider's transform receives; the camera has its own position so that its
 * height can ease separately. Speed comes from one rule at a time: the final slow-down first, then
 * crash recovery, then growth with distance. Events from lives, the power-up and the game manager
 * only change state that the next update reads.
 */
#include "games/runner/player_controller.h"

#include <algorithm>
#include <cmath>

#include "games/runner/basic_animation_controller.h"
#include "games/runner/dino_power_up.h"
#include "games/runner/game_manager.h"
#include "games/runner/life_controller.h"
#include "games/runner/moto_audio_controller.h"
#include "games/runner/moto_controller.h"
#include "games/runner/obstacle_collision.h"
#include "games/runner/player_camera_helper.h"
#include "games/runner/ramp.h"
#include "platform/engine/engine.h"

namespace ca::zepho::runner {

using engine::Mathf;
using engine::Vector3;

BasicAnimationController* PlayerController::_currentAnimation() const { return _animation.get(); }

void PlayerController::Awake() {
  engine::Ref<PlayerController> self(this);
  if (auto* d = engine::GameObject::FindObjectOfType<DinoPowerUp>(true))
    d->_onDinoPowerUpActivated.AddScoped(this, [self](bool active) { self->OnDinoPowerUp(active); });
  _motoAudio = GetComponent<MotoAudioController>();
  if (auto* lives = _lifeController.get())
    lives->_onCrash.AddScoped(this, [self](int life, bool isDino) { self->OnCrash(life, isDino); });
  // The marker's own height is replaced by half the probe length: with a length of 2, the cast
  // starts 1 above the logical position and reaches 1 below it.
  if (auto* f = _front.get())
    _frontOffset = Vector3{f->localPosition().x, _collisionDetectionLength * 0.5f, f->localPosition().z};
  if (auto* b = _back.get())
    _backOffset = Vector3{b->localPosition().x, _collisionDetectionLength * 0.5f, b->localPosition().z};
  _currentSpeed = _startSpeed;
}

void PlayerController::Start() {
  engine::Ref<PlayerController> self(this);
  if (auto* gm = GameManager::_instance()) gm->_onGameEnd.AddScoped(this, [self] { self->GameEnded(); });
}

void PlayerController::Init() {
  // Infinity lies past any finite recovery duration, so no recovery is taken to be running.
  _backToSpeedTimer = std::numeric_limits<float>::infinity();
  _animation = _motoController.get();
  if (auto* t = _playerTransform.get()) t->SetPosition(Vector3{0, 0, 0});
  _target = Vector3{0, 0, 0};
  _runZ = _trackZ = 0;
  _camera = Vector3{0, 0, 0};
  _lane = 0;
}

void PlayerController::Update() {
  // The final slow-down must keep advancing while the game is paused, or the end popup would never
  // open.
  if (GameManager::IsPaused() && !_ending) return;
  float dt = engine::Time::deltaTime();

  // The floating origin looks at last frame's position, before this frame's move.
  if (_trackZ >= _distanceBeforeReset) ResetPosition();

  UpdateSpeed(dt);

  _velocity = _currentSpeed * dt;
  // Both distances grow by the same step, but only the track position is pulled back at a reset,
  // so metres and acceleration must use the run distance.
  _trackZ += _velocity;
  _runZ += _velocity;
  _target.z = _smooth.z = _camera.z = _trackZ;

  // Dividing by the speed ratio makes lane changes quicker as the rider speeds up: 0.1 s at twice
  // the start speed becomes 0.05 s.
  float smoothTime = (_rampage ? _dinoStrafeSpeed : _strafeSpeed) / _speedRatio();
  _smooth.x = Mathf::SmoothDamp(_smooth.x, _target.x, _smoothVelocityX, smoothTime, Mathf::Infinity, dt);

  if (auto* cam = _cameraTransform.get()) cam->SetLocalPosition(_camera);
  if (auto* rider = _playerTransform.get()) rider->SetLocalPosition(_smooth);

  // Raised when the whole metres change (a raise costs its listeners' snapshot).
  if (int metres = static_cast<int>(_runZ); metres != _lastMetres) {
    _lastMetres = metres;
    _onDistanceChange.Invoke(metres);
  }

  // The rampage ignores ramps and obstacles underfoot; BackToOrigin has already put the logical
  // and camera heights at 0.
  if (_rampage) return;
  if (ProbeGround()) return;

  _target.y = 0;
  if (auto* moto = _motoController.get()) moto->RampUp(false);
  EaseCameraToGround(dt);
}

void PlayerController::UpdateSpeed(float dt) {
  if (_ending) {
    _timeBeforeStoppedTimer -= dt;
    float left = _timeBeforeStopped > 0 ? Mathf::Clamp01(_timeBeforeStoppedTimer / _timeBeforeStopped) : 0.f;
    // Linear in the time left: a run that ended at speed 20 is at 10 halfway through.
    _currentSpeed = _speedWhenGameEnded * left;
    // The clamp yields exactly 0 once time runs out, so the equality test is reliable; clearing
    // the flag below makes the popup open once.
    if (_currentSpeed == 0.f) {
      if (auto* gm = GameManager::_instance()) gm->OpenEndPopup();
      _ending = false;
      if (auto* moto = _motoController.get()) moto->Stop();
    }
    return;
  }
  // Going from 5 back to 15 over 2 s gives 10 after 1 s. The step that passes the duration is
  // clamped to 1, so the full earlier speed is reached before this branch stops applying.
  if (_backToSpeedTimer <= _backToLastSpeedDuration) {
    _backToSpeedTimer += dt;
    float t = _backToLastSpeedDuration > 0 ? Mathf::Clamp01(_backToSpeedTimer / _backToLastSpeedDuration) : 1.f;
    _currentSpeed = _speedOnCrash + (_speedBeforeCrash - _speedOnCrash) * t;
    return;
  }
  // Speed rises in steps of run distance: starting at 10 and gaining 1 per 100, a run of 250 gives
  // 12. It is recomputed from the start speed each time, so a value written directly to the
  // current speed does not last below the maximum.
  if (_currentSpeed < _maxSpeed) {
    // No clamp: the step that reaches the maximum is applied whole.
    _currentSpeed = _startSpeed + _acceleration * std::floor(_runZ / _distanceBeforeAcceleration);
    // Raised on each update that takes this branch, even when the speed is unchanged.
    _onSpeedChange.Invoke(_currentSpeed);
  }
}

// The first usable hit in the buffer decides the result, and hits that are neither a ramp in this
// lane nor a low enough ridable obstacle are passed over.
bool PlayerController::ProbeGround() {
  Vector3 from = _target + _frontOffset;
  Vector3 to = _target + _backOffset;
  int count = engine::physics::Physics::CapsuleCastNonAlloc(from, to, 0.f, Vector3::down(), _collisionHits.data(),
                                                            PROBE_HITS, _collisionDetectionLength, _obstacleLayer);
  MotoController* moto = _motoController.get();
  float frontY = _front ? _front->position().y : 0.f;
  for (int i = 0; i < count; ++i) {
    auto* collider = _collisionHits[static_cast<size_t>(i)].collider;
    auto* hit = collider ? collider->GetComponent<ObjectCollision>() : nullptr;
    if (!hit) continue;
    if (auto* ramp = dynamic_cast<Ramp*>(hit)) {
      // Compares the smoothed position, so during a lane change a ramp counts only once the rider
      // is within 0.1 of its centre line.
      if (!Approx(_smooth.x, ramp->transform()->position().x)) continue;  // a ramp in another lane
      float h = ramp->GetHeightAtPoint(_trackZ);
      _target.y = h;
      // On a ramp the camera only rises. The height reached is kept as the start of the blend onto
      // a following obstacle, whose frame count restarts here.
      if (h > _camera.y) {
        _camera.y = h;
        _yOnLastFrameRamp = h;
        _tRampToContainer = 0;
      }
      if (moto) moto->RampUp(true);
      return true;
    }
    auto* obstacle = dynamic_cast<ObstacleCollision*>(hit);
    if (!obstacle || !obstacle->_canWalkOver) continue;
    if (obstacle->_height > frontY) continue;  // the bike's own contact handles it
    _target.y = obstacle->_height;
    if (obstacle->_moveCameraUp) {
      // The blend counts frames, not seconds: over 10 frames from height 1 to 2, the fourth frame
      // uses 0.3 and gives 1.3.
      float frames = static_cast<float>(_framesRampToContainerLerp);
      float t = frames > 0 ? Mathf::Clamp01(_tRampToContainer / frames) : 1.f;
      _camera.y = _yOnLastFrameRamp + (obstacle->_height - _yOnLastFrameRamp) * t;
      _tRampToContainer += 1;
    }
    if (moto) moto->RampUp(false);
    return true;
  }
  return false;
}

void PlayerController::EaseCameraToGround(float dt) {
  // Keeps the peak height, since the camera height shrinks each frame and scaling from it would
  // compound the descent.
  _lastCameraY = std::max(_lastCameraY, _camera.y);
  MotoController* moto = _motoController.get();
  float jumpY = (moto && moto->_jump) ? moto->_jump->position().y : 0.f;
  // A finished ease or a high jump clears the peak and the clock but leaves the camera where it is
  // for this frame; the next call starts again from that height.
  if (_time > _cameraSmoothDuration || jumpY > _cameraHeightToReset) {
    _lastCameraY = 0;
    _time = 0;
    return;
  }
  _time += dt;
  float t = _cameraSmoothDuration > 0 ? _time / _cameraSmoothDuration : 1.f;
  // With a peak of 2 and a linear curve, half the duration puts the camera at 1.
  _camera.y = _lastCameraY * (1.f - _cameraYResetCurve.Evaluate(t));
}

void PlayerController::ChangeLane(int direction) {
  int lane = _lane + direction;
  // Lanes run from -1 to 1, and a move past the edge is dropped before any animation or sound
  // starts.
  if (lane < -1 || lane > 1) return;
  if (auto* a = _animation.get()) a->Strafe(direction);
  _lane = lane;
  GameManager* gm = GameManager::_instance();
  float offset = gm ? gm->_laneOffset : 2.f;
  // With an offset of 2, lane -1 is x = -2. The smoothed x is left to catch up in Update.
  _target.x = _camera.x = static_cast<float>(lane) * offset;
  if (auto* cam = _playerCameraHelper.get()) {
    cam->_strafeTimer = 0;
    cam->_endTilt = cam->_eulersZ * static_cast<float>(direction);
  }
  if (!_rampage)
    if (auto* audio = _motoAudio.get()) audio->ChangeLane();
}

void PlayerController::OnCrash(int life, bool /*isDino*/) {
  if (life <= 0) return;
  _backToSpeedTimer = 0;
  // Must be saved before the crash speed overwrites it, since recovery climbs back to this value.
  _speedBeforeCrash = _currentSpeed;
  _currentSpeed = _speedOnCrash;
  if (auto* cam = _playerCameraHelper.get()) cam->OnCrash();
}

// Unlike Init, this keeps the run distance, so the metres and the speed gained from them survive a
// rampage starting or ending.
void PlayerController::BackToOrigin() {
  if (auto* t = _playerTransform.get()) t->SetPosition(Vector3{0, 0, 0});
  _target = Vector3{0, 0, 0};
  _trackZ = 0;
  _lane = 0;
  _camera = Vector3{0, 0, 0};
}

void PlayerController::OnDinoPowerUp(bool isActive) {
  if (isActive)
    _animation = _dinoAnimation.get();
  else
    _animation = _motoController.get();
  _rampage = isActive;
  BackToOrigin();
  // Cuts a recovery short by restoring the earlier speed at once. With the timer at its duration,
  // the next update computes the same full speed and then leaves recovery.
  if (_backToSpeedTimer <= _backToLastSpeedDuration) {
    _backToSpeedTimer = _backToLastSpeedDuration;
    _currentSpeed = _speedBeforeCrash;
  }
}

void PlayerController::GameEnded() {
  _ending = true;
  _timeBeforeStoppedTimer = _timeBeforeStopped;
  _speedWhenGameEnded = _currentSpeed;
}

void PlayerController::ResetPosition() {
  // Subtracting instead of zeroing keeps the overshoot: 200.3 becomes 0.3, so listeners that shift
  // by the same amount stay aligned.
  _trackZ -= _distanceBeforeReset;
  _onPositionReset.Invoke(_distanceBeforeReset);
}

void PlayerController::AddSpeed() {
  if (_currentSpeed < _maxSpeed) {
    // Below the maximum, the distance rule would overwrite a change to the current speed, so its
    // base is raised instead. At or above the maximum that rule is idle, and the current speed can
    // be changed directly.
    _startSpeed += _acceleration;
  } else {
    _currentSpeed += _acceleration;
    _onSpeedChange.Invoke(_currentSpeed);
  }
}

void PlayerController::SetMaxSpeed() {
  // A speed already above the maximum is not lowered. Once at the maximum, growth with distance
  // stops.
  if (_currentSpeed <= _maxSpeed) {
    _currentSpeed = _maxSpeed;
    _onSpeedChange.Invoke(_currentSpeed);
  }
}

}  // namespace ca::zepho::runner
