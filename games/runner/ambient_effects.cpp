/*
 * Switches particle effects and moves decorations from per-frame state. BackfireHelper rolls for a
 * backfire at intervals and follows the clip with its own clock to toggle the smoke;
 * LandingDustHelper turns the bike's grounded and sliding states into dust and debris. Both, like
 * the shader clock, learn of a pause through the game manager's event, to which they subscribe in
 * Start.
 */
#include "games/runner/ambient_effects.h"

#include <algorithm>

#include "games/runner/game_manager.h"
#include "games/runner/moto_audio_controller.h"
#include "games/runner/moto_controller.h"
#include "games/runner/player_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/maths.h"

namespace ca::zepho::runner {

namespace {

// Pauses an effect that plays, or plays again one that is paused.
void PauseOrResume(engine::render::ParticleSystem* p, bool pause) {
  if (!p) return;
  // An effect that was stopped is neither playing nor paused, so resuming the game doesn't start
  // it.
  if (pause && p->isPlaying()) p->Pause();
  else if (!pause && p->isPaused()) p->Play();
}

// Effects are switched only when their state changes (a switch visits the effect's children).
void StopIfAlive(engine::render::ParticleSystem* p) {
  if (p && p->IsAlive()) p->Stop();
}

}  // namespace

// ---- exhaust backfires ----

void BackfireHelper::Start() {
  // The first roll comes only after one full interval, not on the first frame.
  _time = _rateOfFire;
  engine::Ref<BackfireHelper> self(this);
  if (auto* gm = GameManager::_instance())
    gm->_onPause.AddScoped(this, [self](bool pause) {
      if (auto* me = self.get()) me->_paused = pause;
    });
  _smokeTimes.clear();
  auto* animator = _animator.get();
  if (!animator || !animator->runtimeAnimatorController()) return;
  for (const auto& clip : animator->runtimeAnimatorController()->animationClips) {
    if (clip.name != FIRING_STATE) continue;
    _clipLength = clip.length;
    for (const auto& e : clip.events)
      if (e.functionName == TOGGLE_SMOKE) _smokeTimes.push_back(e.time);
    std::sort(_smokeTimes.begin(), _smokeTimes.end());
    break;
  }
}

void BackfireHelper::Update() {
  if (_paused) return;
  float dt = engine::Time::deltaTime();
  // The running clip advances before a new backfire can start, so a clip begun in this frame isn't
  // moved on by the same `dt`.
  if (_clipTime >= 0) {
    RunClipEvents(_clipTime, _clipTime + dt);
    _clipTime += dt;
    if (_clipTime >= _clipLength) _clipTime = -1;
  }
  _time -= dt;
  if (_time > 0) return;
  if (engine::Random::value() < _probability) {
    if (auto* a = _animator.get()) a->Play(FIRING_STATE);
    ++_fired;
    _clipTime = 0;
    // The ranges leave out their start, so an event at exactly 0 would be missed by the next
    // frame's range. Starting from -1 catches it here.
    RunClipEvents(-1, 0);
  }
  // The interval restarts whether or not the roll succeeded.
  _time = _rateOfFire;
}

void BackfireHelper::RunClipEvents(float from, float to) {
  // The half-open range fires an event once per run: one at 0.5 falls in (0.49, 0.51] and not in
  // the range that follows.
  for (float t : _smokeTimes)
    if (t > from && t <= to) ToggleSmoke();
}

void BackfireHelper::ToggleSmoke() {
  auto* smoke = _smokeSystem.get();
  if (!smoke) return;
  if (smoke->isPlaying()) smoke->Stop();
  else smoke->Play();
}

// ---- dust and debris under the wheels ----

void LandingDustHelper::Start() {
  _mainModules = {_landingDustParticles[0], _landingDustParticles[1], _wheelDustParticle};
  engine::Ref<LandingDustHelper> self(this);
  if (auto* gm = GameManager::_instance())
    gm->_onPause.AddScoped(this, [self](bool pause) {
      if (auto* me = self.get()) me->Pause(pause);
    });
  _motoAudio = GetComponentInParent<MotoAudioController>(true);
}

void LandingDustHelper::Update() {
  auto* player = _playerController.get();
  // Simulation speed follows the player's speed ratio; the slide debris isn't in this list and
  // keeps its own.
  if (player)
    for (auto& m : _mainModules)
      if (auto* p = m.get()) p->simulationSpeed = player->_speedRatio();
  auto* moto = _motoController.get();
  if (!moto) return;
  if (!moto->_grounded()) {
    // Being airborne arms the landing effects, and the first grounded frame uses that up, so they
    // play once per landing. A bike that starts on the ground triggers nothing until it has left
    // it.
    _armed = true;
    StopIfAlive(_wheelDustParticle.get());
    if (auto* p = _slideDebrisParticle.get(); p && p->IsAlive()) {
      p->Stop();
      // Stop only ends emission, so Clear removes the debris already in the air; the dust is left
      // to fade out.
      p->Clear();
    }
    for (auto& l : _landingDustParticles) StopIfAlive(l.get());
  } else if (_armed) {
    _armed = false;
    for (auto& l : _landingDustParticles)
      if (auto* p = l.get()) p->Play();
    if (auto* p = _wheelDustParticle.get()) p->Play();
    if (auto* audio = _motoAudio.get()) audio->HitGround();
  }
  // A paused effect waits for the game to resume it.
  if (auto* p = _slideDebrisParticle.get(); p && !p->isPaused()) {
    if (moto->_isSliding()) {
      if (!p->isPlaying()) p->Play();
    } else {
      StopIfAlive(p);
    }
  }
}

void LandingDustHelper::Pause(bool pause) {
  PauseOrResume(_wheelDustParticle.get(), pause);
  for (auto& l : _landingDustParticles) PauseOrResume(l.get(), pause);
  PauseOrResume(_slideDebrisParticle.get(), pause);
}

// ---- shader clock ----

void TimeFeederRunner::Start() {
  engine::Ref<TimeFeederRunner> self(this);
  if (auto* gm = GameManager::_instance())
    gm->_onPause.AddScoped(this, [self](bool pause) {
      if (auto* me = self.get()) me->Pause(pause);
    });
}

void TimeFeederRunner::Feed() {
  // Skipping the base class's feed is what holds the clock still.
  if (!_paused) TimeParameterFeeder::Feed();
}

}  // namespace ca::zepho::runner

namespace ca::zepho {

void SimpleHoverRotate::Start() {
  _selfTransform = transform();
  _goingUp = true;
}

void SimpleHoverRotate::Update() {
  auto* self = _selfTransform.get();
  if (!self) return;
  float now = engine::Time::time();
  if (now - _timer >= _duration) {
    // Restarts from the current time, so any overshoot past `_duration` is dropped. With a
    // duration of zero the direction flips every frame and the progress is 1, so the object jumps
    // between its ends.
    _timer = now;
    _goingUp = !_goingUp;
  }
  float progress = _duration > 0 ? (now - _timer) / _duration : 1.f;
  _curveValue = _moveCurve.Evaluate(progress);
  // Clamped for the movement only; `_t()` still reports the raw curve value.
  float a = engine::Mathf::Clamp01(_curveValue);
  const engine::Vector3 none{0, 0, 0};
  if (_goingUp) {
    if (_posEnabled) self->SetLocalPosition(engine::Vector3::Lerp(_startPosition, _endPosition, a));
    // The angles are blended per component, not along the shortest turn: with an end of 180, a
    // value of 0.25 gives 45 going up and 135 coming back. The rotation runs even when
    // `_posEnabled` is off.
    self->SetLocalEulerAngles(engine::Vector3::Lerp(none, _endAngles, a));
  } else {
    if (_posEnabled) self->SetLocalPosition(engine::Vector3::Lerp(_endPosition, _startPosition, a));
    self->SetLocalEulerAngles(engine::Vector3::Lerp(_endAngles, none, a));
  }
}

}  // namespace ca::zepho
