/*
 * Adds the game side to the card the base class fills: which of the two game shortcuts show, the
 * trophy picture and the badge marks. UpdateVisual works these out from the current selection and
 * the stored game results, then hands them to SetOrvinetTrophy and SetBadge. An unset reference is
 * skipped, so a template may leave parts out.
 */
#include "screens/cards/dino_window_orvinet.h"

#include <algorithm>

#include "core/catalogue/dinosaur.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/selection/dino_selection.h"
#include "core/weekly/mission_of_the_week.h"
#include "platform/engine/log.h"

namespace ca::zepho {

void DinoWindowOrvinet::UpdateVisual() {
  DinoWindowUpdated::UpdateVisual();
  auto* dino = dynamic_cast<DinosaurOrvinet*>(DinoSelection::_current());
  if (!dino) {
    engine::Debug::LogError("The Orvinet card was opened for a dinosaur of another series");
    return;
  }
  UnlockedOrvinetDino::Trophy trophy = DinosaurDatabase::GetOrvinetTrophy(dino);
  const auto& mission = MissionOfTheWeek::Current();
  // Either source makes the dinosaur weekly: the mission list or the selection's own flag. A
  // weekly dinosaur gets both shortcuts, even without a trophy.
  bool weekly = std::find(mission.begin(), mission.end(), dino) != mission.end() || DinoSelection::_isDinoOfTheWeek();
  bool usable = DinoSelection::_isUnlocked();
  if (auto* o = _orvinetShortcut.get()) o->SetActive(weekly || usable);
  // An owned dinosaur reaches the nurturing game once it has an Orvinet trophy.
  if (auto* n = _nurturingShortcut.get()) n->SetActive(weekly || (usable && trophy != UnlockedOrvinetDino::Trophy::None));
  SetOrvinetTrophy(trophy != UnlockedOrvinetDino::Trophy::None, trophy);
  SetBadge(dino);
}

void DinoWindowOrvinet::SetOrvinetTrophy(bool show, UnlockedOrvinetDino::Trophy trophy) {
  if (!show) return;
  auto* image = _orvinetTrophyImage.get();
  if (!image) return;
  // The unlock file is outside input: a value past Gold has no picture.
  int index = static_cast<int>(trophy) - 1;
  if (index < 0 || index >= static_cast<int>(_orvinetTrophies.size())) {
    engine::Debug::LogWarning("No picture for Orvinet trophy " + std::to_string(static_cast<int>(trophy)));
    return;
  }
  image->SetSprite(_orvinetTrophies[index]);
  image->gameObject()->SetActive(true);
}

// The badge value is the number of marks lit from the left: with three marks, a value of 2 turns
// on marks 0 and 1 and turns off mark 2.
void DinoWindowOrvinet::SetBadge(const DinosaurOrvinet* dino) {
  auto badge = static_cast<int>(DinosaurDatabase::GetNurturingBadge(dino));
  if (badge == static_cast<int>(UnlockedOrvinetDino::NurturingBadge::None)) return;
  for (size_t i = 0; i < _nurturingBadges.size(); ++i)
    if (auto* mark = _nurturingBadges[i].get()) mark->SetActive(static_cast<int>(i) < badge);
}

}  // namespace ca::zepho
