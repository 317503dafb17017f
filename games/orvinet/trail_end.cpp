#include "games/orvinet/trail_end.h"

#include "core/catalogue/dinosaur.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/selection/dino_selection.h"

#include <algorithm>

namespace ca::zepho::orvinet {

UnlockedOrvinetDino::Trophy GameManager::GradeTrophy(float ratio) {
  if (ratio > HIGH_RANGE) return UnlockedOrvinetDino::Trophy::Gold;
  if (ratio > LOW_RANGE) return UnlockedOrvinetDino::Trophy::Silver;
  return UnlockedOrvinetDino::Trophy::Bronze;
}

void GameManager::End(bool win) {
  if (win) {
    auto* energy = GetComponent<EnergyController>();
    if (!energy) energy = engine::GameObject::FindObjectOfType<EnergyController>(true);
    _newTrophy = GradeTrophy(energy ? energy->_energyRatio() : 0.f);
    auto* dino = dynamic_cast<DinosaurOrvinet*>(DinoSelection::_current());
    if (dino && static_cast<int>(_newTrophy) > static_cast<int>(DinosaurDatabase::GetOrvinetTrophy(dino)))
      DinosaurDatabase::SetOrvinetTrophy(dino, _newTrophy);
  }
  SetPause(true, false, false);
  _playing = false;
  MarkEnded(win);
  _onEnd.Invoke(win);
}

engine::Event<>& EndTrailDinosaur::OnTrailEndReached() {
  static engine::Event<> event;
  return event;
}

void EndTrailDinosaur::Win() {
  _endReached = true;
  OnTrailEndReached().Invoke();
}

}  // namespace ca::zepho::orvinet
