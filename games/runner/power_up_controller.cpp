/*
 * Finds the powers and the spawn timer among its children on Awake and starts a power on request
 * through Enable. Callers reach the live controller through a static handle, which Awake sets and
 * OnDestroy clears.
 */
#include "games/runner/power_up_controller.h"

#include "games/runner/dino_power_up.h"
#include "games/runner/power_up.h"
#include "games/runner/powerup_spawn_timer.h"

namespace ca::zepho::runner {

MagnetPowerup* PowerUpController::_magnetPowerup() const { return _magnet.get(); }
DoubleCurrencyPowerup* PowerUpController::_doubleCurrencyPowerup() const { return _double.get(); }
DinoPowerUp* PowerUpController::_dinoPowerUp() const { return _dino.get(); }
PowerupSpawnTimer* PowerUpController::_powerupSpawnTimer() const { return _spawnTimer.get(); }

void PowerUpController::Awake() {
  _live = this;
  _magnet = GetComponentInChildren<MagnetPowerup>(true);
  _double = GetComponentInChildren<DoubleCurrencyPowerup>(true);
  _spawnTimer = GetComponentInChildren<PowerupSpawnTimer>(true);
  _dino = GetComponentInChildren<DinoPowerUp>(true);
}

void PowerUpController::OnDestroy() {
  // A newer controller may have taken the handle in its own Awake already; the check keeps this
  // one from clearing it.
  if (_live.get() == this) _live.reset();
}

void PowerUpController::Enable(PowerUp* power) {
  if (!power) return;
  // Activation comes first, so listeners are told of a power that has already been activated.
  power->Activate();
  _onPowerEnabled.Invoke(power);
}

void PowerUpController::ToggleMagnet() { Enable(_magnet.get()); }
void PowerUpController::ToggleDoubleCurrency() { Enable(_double.get()); }
void PowerUpController::ToggleDinoPower() { Enable(_dino.get()); }

bool PowerUpController::CanSpawn() {
  auto* timer = _spawnTimer.get();
  return timer && timer->CanSpawn();
}

bool PowerUpController::IsDinoPowerReady() const {
  auto* dino = _dino.get();
  return dino && dino->PowerReady();
}

}  // namespace ca::zepho::runner
