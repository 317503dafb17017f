#include "games/runner/dino_power_up.h"

#include "games/runner/game_manager.h"
#include "platform/engine/engine.h"

namespace ca::zepho::runner {

void DinoPowerUp::Init() {
  _chargeTime = GameManager::CurrentState() == GameState::Tutorial ? _tutoTime : _dinoCooldown;
}

void DinoPowerUp::Update() {
  PowerUp::Update();
  if (GameManager::IsPaused()) return;
  if (_powerActivated) _dinoRageTime -= engine::Time::deltaTime();
  if (_charge > _chargeTime || _powerReady) {
    Complete();
  } else {
    _charge += engine::Time::deltaTime();
  }
}

void DinoPowerUp::Complete() {
  if (_powerReady) return;
  _powerActivated = true;
  _powerReady = true;
  _onDinoPowerReady.Invoke();
  _chargeTime = _dinoCooldown;
  _charge = _dinoCooldown;
}

void DinoPowerUp::Activate() {
  _currentTime = 0;
  _dinoRageTime = _duration;
  OnDinoPowerUp(true);
  _active = true;
}

void DinoPowerUp::Stop() {
  _powerActivated = false;
  PowerUp::Stop();
  OnDinoPowerUp(false);
}

// The rampage view's intro and outro are left out here: the swap happens at once.
void DinoPowerUp::OnDinoPowerUp(bool active) {
  _onDinoPowerUpClicked.Invoke(active);
  _onDinoPowerUpActivated.Invoke(active);
  if (!active) {
    _charge = 0;
    _powerReady = false;
    _onDinoPowerUpOver.Invoke();
  }
}

}  // namespace ca::zepho::runner
