#pragma once
// The runner's cameras: the game camera and the dinosaur camera with their brains, switched
// between the rider's view, the rampage's roar close-up (flown along a dolly track by the
// path player, with timed events) and the dinosaur chase; the shake of whatever virtual
// camera is live; and the limit object kept level with the camera.
#include <functional>
#include <string>
#include <vector>

#include "platform/cameras/camera_body.h"
#include "platform/cameras/camera_brain.h"
#include "platform/cameras/dolly.h"
#include "platform/cameras/noise.h"
#include "platform/cameras/virtual_camera.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/render/particle_system.h"
#include "platform/render/volume.h"
#include "platform/ui/animation_curve.h"
#include "platform/ui/animator.h"
#include "platform/ui/camera.h"

namespace ca::zepho {

// How a shake runs: for how long, and its noise (a frequency of 0 takes the base noise).
struct ShakeParams {
  float duration = 1.f;
  float frequency = 0.f;
  float amplitude = 0.f;
};

class ShakeController : public engine::Behaviour {
 public:
  ShakeParams _baseNoiseParams{1.f, 1.f, 1.f};
  std::shared_ptr<engine::cameras::NoiseProfile> _noiseSettings;

  void Start() override;
  void Update() override;
  void Shake(const ShakeParams& options);
  // One second of the base noise.
  void Shake() { Shake(ShakeParams{1.f, 0.f, 0.f}); }
  void StopShake();
  void PauseShake();
  void Pause(bool pause);

  bool _shaking() const { return _isShaking; }
  bool _current() const { return _hasOptions; }
  engine::cameras::NoiseStage* _activePerlinChannel() const { return _channel.get(); }

 private:
  engine::Ref<engine::cameras::NoiseStage> _channel;
  bool _isShaking = false;
  bool _hasOptions = false;
  float _timer = -1.f;
  ShakeParams _options;
};

// Keeps a limit object at the camera's height and depth, at the camera's starting x.
class CameraLimits : public engine::Behaviour {
 public:
  float _limit = 3.f;
  engine::Ref<engine::Transform> _playerCam;

  void Start() override;
  void Update() override;

 private:
  float _baseX = 0;
};

}  // namespace ca::zepho

namespace ca::zepho::runner {

class DinoCameraHelper;

// Flies its dolly from the path's start to its end over a duration of game time (the game's
// pause does not hold it), firing its timed events in order, at most one a frame.
class PathPlayer : public engine::Behaviour {
 public:
  struct TimedEvent {
    float NormalizedTime = 0;
    std::function<void()> Event;
  };
  std::vector<TimedEvent> _events;

  void Start() override;
  void Update() override;
  void Play(float duration, std::function<void()> onCompleted);
  void ResetValues();

  bool _moving() const { return _isMoving; }
  engine::cameras::TrackedDolly* _dollyCam() const { return _dolly.get(); }

 private:
  engine::Ref<engine::cameras::TrackedDolly> _dolly;
  int _eventIndex = 0;
  float _duration = 0;
  float _startTime = 0;
  bool _isMoving = false;
  std::function<void()> _onCompleted;
};

class DinoCameraRoarHelper : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> _backgroundParticle;
  ShakeParams _shakeOptions{1.f, 2.f, 2.f};

  void Start() override;
  void ToggleDinoBackground(bool active);
  void Roar();
};

// The chase camera of the rampage: a widening view at the chase's start, then a sway and a
// bob in step with the dinosaur's footsteps.
class DinoCameraHelper : public engine::Behaviour {
 public:
  static inline const std::string RUN_STATE = "RunCycle";
  static inline const std::string FOOTSTEP = "OnFootstep";

  engine::Ref<engine::ui::Animator> _dinoAnimator;
  engine::Ref<engine::render::ParticleSystem> _speedlinesParticle;
  engine::AnimationCurve _fovLerpCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  float _transitionDuration = 0.5f;
  float _baseDinoFov = 60.f;
  float _finalDinoFov = 75.f;
  engine::Ref<engine::render::Volume> _DOFVolume;
  std::pair<float, float> _focalLengthStartAndEnd{50.f, 20.f};
  bool _enabled = true;
  engine::Vector3 _leftEulers{0, 0, 3};
  engine::Vector3 _rightEulers{0, 0, -3};
  engine::Vector3 _finalOffset{0, 2.3f, -6};
  bool _startLeft = true;

  void Start() override;
  void Update() override;
  void Init();
  void Stop();
  void Pause(bool pause);
  void SetDuration();

  float _initialDuration() const { return _stepTime; }
  float _firstWaitTime() const { return _firstWait; }
  bool _active() const { return _isActive; }

 private:
  engine::Routine InitRoutine();

  engine::Ref<engine::cameras::Transposer> _transposer;
  engine::Ref<engine::cameras::Lens> _lens;
  engine::Vector3 _initialFollowOffset{0, 0, 0};
  float _firstStartTime = 0, _startTimeAngles = 0, _startTimeOffset = 0;
  float _stepTime = 0.5f, _firstWait = 0;
  bool _goingLeft = true, _goingOffset = true, _isActive = false, _pause = false;
};

class CameraController : public engine::Behaviour {
 public:
  static CameraController* Instance() { return _live.get(); }

  engine::Ref<engine::Camera> _gameCamera;
  engine::Ref<engine::Camera> _dinoCamera;
  engine::Ref<engine::cameras::VirtualCameraBase> _roarDinoVC;
  engine::Ref<engine::cameras::VirtualCameraBase> _dinoVC;
  engine::Ref<PathPlayer> _pathPlayer;
  engine::Ref<ShakeController> _shakeControllerRef;
  engine::Ref<DinoCameraHelper> _dinoCameraHelperRef;
  engine::Ref<DinoCameraRoarHelper> _dinoRoarCameraHelper;

  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;
  void OnDinoPower(bool active, float duration);
  void OnPathfinished();

  // The brain of the first camera whose object is active.
  engine::cameras::CameraBrain* LiveBrain() const;
  ShakeController* _shakeController() const { return _shakeControllerRef.get(); }
  DinoCameraHelper* _dinoCameraHelper() const { return _dinoCameraHelperRef.get(); }

 private:
  static inline engine::Ref<CameraController> _live;
  std::vector<engine::Ref<engine::GameObject>> _brainGameobjects;
};

}  // namespace ca::zepho::runner
