#include "games/runner/power_up.h"

#include "games/runner/dino_power_up.h"
#include "games/runner/game_manager.h"
#include "platform/engine/engine.h"

namespace ca::zepho::runner {

void PowerUp::Activate() {
  if (auto* e = _effect.get()) e->Play();
  _currentTime = 0;
}

void PowerUp::Update() {
  if (!_active || GameManager::IsPaused()) return;
  if (_currentTime <= _duration) {
    _currentTime += engine::Time::deltaTime();
    OnPowerupActive();
  } else {
    Stop();
  }
}

void PowerUp::Stop() {
  if (auto* e = _effect.get()) e->Stop();
  _active = false;
}

void PowerUp::StopOnRampage() {
  engine::Ref<PowerUp> self(this);
  if (auto* d = engine::GameObject::FindObjectOfType<DinoPowerUp>(true))
    d->_onDinoPowerUpActivated.AddScoped(this, [self](bool active) { self->OnRampage(active); });
}

void MagnetPowerup::Activate() {
  PowerUp::Activate();
  _active = true;
}

void DoubleCurrencyPowerup::Activate() {
  _onDoublePowerUpActivated.Invoke(true);
  PowerUp::Activate();
  _active = true;
}

void DoubleCurrencyPowerup::Stop() {
  PowerUp::Stop();
  _onDoublePowerUpActivated.Invoke(false);
}

}  // namespace ca::zepho::runner
