/*
 * Grants one pick-up at a time: Update counts down and sets the permission, and CanSpawn spends it
 * and starts the next wait. The countdown stands still during the rampage and the tutorial.
 */
#include "games/runner/powerup_spawn_timer.h"

#include "games/runner/dino_power_up.h"
#include "games/runner/game_manager.h"
#include "games/runner/player_controller.h"
#include "platform/engine/engine.h"

namespace ca::zepho::runner {

void PowerupSpawnTimer::Init() {
  // The flag keeps a repeated Init from adding the handler twice.
  if (auto* d = _dinoPowerUp.get(); d && !_subscribed) {
    engine::Ref<PowerupSpawnTimer> self(this);
    d->_onDinoPowerUpActivated.AddScoped(this, [self](bool active) { self->_dinoPowerActive = active; });
    _subscribed = true;
  }
  _timeLeft = _firstDelay;
  _distanceTarget = _distanceRequired;
}

float PowerupSpawnTimer::RunDistance() const {
  auto* p = _distanceTransform.get();
  return p ? p->_realZ() : 0.f;
}

bool PowerupSpawnTimer::Blocked() const {
  return _dinoPowerActive || GameManager::CurrentState() == GameState::Tutorial;
}

bool PowerupSpawnTimer::CanSpawn() {
  if (!_allowed || Blocked()) return false;
  _allowed = false;
  _timeLeft = _delayBeforeSpawn;
  // With the defaults, a grant at distance 450 sets the next target to 750, or 20 seconds of
  // counted time if that runs out sooner.
  _distanceTarget = RunDistance() + _distanceRequired;
  return true;
}

void PowerupSpawnTimer::Update() {
  if (GameManager::IsPaused() || _allowed || Blocked()) return;
  if (_timeLeft >= 0) {
    _timeLeft -= engine::Time::deltaTime();
    _allowed = RunDistance() >= _distanceTarget;
  } else {
    _allowed = true;
  }
}

}  // namespace ca::zepho::runner
