#pragma once
// The explosion effects of the runner: pooled effect instances that go back to their pool by
// themselves once they have finished playing, and the data asset that names one kind of
// effect and, once the scene is set up, its pool.
#include "games/runner/object_pool.h"
#include "platform/engine/resources.h"
#include "platform/render/particle_system.h"

namespace ca::zepho::runner {

class ParticleSystemPool;

class PooledParticleSystem : public PoolObject, public engine::render::IParticleSystemStoppedReceiver {
 public:
  void Awake() override;

  // The pool that handed it out; it returns there when its effect has finished.
  engine::Ref<ObjectPool> Pool;

  void MoveAndScale(const engine::Vector3& position, const engine::Vector3& scale);
  // From the start, with its children.
  void Play();
  void Pause();
  void OnParticleSystemStopped() override;

  engine::render::ParticleSystem* _particleSystem() const { return _system.get(); }

 private:
  engine::Ref<engine::render::ParticleSystem> _system;
};

class ParticleSystemPool : public ObjectPool {
 public:
  PooledParticleSystem* Get();
};

// One kind of explosion effect. The pool is filled in by the scene's set-up and lives with the
// scene: the handle is empty again once that scene is gone.
class PooledParticleSystemReference : public engine::ScriptableObject {
 public:
  int _poolSize = 10;
  PoolTemplate _particleSystemPrefab;
  engine::Ref<ParticleSystemPool> _particleSystemPool;
};

}  // namespace ca::zepho::runner
