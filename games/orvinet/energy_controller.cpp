/*
 * Keeps the run's energy and turns truck impacts into losses. Drain, pickups and hits all pass
 * through AdjustEnergy, which clamps, announces the ratio and ends the run at zero. Pickups and
 * hits raise their own event only afterwards, so listeners already know the new ratio.
 */
#include "games/orvinet/energy_controller.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio.h"
#include "games/orvinet/obstacle.h"
#include "games/orvinet/trail_end.h"
#include "platform/engine/engine.h"

namespace ca::zepho::orvinet {

void EnergyController::Init() {
  _energyPerCollectible = _orvinetData._collectibleValue;
  _max = _orvinetData._maxEnergy;
  _value = _max;
  _hitValue = _orvinetData._hitValue;
  // A zero change announces the full gauge to listeners.
  AdjustEnergy(0);
  SetEnabled(true);
  _init = true;
}

void EnergyController::AdjustEnergy(float delta) {
  // A NaN would pass through the clamp and stay in the energy for good.
  if (!std::isfinite(delta)) return;
  _value = std::clamp(_value + delta, 0.f, _max);
  _onEnergyChanged.Invoke(_energyRatio());
  // Being enabled marks the run as not yet lost, so later calls at zero do not end it again.
  if (_value <= 0 && enabled()) {
    if (auto* manager = GameManager::Instance()) manager->End(false);
    SetEnabled(false);
  }
}

void EnergyController::Update() {
  auto* manager = GameManager::Instance();
  bool paused = manager && manager->_paused;
  if (!paused && _init) AdjustEnergy(-engine::Time::deltaTime() * ENERGY_DECREASE_MUL);
}

void EnergyController::CollectibleCollected() {
  AdjustEnergy(_energyPerCollectible);
  Audio::PlaySound(METER_INCREASE);
  _onCollectibleCollected.Invoke();
}

void EnergyController::OnHitTaken() {
  AdjustEnergy(-_hitValue);
  Audio::PlaySound(METER_DECREASE);
  _onHitTaken.Invoke();
}

void TruckImpactController::ImpactReceived(engine::GameObject* other) {
  auto* manager = GameManager::Instance();
  if (!other || !manager || !manager->_playing) return;
  auto* props = other->GetComponentInParent<OrvinetProps>(true);
  if (!props) return;
  if (!props->_audio().empty()) Audio::PlaySound(props->_audio());
  // The sound plays on every impact, but energy is lost only when the prop is an obstacle whose
  // OnHitTaken returns true.
  if (auto* obstacle = dynamic_cast<Obstacle*>(props); obstacle && obstacle->OnHitTaken())
    if (auto* energy = _energyController.get()) energy->OnHitTaken();
}

void TruckImpactController::OnCollisionEnter(const engine::Collision& collision) {
  ImpactReceived(collision.gameObject());
}

void TruckImpactController::OnTriggerEnter(engine::Collider* other) {
  ImpactReceived(other ? other->gameObject() : nullptr);
}

}  // namespace ca::zepho::orvinet
