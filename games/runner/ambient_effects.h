#pragma once
// The run's ambient effects: the motorbike's exhaust backfires, the dust and debris under its
// wheels, the shader clock that stops with the game's pause, and the hover-and-turn of
// decorative objects.
//
// The backfire plays the animator state "Backfiring"; the smoke is switched by that clip's
// "ToggleSmoke" events (read from the clip, as the other runner components read theirs).
#include <array>
#include <vector>

#include "games/nurturing/scene_dressing.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/render/particle_system.h"
#include "platform/ui/animation_curve.h"
#include "platform/ui/animator.h"

namespace ca::zepho::runner {

class MotoController;
class PlayerController;
class MotoAudioController;

class BackfireHelper : public engine::Behaviour {
 public:
  static inline const std::string FIRING_STATE = "Backfiring";
  static inline const std::string TOGGLE_SMOKE = "ToggleSmoke";

  float _rateOfFire = 10.f;
  float _probability = 1.f;
  engine::Ref<engine::ui::Animator> _animator;
  engine::Ref<engine::render::ParticleSystem> _smokeSystem;

  void Start() override;
  void Update() override;
  // Called by the backfire animation.
  void ToggleSmoke();

  float _timer() const { return _time; }
  bool _pause() const { return _paused; }
  int _backfires() const { return _fired; }

 private:
  // The clip's smoke switches in (from, to], in seconds of the clip.
  void RunClipEvents(float from, float to);

  float _time = 0;
  bool _paused = false;
  int _fired = 0;
  // Seconds into the backfire clip, and the clip's smoke switches; negative when no backfire runs.
  float _clipTime = -1;
  float _clipLength = 0;
  std::vector<float> _smokeTimes;
};

class LandingDustHelper : public engine::Behaviour {
 public:
  std::array<engine::Ref<engine::render::ParticleSystem>, 2> _landingDustParticles;
  engine::Ref<engine::render::ParticleSystem> _wheelDustParticle;
  engine::Ref<engine::render::ParticleSystem> _slideDebrisParticle;
  engine::Ref<MotoController> _motoController;
  engine::Ref<PlayerController> _playerController;

  void Start() override;
  void Update() override;
  void Pause(bool pause);

  bool _canPlay() const { return _armed; }

 private:
  bool _armed = false;
  // The two landing systems, then the wheel dust.
  std::array<engine::Ref<engine::render::ParticleSystem>, 3> _mainModules;
  engine::Ref<MotoAudioController> _motoAudio;
};

// The shader clock of the run: it stands still while the game is paused.
class TimeFeederRunner : public TimeParameterFeeder {
 public:
  void Start() override;
  void Pause(bool pause) { _paused = pause; }
  bool _onPause() const { return _paused; }

 protected:
  void Feed() override;

 private:
  bool _paused = false;
};

}  // namespace ca::zepho::runner

namespace ca::zepho {

// Moves a decorative object to and fro between two local positions while turning it to and
// fro between no rotation and `_endAngles`, one half-cycle every `_duration` seconds.
class SimpleHoverRotate : public engine::Behaviour {
 public:
  engine::AnimationCurve _moveCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  float _duration = 1.f;
  bool _posEnabled = false;
  engine::Vector3 _endPosition{0, 0, 0};
  engine::Vector3 _startPosition{0, 0, 0};
  engine::Vector3 _endAngles{0, 180, 0};

  void Start() override;
  void Update() override;

  bool _up() const { return _goingUp; }
  float _t() const { return _curveValue; }

 private:
  engine::Ref<engine::Transform> _selfTransform;
  bool _goingUp = true;
  float _curveValue = 0;
  float _timer = 0;
};

}  // namespace ca::zepho
