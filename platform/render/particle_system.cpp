#include "platform/render/particle_system.h"

#include "platform/engine/engine.h"

namespace engine::render {

template <typename F>
void ParticleSystem::ForEach(bool withChildren, F f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  for (auto* system : GetComponentsInChildren<ParticleSystem>(true)) f(*system);
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    p._emitting = true;
    p._hasParticles = true;
    ++p._plays;
  });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
  ForEach(withChildren, [behavior](ParticleSystem& p) {
    p._emitting = false;
    if (behavior == StopBehavior::StopEmittingAndClear) {
      p._hasParticles = false;
    } else if (p._hasParticles) {
      p._fadeLeft = p.startLifetime;
    }
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) { p._hasParticles = p._emitting; });
}

void ParticleSystem::Update() {
  if (_emitting || !_hasParticles) return;
  _fadeLeft -= Time::deltaTime();
  if (_fadeLeft <= 0) _hasParticles = false;
}

}  // namespace engine::render
