/*
 * The first tap sets _clicked, blocks the menu shell and passes on the browse list before the
 * paddock opens; further taps are dropped while the flag stands.
 */
#include "screens/collection/collection_base.h"

#include "core/selection/dino_selection.h"
#include "core/selection/paddock_opening.h"
#include "screens/menu/menu_hud.h"

namespace ca::zepho::ui {

bool CollectionBase::BeginClick() {
  if (_clicked) return false;
  _clicked = true;
  MenuHUD::Block();
  if (auto* selection = DinoSelection::Instance()) selection->SetDinoList(_filteredDinos);
  return true;
}

void CollectionBase::OnClick(DinosaurBase* dino) {
  if (!BeginClick()) return;
  PaddockOpening::OpenPaddock(dino, false);
}

}  // namespace ca::zepho::ui
