#pragma once
// A particle system as state: whether it emits, whether particles are still alive, where it
// stands in its cycle, and when it has finished. Nothing is simulated beyond that.
//
// Playing: Play starts a cycle of `duration` seconds (scaled time times simulationSpeed), or
// goes on with the current one while the system emits; a looping system starts the next cycle at the end of each, any other stops emitting at the end
// of its cycle. Stopped emitting (by Stop or at the end of its cycle) its last particles live
// on for startLifetime seconds, then it stops playing; stopped with StopEmittingAndClear (or
// with no particle lifetime) it has none at once. A paused system keeps its state until Play
// resumes it where it stood. A system whose object is inactive does not start playing.
// With `withChildren` the call also reaches every particle system below the object, inactive
// ones included.
//
// The finish report: when a system that was playing is found stopped at one of its updates,
// and its stop action is the callback, every component of its object that listens for it
// hears OnParticleSystemStopped, once. A system stopped and played again in the same frame
// therefore reports nothing.
#include "platform/engine/object.h"

namespace engine::render {

// Implemented by components that want to hear when the particle system on their object has
// finished.
class IParticleSystemStoppedReceiver {
 public:
  virtual ~IParticleSystemStoppedReceiver() = default;
  virtual void OnParticleSystemStopped() = 0;
};

class ParticleSystem : public Behaviour {
 public:
  enum class StopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

  // The module values effects tune (nothing reads them but the effects and tests).
  struct MainModule {
    float gravityModifier = 0.f;
  };
  struct VelocityOverLifetimeModule {
    float speedModifier = 1.f;
  };
  struct RotationBySpeedModule {
    bool enabled = false;
    // The particle speeds (x to y) over which the rotation is mapped.
    Vector2 range{0, 1};
  };
  struct CollisionModule {
    bool enabled = false;
  };
  struct EmissionModule {
    float rateOverTime = 10.f;
    float rateOverDistance = 0.f;
  };

  // Seconds of one cycle; 0 ends a cycle that does not loop at its first update.
  float duration = 1.f;
  bool loop = true;
  // Seconds a particle lives: how long particles outlast the end of emission.
  float startLifetime = 1.f;
  // Whether the object's listeners hear OnParticleSystemStopped (the system's stop action).
  bool stopActionCallback = false;
  // Time scale of this system's simulation.
  float simulationSpeed = 1.f;
  // Whether the system starts playing when its object is enabled.
  bool playOnAwake = false;

  void Play(bool withChildren = true);
  void Pause(bool withChildren = true);
  void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  void Clear(bool withChildren = true);

  // Emitting or with particles alive, and not paused.
  bool isPlaying() const { return Alive() && !_paused; }
  bool isPaused() const { return _paused; }
  bool isStopped() const { return !Alive() && !_paused; }
  bool IsAlive() const { return Alive() || _paused; }
  bool isEmitting() const { return _emitting; }
  bool hasParticles() const { return _hasParticles; }
  // Seconds played in the current cycle.
  float time() const { return _time; }
  // Times Play reached the system, a resume from pause excepted (tests).
  int playCount() const { return _plays; }

  MainModule& main() { return _main; }
  VelocityOverLifetimeModule& velocityOverLifetime() { return _velocityOverLifetime; }
  RotationBySpeedModule& rotationBySpeed() { return _rotationBySpeed; }
  CollisionModule& collision() { return _collision; }
  EmissionModule& emission() { return _emission; }

  void OnEnable() override;
  void Update() override;

 private:
  template <typename F>
  void ForEach(bool withChildren, F f);
  bool Alive() const { return _emitting || _hasParticles; }
  void PlayOne();
  void StopOne(StopBehavior behavior);
  void Notify();

  bool _emitting = false;
  bool _hasParticles = false;
  bool _paused = false;
  bool _reportPending = false;
  float _time = 0.f;
  float _fadeLeft = 0.f;
  int _plays = 0;
  MainModule _main;
  VelocityOverLifetimeModule _velocityOverLifetime;
  RotationBySpeedModule _rotationBySpeed;
  EmissionModule _emission;
  CollisionModule _collision;
};

}  // namespace engine::render
