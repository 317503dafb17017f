#include "games/runner/life_controller.h"

#include "games/runner/dino_power_up.h"
#include "games/runner/game_manager.h"

namespace ca::zepho::runner {

void LifeController::Awake() {
  engine::Ref<LifeController> self(this);
  if (auto* d = engine::GameObject::FindObjectOfType<DinoPowerUp>(true))
    d->_onDinoPowerUpActivated.AddScoped(this, [self](bool active) { self->_rampage = active; });
}

void LifeController::Crash(bool dinoHit) {
  if (_rampage) return;
  _onCrash.Invoke(_currentLives, dinoHit);
  if (_inGrace || GameManager::CurrentState() == GameState::Tutorial) return;
  // The rider still moves through the end-of-run slow-down; once the run has ended no
  // contact may end it a second time.
  if (_gameEndRaised) return;
  _onLifeLost.Invoke(_currentLives);
  StartCoroutine(DelayBeforeNextCrash());
  _currentLives -= 1;
  GameManager* gm = GameManager::_instance();
  if ((gm && gm->_debug) || _currentLives > 0) return;
  _gameEndRaised = true;
  if (gm) gm->_onGameEnd.Invoke();
}

engine::Routine LifeController::DelayBeforeNextCrash() {
  _inGrace = true;
  co_await engine::WaitForSecondsRealtime(_delayBeforeCrash);
  _inGrace = false;
}

}  // namespace ca::zepho::runner
