/*
 * Runs each particle system as a small state machine of emitting, having particles and being
 * paused. Play, Pause, Stop and Clear go through ForEach, while Update moves the cycle and the
 * fade on. PlayOne arms the finish report, and the update that finds the system stopped disarms it
 * and tells the listeners.
 */
#include "platform/render/particle_system.h"

#include "platform/engine/engine.h"
#include "platform/engine/kept_copy.h"

namespace engine::render {

template <typename F>
void ParticleSystem::ForEach(bool withChildren, F f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  // Kept storage: effects are played and stopped many times a frame.
  KeptCopy<ParticleSystem*> found;
  GetComponentsInChildren<ParticleSystem>(true, found.list());
  for (ParticleSystem* p : found) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) { p.PlayOne(); });
}

void ParticleSystem::Pause(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    if (p.Alive()) p._paused = true;
  });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
  ForEach(withChildren, [behavior](ParticleSystem& p) { p.StopOne(behavior); });
}

void ParticleSystem::Clear(bool withChildren) {
  // A system that still emits counts as having particles even after a clear; one that is only
  // fading out is empty at once.
  ForEach(withChildren, [](ParticleSystem& p) { p._hasParticles = p._emitting; });
}

void ParticleSystem::PlayOne() {
  if (!gameObject()->activeInHierarchy()) return;
  // A paused system resumes where it stood; one that does not emit starts a new cycle.
  if (_paused) {
    _paused = false;
    return;
  }
  ++_plays;
  if (!_emitting) _time = 0.f;
  _emitting = true;
  _hasParticles = true;
  _reportPending = true;
}

void ParticleSystem::StopOne(StopBehavior behavior) {
  _paused = false;
  _emitting = false;
  if (behavior == StopBehavior::StopEmittingAndClear || startLifetime <= 0.f) {
    _hasParticles = false;
  } else if (_hasParticles) {
    _fadeLeft = startLifetime;
  }
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) PlayOne();
}

void ParticleSystem::Update() {
  if (_paused) return;
  float dt = Time::deltaTime() * simulationSpeed;
  if (_emitting) {
    _time += dt;
    if (_time >= duration) {
      // The check on duration keeps the loop below from running forever on a zero length. With
      // duration 1, a time of 2.3 wraps to 0.3.
      if (loop && duration > 0.f) {
        while (_time >= duration) _time -= duration;
      } else {
        _time = duration;
        StopOne(StopBehavior::StopEmitting);
      }
    }
  } else if (_hasParticles) {
    // The fade is counted from the update after the one that ended the cycle, since that one took
    // the other branch.
    _fadeLeft -= dt;
    if (_fadeLeft <= 0.f) _hasParticles = false;
  }
  if (_reportPending && isStopped()) {
    // Cleared before the listeners run, so one that plays the system again arms a new report that
    // is not lost.
    _reportPending = false;
    if (stopActionCallback) Notify();
  }
}

void ParticleSystem::Notify() {
  KeptCopy<std::shared_ptr<Component>> comps(gameObject()->components());
  for (auto& held : comps) {
    Component* c = held.get();
    // An earlier listener may have destroyed this component during the same walk.
    if (c->IsDestroyed()) continue;
    if (auto* r = dynamic_cast<IParticleSystemStoppedReceiver*>(c)) {
      Engine::InvokeHook(c, "OnParticleSystemStopped", [r] { r->OnParticleSystemStopped(); });
    }
  }
}

}  // namespace engine::render
