#pragma once
// The timed powers of a run: the common timing, the magnet and double tokens.
//
// A power's effect lasts `_duration` seconds of unpaused play from its activation;
// activating it again while it runs starts the full duration again.
#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/particles/particle_system.h"

namespace ca::zepho::runner {

class PowerUp : public engine::Behaviour {
 public:
  bool _active = false;
  float _duration = 5.f;
  engine::Ref<engine::particles::ParticleSystem> _effect;
  float _currentTime = 0;

  virtual void Activate();
  void Update() override;
  virtual void Stop();
  virtual void OnPowerupActive() {}

 protected:
  // The magnet and double tokens stop when a rampage starts.
  void StopOnRampage();
  void OnRampage(bool active) {
    if (_active && active) Stop();
  }
};

class MagnetPowerup : public PowerUp {
 public:
  float _offsetZ = 5.f;
  float _radius = 4.f;

  void Start() override { StopOnRampage(); }
  void Activate() override;
  void OnDinoPowerUp(bool active) { OnRampage(active); }
};

class DoubleCurrencyPowerup : public PowerUp {
 public:
  // True when double tokens starts, false when it stops.
  engine::Event<bool> _onDoublePowerUpActivated;

  void Start() override { StopOnRampage(); }
  void Activate() override;
  void Stop() override;
  void OnDinoPowerUp(bool active) { OnRampage(active); }
};

}  // namespace ca::zepho::runner
