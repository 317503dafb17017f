/*
 * Blocks swipes for a short time after a crash: OnCrash starts a countdown, Update runs it down
 * and CanSwipe reads the result.
 */
#include "games/runner/input_controller.h"

#include "games/runner/game_manager.h"
#include "games/runner/life_controller.h"
#include "platform/engine/engine.h"

namespace ca::zepho::runner {

void InputController::Start() {
  engine::Ref<InputController> self(this);
  if (auto* lives = _lifeController.get())
    lives->_onCrash.AddScoped(this, [self](int life, bool isDino) { self->OnCrash(life, isDino); });
  _allowed = true;
}

bool InputController::CanSwipe() {
  return !GameManager::IsPaused() && GameManager::CurrentState() != GameState::Tutorial && _allowed;
}

void InputController::OnCrash(int life, bool /*isDino*/) {
  if (life <= 0) return;
  _allowed = false;
  // Another crash during the block restarts the full time.
  _timeLeft = _noInputDuration;
}

void InputController::Update() {
  // The countdown stands still while paused or in the tutorial phase, so the block lasts its full
  // length in play.
  if (GameManager::IsPaused() || GameManager::CurrentState() == GameState::Tutorial) return;
  if (_timeLeft > 0) _timeLeft -= engine::Time::deltaTime();
  if (_timeLeft <= 0) _allowed = true;
}

}  // namespace ca::zepho::runner
