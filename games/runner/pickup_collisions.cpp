/*
 * Token contacts run once per enabling and hide only the token's model, while the power-up
 * pick-ups act directly in the trigger callback, after the base handling, and then switch off
 * their whole object. A token moves between three states: resting, attracted after GoToPlayer, and
 * taken after OnCollision, which ends in Disable.
 */
#include "games/runner/pickup_collisions.h"

#include "games/runner/collectible.h"
#include "games/runner/currency_controller.h"
#include "games/runner/dino_power_up.h"
#include "games/runner/power_up_controller.h"

namespace ca::zepho::runner {

void CurrencyCollision::Awake() {
  // Only empty references are searched for, so ones assigned beforehand are kept.
  if (!_currency) _currency = GetComponentInParent<Currency>(true);
  if (!_controller) _controller = engine::GameObject::FindObjectOfType<CurrencyController>(true);
  if (!_dinoPowerUp) _dinoPowerUp = engine::GameObject::FindObjectOfType<DinoPowerUp>(true);
}

void CurrencyCollision::OnEnable() {
  ObjectCollision::OnEnable();
  // Enabling the component again makes the same token collectable again.
  _taken = false;
}

void CurrencyCollision::OnCollision() {
  // The token stays laid after it is taken, so a second contact (the magnet pulling it
  // through the rider again) must not count it twice.
  if (_taken) return;
  _taken = true;
  if (auto* c = _controller.get()) c->Collect();
  auto* dino = _dinoPowerUp.get();
  auto* particle = (dino && dino->PowerActivated()) ? _takenParticleDino.get() : _takenParticlePlayer.get();
  if (particle) particle->Play();
  Disable();
}

// Leaves the taken flag alone, so a direct call hides the token without counting it. The token's
// own model is preferred, with this component's model as the fallback.
void CurrencyCollision::Disable() {
  auto* token = _currency.get();
  if (token) token->SetAttracted(false);
  engine::GameObject* model = token && token->_model ? token->_model.get() : _model.get();
  if (model) model->SetActive(false);
}

void CurrencyCollision::GoToPlayer() {
  if (auto* token = _currency.get()) token->SetAttracted(true);
}

void DinoPowerUpCollision::Awake() { _dinoPowerUp = engine::GameObject::FindObjectOfType<DinoPowerUp>(true); }

void DinoPowerUpCollision::OnTriggerEnter(engine::physics::Collider* other) {
  ObjectCollision::OnTriggerEnter(other);
  if (auto* d = _dinoPowerUp.get()) d->Complete();
  gameObject()->SetActive(false);
}

void DoubleTokenCollision::OnTriggerEnter(engine::physics::Collider* other) {
  ObjectCollision::OnTriggerEnter(other);
  if (auto* powers = PowerUpController::_instance()) powers->ToggleDoubleCurrency();
  gameObject()->SetActive(false);
}

void MagnetCollision::OnTriggerEnter(engine::physics::Collider* other) {
  ObjectCollision::OnTriggerEnter(other);
  if (auto* powers = PowerUpController::_instance()) powers->ToggleMagnet();
  gameObject()->SetActive(false);
}

}  // namespace ca::zepho::runner
