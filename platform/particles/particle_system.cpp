/*
 * Runs an effect as a clock with playing and paused flags. The public calls go through ForEach to
 * this system alone or to those found among its children. Update advances the clock and also
 * reports a stop, so receivers hear of it from an update and not from inside Stop.
 */
#include "platform/particles/particle_system.h"

#include "platform/engine/engine.h"

namespace engine::particles {

template <typename F>
void ParticleSystem::ForEach(bool withChildren, F f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) { p.PlayOne(); });
}
void ParticleSystem::Pause(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) { p.PauseOne(); });
}
void ParticleSystem::Stop(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) { p.StopOne(); });
}
void ParticleSystem::Clear(bool withChildren) {
  // Only the clock is rewound; a playing or paused system stays so.
  ForEach(withChildren, [](ParticleSystem& p) { p._time = 0; });
}

void ParticleSystem::PlayOne() {
  // An effect on an inactive object does not play.
  if (!gameObject()->activeInHierarchy()) return;
  // A paused effect resumes where it stood; any other starts a new cycle.
  if (_paused) {
    _paused = false;
    _playing = true;
    return;
  }
  // Play on a running system keeps its clock and is not counted again.
  if (!_playing) {
    _time = 0;
    ++_playCount;
  }
  _playing = true;
  _reportPending = true;
}

void ParticleSystem::PauseOne() {
  if (!_playing) return;
  _playing = false;
  _paused = true;
}

void ParticleSystem::StopOne() {
  _playing = false;
  _paused = false;
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) PlayOne();
}

void ParticleSystem::Update() {
  if (_playing) {
    _time += Time::deltaTime() * simulationSpeed;
    if (_time >= duration) {
      // The duration must be above 0 or the subtraction would never end. At duration 2, a time of
      // 4.5 goes to 2.5, then 0.5.
      if (loop && duration > 0) {
        while (_time >= duration) _time -= duration;
      } else {
        _time = duration;
        _playing = false;
      }
    }
  }
  if (_reportPending && isStopped()) {
    // Cleared before notifying, so a receiver that plays the effect again arms a new report that
    // is not wiped.
    _reportPending = false;
    if (stopActionCallback) Notify();
  }
}

void ParticleSystem::Notify() {
  for (Component* c : GetComponents<Component>()) {
    if (auto* r = dynamic_cast<IParticleSystemStoppedReceiver*>(c)) {
      Engine::InvokeHook(c, "OnParticleSystemStopped", [r] { r->OnParticleSystemStopped(); });
    }
  }
}

}  // namespace engine::particles
