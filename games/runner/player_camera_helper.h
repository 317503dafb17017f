#pragma once
// The rider camera's feel: a tilt and lift when changing lane, a lowered follow offset while
// sliding, shakes on crashes and landings, and a clean hand-over when the floating origin
// pulls the world back.
#include "games/runner/camera_controller.h"
#include "games/runner/moto_controller.h"
#include "platform/cameras/camera_body.h"
#include "platform/engine/object.h"
#include "platform/ui/animation_curve.h"

namespace ca::zepho::runner {

class PlayerController;

class PlayerCameraHelper : public engine::Behaviour {
 public:
  engine::Ref<engine::cameras::Transposer> _transposerRef;
  engine::Ref<engine::cameras::CameraOffset> _cinemachineCameraOffset;
  engine::Ref<CameraLimits> _limits;
  engine::Ref<PlayerController> _player;
  engine::Ref<MotoController> _motoController;
  ShakeParams _crashShakeOptions{0.5f, 2.f, 2.f};
  ShakeParams _landShakeOptions{0.2f, 1.f, 1.f};
  float _offsetY = 0.3f;
  // Roll of a lane change, in degrees.
  float _eulersZ = 5.f;
  // Rises and falls back to 0 over the strafe.
  engine::AnimationCurve _curve{{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}};
  float _durationHorizontal = 0.3f;
  float _slideDurationIn = 0.2f;
  float _slideDurationOut = 0.3f;
  engine::AnimationCurve _slideCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::Vector3 _slideOffsetEnd{0, 1.2f, -5};

  // Time into the current lane-change tilt, and the roll it ends at (the rider sets both).
  float _strafeTimer = 0;
  float _endTilt = 0;

  void Start() override;
  void LateUpdate() override;
  void OnPositionReset(float value);
  void OnLaneChange(int direction);
  void OnSlide();
  void OnSlideEnd();
  void OnCrash();

  bool _slideInRunning() const { return _timerSlideIn < _slideDurationIn; }
  const engine::Vector3& _baseOffset() const { return _base; }

 private:
  static ShakeController* Shaker();
  engine::Vector3 FollowOffset() const;
  void SetFollowOffset(const engine::Vector3& v);

  engine::Vector3 _base{0, 2, -6};
  engine::Vector3 _slideStartPos{0, 0, 0};
  int _lastJumpState = 0;
  float _timerSlideIn = 0;
  float _timerSlideOut = 0;
};

}  // namespace ca::zepho::runner
