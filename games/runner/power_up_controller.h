#pragma once
// The single entry for starting the run's powers, and the permission for power-up pick-ups.
#include "platform/engine/event.h"
#include "platform/engine/object.h"

namespace ca::zepho::runner {

class PowerUp;
class MagnetPowerup;
class DoubleCurrencyPowerup;
class DinoPowerUp;
class PowerupSpawnTimer;

class PowerUpController : public engine::Behaviour {
 public:
  static PowerUpController* _instance() { return _live.get(); }

  // The power just started.
  engine::Event<PowerUp*> _onPowerEnabled;

  void Awake() override;
  void OnDestroy() override;

  void ToggleMagnet();
  void ToggleDoubleCurrency();
  void ToggleDinoPower();
  // Whether a power-up pick-up may be placed now (a true answer uses the permission up).
  bool CanSpawn();
  bool IsDinoPowerReady() const;

  MagnetPowerup* _magnetPowerup() const;
  DoubleCurrencyPowerup* _doubleCurrencyPowerup() const;
  DinoPowerUp* _dinoPowerUp() const;
  PowerupSpawnTimer* _powerupSpawnTimer() const;

 private:
  void Enable(PowerUp* power);

  static inline engine::Ref<PowerUpController> _live;
  engine::Ref<MagnetPowerup> _magnet;
  engine::Ref<DoubleCurrencyPowerup> _double;
  engine::Ref<DinoPowerUp> _dino;
  engine::Ref<PowerupSpawnTimer> _spawnTimer;
};

}  // namespace ca::zepho::runner
