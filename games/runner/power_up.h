#pragma once
// The timed powers of a run: the common timing, the magnet and double tokens.
//
// A power's effect lasts `_duration` seconds of unpaused play from its activation;
// activating it again while it runs starts the full duration again.
#include <array>
#include <string>

#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/render/particle_system.h"
#include "platform/physics/collider.h"

namespace ca::zepho::runner {

class PowerUp : public engine::Behaviour {
 public:
  bool _active = false;
  float _duration = 5.f;
  // The icon the HUD's slider shows.
  std::string _icon;
  engine::Ref<engine::render::ParticleSystem> _effect;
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

// Pulls the tokens near a point ahead of it to the rider: at most 5 a frame.
class MagnetPowerup : public PowerUp {
 public:
  static constexpr int MAX_HITS = 5;
  int _token = 1 << 10;
  float _offsetZ = 5.f;
  float _radius = 4.f;

  void Start() override;
  void Activate() override;
  void OnPowerupActive() override;
  void OnDinoPowerUp(bool active) { OnRampage(active); }

  const engine::Vector3& _spherePos() const { return _sphere; }
  int _lastHits() const { return _hits; }

 private:
  engine::Ref<class CollectibleController> _collectibles;
  engine::Vector3 _sphere{0, 0, 0};
  std::array<engine::physics::Collider*, MAX_HITS> _hitColliders{};
  int _hits = 0;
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
