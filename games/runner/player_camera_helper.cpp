/*
 * Camera motion is run by timers that count up to a duration: a timer below its duration is
 * playing, and one at or past it is idle. The slide and strafe callbacks only set timers and start
 * values, and LateUpdate then advances them and writes the offsets and the roll. Slide-in and
 * slide-out share one start position and never play together, while the strafe runs alongside
 * either.
 */
#include "games/runner/player_camera_helper.h"

#include "games/runner/player_controller.h"
#include "platform/engine/engine.h"

namespace ca::zepho::runner {

using engine::Time;

ShakeController* PlayerCameraHelper::Shaker() {
  auto* c = CameraController::Instance();
  return c ? c->_shakeController() : nullptr;
}

engine::Vector3 PlayerCameraHelper::FollowOffset() const {
  return _transposerRef ? _transposerRef->followOffset : _base;
}

void PlayerCameraHelper::SetFollowOffset(const engine::Vector3& v) {
  if (auto* t = _transposerRef.get()) t->followOffset = v;
}

void PlayerCameraHelper::Start() {
  if (!_player) _player = GetComponentInParent<PlayerController>(true);
  engine::Ref<PlayerCameraHelper> self(this);
  if (auto* p = _player.get()) p->_onPositionReset.AddScoped(this, [self](float v) { self->OnPositionReset(v); });
  if (!_motoController && _player) _motoController = _player->_motoController;
  if (!_transposerRef) _transposerRef = GetComponent<engine::cameras::Transposer>();
  // Read after the transposer is resolved, because this is the offset that slide-out returns to.
  _base = FollowOffset();
  // Timers begin at their durations so that no slide or tilt plays on the first frame.
  _timerSlideIn = _slideDurationIn;
  _timerSlideOut = _slideDurationOut;
  _strafeTimer = _durationHorizontal;
}

void PlayerCameraHelper::OnPositionReset(float value) {
  // The rider's z has just dropped by this value, so the warp is negative: a reset of 200 reports
  // a move of -200 along z.
  if (auto* t = _transposerRef.get()) t->OnTargetObjectWarped({0, 0, -value});
  if (auto* l = _limits.get()) l->Update();
}

void PlayerCameraHelper::OnLaneChange(int direction) {
  _strafeTimer = 0;
  _endTilt = _eulersZ * static_cast<float>(direction);
}

void PlayerCameraHelper::OnSlide() {
  // A slide-in still playing is not restarted.
  if (_timerSlideIn < _slideDurationIn) return;
  _timerSlideIn = 0;
  _timerSlideOut = _slideDurationOut;
  _strafeTimer = _durationHorizontal;
  // Starting from the current offset, not the base, avoids a jump when a slide begins during the
  // previous slide-out.
  _slideStartPos = FollowOffset();
}

void PlayerCameraHelper::OnSlideEnd() {
  // Ends the slide-in even if it is unfinished, so the return starts from whatever height was
  // reached.
  _timerSlideIn = _slideDurationIn;
  _timerSlideOut = 0;
  _slideStartPos = FollowOffset();
  if (auto* s = Shaker()) s->StopShake();
}

void PlayerCameraHelper::OnCrash() {
  if (auto* s = Shaker()) s->Shake(_crashShakeOptions);
}

void PlayerCameraHelper::LateUpdate() {
  float dt = Time::deltaTime();
  int jump = _motoController ? static_cast<int>(_motoController->_jumpState()) : 0;
  if (_timerSlideIn < _slideDurationIn) {
    _timerSlideIn += dt;
    // With a linear curve, 0.05 s into 0.2 s gives 0.25, so a height going from 2 to 1.2 is at
    // 1.8.
    float a = engine::Mathf::Clamp01(_slideCurve.Evaluate(_timerSlideIn / _slideDurationIn));
    SetFollowOffset(_slideStartPos + (_slideOffsetEnd - _slideStartPos) * a);
  } else if (_timerSlideOut < _slideDurationOut) {
    _timerSlideOut += dt;
    float a = engine::Mathf::Clamp01(_slideCurve.Evaluate(_timerSlideOut / _slideDurationOut));
    SetFollowOffset(_slideStartPos + (_base - _slideStartPos) * a);
  } else if (_lastJumpState != 0 && jump == 0) {
    if (auto* s = Shaker()) s->Shake(_landShakeOptions);
  }
  // Updated during slides too, so a landing in the middle of a slide passes without a shake
  // instead of causing a late one.
  _lastJumpState = jump;
  if (_strafeTimer < _durationHorizontal) {
    _strafeTimer += dt;
    float c = engine::Mathf::Clamp01(_curve.Evaluate(_strafeTimer / _durationHorizontal));
    if (auto* o = _cinemachineCameraOffset.get()) o->offset.y = _offsetY * c;
    engine::Vector3 e = transform()->localRotation().eulerAngles();
    // The roll is set outright, not added, so it cannot accumulate over frames; pitch and yaw are
    // written back as read.
    transform()->SetLocalRotation(engine::Quaternion::Euler(e.x, e.y, _endTilt * c));
  }
}

}  // namespace ca::zepho::runner
