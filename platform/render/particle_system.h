#pragma once
// A particle system as state: whether it emits and whether particles are still alive.
// Nothing is simulated beyond that: while it plays it emits; stopped with StopEmitting its
// last particles live on for startLifetime seconds (scaled time), then it stops playing;
// stopped with StopEmittingAndClear (or cleared) it has none at once. With `withChildren`
// the call also reaches every particle system below the object, inactive ones included.
#include "platform/engine/object.h"

namespace engine::render {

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

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  void Clear(bool withChildren = true);

  bool isPlaying() const { return _emitting || _hasParticles; }
  bool isEmitting() const { return _emitting; }
  bool hasParticles() const { return _hasParticles; }
  // How many times Play reached this system (tests).
  int playCount() const { return _plays; }

  float startLifetime = 1.f;

  MainModule& main() { return _main; }
  VelocityOverLifetimeModule& velocityOverLifetime() { return _velocityOverLifetime; }
  RotationBySpeedModule& rotationBySpeed() { return _rotationBySpeed; }
  CollisionModule& collision() { return _collision; }
  EmissionModule& emission() { return _emission; }

  void Update() override;

 private:
  template <typename F>
  void ForEach(bool withChildren, F f);

  bool _emitting = false;
  bool _hasParticles = false;
  float _fadeLeft = 0.f;
  int _plays = 0;
  MainModule _main;
  VelocityOverLifetimeModule _velocityOverLifetime;
  RotationBySpeedModule _rotationBySpeed;
  EmissionModule _emission;
  CollisionModule _collision;
};

}  // namespace engine::render
