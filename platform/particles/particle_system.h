#pragma once
// Particle effects as state: an effect plays for its duration (or for ever when it loops),
// can be paused, stopped and cleared, and reports when it has finished.
//
// The finish report: when an effect that was playing is found stopped at one of its updates
// (its duration ran out, or it was stopped and not played again within the frame), every
// component of its object that listens for it hears OnParticleSystemStopped, once. An effect
// stopped and played again in the same frame therefore reports nothing.
#include "platform/engine/object.h"

namespace engine::particles {

// Implemented by components that want to hear when the effect on their object has finished.
class IParticleSystemStoppedReceiver {
 public:
  virtual ~IParticleSystemStoppedReceiver() = default;
  virtual void OnParticleSystemStopped() = 0;
};

class ParticleSystem : public Behaviour {
 public:
  // Seconds of one cycle; 0 finishes at the first update.
  float duration = 1.f;
  bool loop = false;
  // Whether the object's listeners hear OnParticleSystemStopped (the effect's stop action).
  bool stopActionCallback = false;
  // Time scale of this effect's simulation.
  float simulationSpeed = 1.f;
  // Whether the effect starts playing when its object is enabled.
  bool playOnAwake = false;

  bool isPlaying() const { return _playing && !_paused; }
  bool isPaused() const { return _paused; }
  bool isStopped() const { return !_playing && !_paused; }
  bool IsAlive() const { return _playing || _paused; }
  // Seconds played in the current cycle.
  float time() const { return _time; }
  // Times Play started the effect from its beginning (a resume from pause does not count).
  int playCount() const { return _playCount; }

  // With children: the same on every effect of the object's descendants. An effect whose
  // object is inactive does not start playing.
  void Play(bool withChildren = true);
  void Pause(bool withChildren = true);
  void Stop(bool withChildren = true);
  void Clear(bool withChildren = true);

  void OnEnable() override;
  void Update() override;

 private:
  template <typename F>
  void ForEach(bool withChildren, F f);
  void PlayOne();
  void PauseOne();
  void StopOne();
  void Notify();

  bool _playing = false;
  bool _paused = false;
  bool _reportPending = false;
  float _time = 0;
  int _playCount = 0;
};

}  // namespace engine::particles
