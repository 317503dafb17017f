/*
 * Counts down the time that Init picks from the game state, and runs the stored action from
 * Update.
 */
#include "games/runner/timer.h"

#include <utility>

#include "games/runner/dino_power_up.h"
#include "games/runner/game_manager.h"
#include "platform/engine/engine.h"

namespace ca::zepho::runner {

void Timer::Awake() {
  if (!_dinoPower) _dinoPower = engine::GameObject::FindObjectOfType<DinoPowerUp>(true);
  engine::Ref<Timer> self(this);
  if (auto* d = _dinoPower.get())
    d->_onDinoPowerUpActivated.AddScoped(this, [self](bool on) { self->_dinoActive = on; });
}

void Timer::Init(std::function<void()> callback) {
  _callback = std::move(callback);
  switch (GameManager::CurrentState()) {
    case GameState::Easy: {
      _timeLeft = _timeEasy;
      engine::Ref<Timer> self(this);
      // Wraps the caller's action, which may be empty, so that the phase changes even without one.
      // The old action is moved into the wrapper before the wrapper takes its place.
      _callback = [first = std::move(_callback), self] {
        if (first) first();
        if (auto* gm = GameManager::_instance()) gm->ChangeState();
        if (auto* t = self.get()) t->gameObject()->SetActive(false);
      };
      break;
    }
    case GameState::Tutorial:
      _timeLeft = _timerTutorial;
      break;
    case GameState::Normal:
      break;
  }
}

void Timer::Update() {
  if (GameManager::IsPaused() || _dinoActive) return;
  if (_timeLeft < 0) return;
  _timeLeft -= engine::Time::deltaTime();
  if (_timeLeft < 0 && _callback) {
    // Emptying the slot first makes the action run once and lets it call Init without its new
    // action being lost.
    auto run = std::exchange(_callback, {});
    run();
  }
}

}  // namespace ca::zepho::runner
