#include "games/orvinet/trail_end.h"

#include <algorithm>

namespace ca::zepho::orvinet {

engine::Event<>& EndTrailDinosaur::OnTrailEndReached() {
  static engine::Event<> event;
  return event;
}

void EndTrailDinosaur::Win() {
  _endReached = true;
  OnTrailEndReached().Invoke();
}

void EnergyController::AdjustEnergy(float delta) {
  _energy = std::clamp(_energy + delta, 0.f, _maximum);
  _energyChanged.Invoke(_maximum > 0 ? _energy / _maximum : 0.f);
  if (_energy <= 0.f && enabled()) {
    if (auto* manager = GameManager::Instance()) manager->End(false);
    SetEnabled(false);
  }
}

}  // namespace ca::zepho::orvinet
