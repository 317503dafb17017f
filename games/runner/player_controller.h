#pragma once
// Moves the rider along the track: forward speed and its law, the distance of the run, the
// lane with a smoothed lateral movement, the slow-down after a crash and its recovery, the
// slow-down to a stop at the end of the run, the floating origin, and the ground probe that
// lifts the rider onto ramps and onto obstacles that can be ridden over.
//
// Coordinates: the rider moves along +z. `_z` is the position along the current stretch and
// is pulled back by `_distanceBeforeReset` whenever it reaches it (the track, the patterns and
// the cameras follow through `_onPositionReset`); `_realZ` is the distance of the whole run.
// The per-frame work allocates nothing.
#include <array>
#include <limits>

#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/physics/physics.h"
#include "platform/ui/animation_curve.h"

namespace ca::zepho::runner {

class BasicAnimationController;
class LifeController;
class MotoController;
class MotoAudioController;
class PlayerCameraHelper;

class PlayerController : public engine::Behaviour {
 public:
  static constexpr int PROBE_HITS = 4;

  // ---- events ----
  engine::Event<float> _onPositionReset;  // the distance subtracted
  engine::Event<int> _onDistanceChange;   // the run distance, truncated
  engine::Event<float> _onSpeedChange;

  // ---- set in the scene ----
  engine::Ref<engine::Transform> _playerTransform;
  engine::Ref<engine::Transform> _front;
  engine::Ref<engine::Transform> _back;
  float _collisionDetectionLength = 2.f;
  int _obstacleLayer = engine::physics::Physics::kAllLayers;
  float _startSpeed = 10.f;
  float _maxSpeed = 20.f;
  float _acceleration = 1.f;
  float _strafeSpeed = 0.1f;
  float _dinoStrafeSpeed = 0.1f;
  float _distanceBeforeAcceleration = 100.f;
  float _distanceBeforeReset = 200.f;
  float _timeBeforeStopped = 1.f;
  engine::Ref<PlayerCameraHelper> _playerCameraHelper;
  engine::Ref<engine::Transform> _cameraTransform;
  float _cameraSmoothDuration = 0.5f;
  float _cameraHeightToReset = 2.f;
  int _framesRampToContainerLerp = 10;
  engine::AnimationCurve _cameraYResetCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  float _backToLastSpeedDuration = 2.f;
  float _speedOnCrash = 5.f;
  engine::Ref<LifeController> _lifeController;
  engine::Ref<MotoController> _motoController;
  engine::Ref<BasicAnimationController> _dinoAnimation;

  void Awake() override;
  void Start() override;
  void Update() override;

  void Init();
  void ChangeLane(int direction);
  void OnCrash(int life, bool isDino);
  void OnDinoPowerUp(bool isActive);
  void GameEnded();
  void ResetPosition();
  static bool Approx(float a, float b) { return engine::Mathf::Abs(a - b) <= 0.1f; }
  void AddSpeed();
  void SetMaxSpeed();

  // ---- state ----
  float _speed() const { return _currentSpeed; }
  void SetSpeed(float speed) { _currentSpeed = speed; }
  float _speedRatio() const { return _currentSpeed / _startSpeed; }
  float _speedRatioOnCrash() const { return _speedBeforeCrash / _startSpeed; }
  float _z() const { return _trackZ; }
  float _realZ() const { return _runZ; }
  int _currentLane() const { return _lane; }
  const engine::Vector3& _targetPos() const { return _target; }
  const engine::Vector3& _smoothPos() const { return _smooth; }
  const engine::Vector3& _cameraPos() const { return _camera; }
  bool _dinoPowerActive() const { return _rampage; }
  bool _gameEnded() const { return _ending; }
  bool _recovering() const { return _backToSpeedTimer <= _backToLastSpeedDuration; }
  BasicAnimationController* _currentAnimation() const;

 private:
  void UpdateSpeed(float dt);
  // Ramps and ridable obstacles under the rider; false when there is none.
  bool ProbeGround();
  void EaseCameraToGround(float dt);
  void BackToOrigin();

  float _currentSpeed = 0;
  engine::Vector3 _target{0, 0, 0};
  engine::Vector3 _smooth{0, 0, 0};
  engine::Vector3 _camera{0, 0, 0};
  engine::Vector3 _frontOffset{0, 0, 0};
  engine::Vector3 _backOffset{0, 0, 0};
  bool _rampage = false;
  int _lane = 0;
  float _backToSpeedTimer = std::numeric_limits<float>::infinity();
  float _speedBeforeCrash = 0;
  float _trackZ = 0;
  float _runZ = 0;
  int _lastMetres = -1;
  float _velocity = 0;
  float _yOnLastFrameRamp = 0;
  float _tRampToContainer = 0;
  float _smoothVelocityX = 0;
  float _lastCameraY = 0;
  float _time = 0;
  std::array<engine::physics::RaycastHit, PROBE_HITS> _collisionHits{};
  engine::Ref<BasicAnimationController> _animation;
  engine::Ref<MotoAudioController> _motoAudio;
  bool _ending = false;
  float _speedWhenGameEnded = 0;
  float _timeBeforeStoppedTimer = 0;
};

}  // namespace ca::zepho::runner
