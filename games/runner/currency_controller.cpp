/*
 * Adds up the run's tokens, with the rate switched by the double-tokens power's event.
 */
#include "games/runner/currency_controller.h"

#include "games/runner/power_up.h"

namespace ca::zepho::runner {

void CurrencyController::Awake() {
  engine::Ref<CurrencyController> self(this);
  if (auto* d = GetComponentInChildren<DoubleCurrencyPowerup>(true))
    d->_onDoublePowerUpActivated.AddScoped(this, [self](bool active) { self->SetMultiplier(active); });
}

void CurrencyController::Collect() {
  // The total changes before the event, so listeners read the new count.
  _points += _multiplierActive ? 2 : 1;
  _onCurrencyAdded.Invoke();
}

}  // namespace ca::zepho::runner
