/*
 * Plays a pooled effect and returns it to its pool when the particle system reports that it has
 * stopped. ParticleSystemPool::Get writes the Pool handle that this return relies on; while the
 * handle is empty, a stop frees nothing.
 */
#include "games/runner/pooled_particle_system.h"

namespace ca::zepho::runner {

void PooledParticleSystem::Awake() { _system = GetComponent<engine::render::ParticleSystem>(); }

void PooledParticleSystem::MoveAndScale(const engine::Vector3& position, const engine::Vector3& scale) {
  transform()->SetPosition(position);
  transform()->SetLocalScale(scale);
}

void PooledParticleSystem::Play() {
  if (auto* s = _system.get()) {
    s->Stop(true);
    s->Play(true);
  }
}

void PooledParticleSystem::Pause() {
  if (auto* s = _system.get()) s->Pause(true);
}

void PooledParticleSystem::OnParticleSystemStopped() {
  if (auto* pool = Pool.get()) pool->Free(this);
}

PooledParticleSystem* ParticleSystemPool::Get() {
  auto* p = ObjectPool::Get<PooledParticleSystem>();
  if (p) p->Pool = this;
  return p;
}

}  // namespace ca::zepho::runner
