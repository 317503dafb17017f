#pragma once
// The card of an Orvinet dinosaur: the current lines' card with the two game shortcuts and
// the dinosaur's game results (its Orvinet trophy and its nurturing badge marks).
#include <string>
#include <vector>

#include "core/catalogue/unlock_records.h"
#include "platform/ui/image.h"
#include "screens/cards/dino_window_updated.h"

namespace ca::zepho {

class DinosaurOrvinet;

class DinoWindowOrvinet : public DinoWindowUpdated {
 public:
  void UpdateVisual() override;
  void SetOrvinetTrophy(bool show, UnlockedOrvinetDino::Trophy trophy);
  void SetBadge(const DinosaurOrvinet* dino);

  engine::Ref<engine::GameObject> _orvinetShortcut;
  engine::Ref<engine::ui::Image> _orvinetTrophyImage;
  // Bronze, Silver, Gold.
  std::vector<std::string> _orvinetTrophies;
  engine::Ref<engine::GameObject> _nurturingShortcut;
  std::vector<engine::Ref<engine::GameObject>> _nurturingBadges;
};

}  // namespace ca::zepho
