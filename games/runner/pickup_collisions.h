#pragma once
// The contact components of the pick-ups. A token is collected by the rider's (or the
// rampage dinosaur's) contact handling, at most once per laying, and stays laid, hidden,
// until its piece is freed; the power-up pick-ups start their power on contact and switch
// themselves off.
#include "games/runner/object_collision.h"
#include "platform/render/particle_system.h"

namespace ca::zepho::runner {

class Currency;
class CurrencyController;
class DinoPowerUp;

class CurrencyCollision : public ObjectCollision {
 public:
  engine::Ref<DinoPowerUp> _dinoPowerUp;
  engine::Ref<engine::render::ParticleSystem> _takenParticlePlayer;
  engine::Ref<engine::render::ParticleSystem> _takenParticleDino;
  engine::Ref<Currency> _currency;
  engine::Ref<CurrencyController> _controller;

  void Awake() override;
  void OnEnable() override;
  void OnCollision() override;
  // The token stops flying to the rider and its model is hidden; it stays laid.
  void Disable() override;
  // The magnet pulls the token to the rider.
  void GoToPlayer();

  bool _collected() const { return _taken; }

 private:
  bool _taken = false;
};

// Fills the rampage charge at once.
class DinoPowerUpCollision : public ObjectCollision {
 public:
  void Awake() override;
  void OnTriggerEnter(engine::physics::Collider* other) override;

 private:
  engine::Ref<DinoPowerUp> _dinoPowerUp;
};

// Starts double tokens.
class DoubleTokenCollision : public ObjectCollision {
 public:
  void OnTriggerEnter(engine::physics::Collider* other) override;
};

// Starts the magnet.
class MagnetCollision : public ObjectCollision {
 public:
  void OnTriggerEnter(engine::physics::Collider* other) override;
};

}  // namespace ca::zepho::runner
