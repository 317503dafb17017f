#pragma once
// A header button (Settings, Wishlist): its page lies over the current section, drawn as
// current without becoming the saved section. The dinosaur on screen falls silent and
// the menu music plays while it is open.
#include "screens/menu/hud_btn.h"

namespace ca::zepho::ui {

class HUDHeaderBtn : public HUDBtn {
 public:
  engine::Routine OnClickRoutine() override;
  void CallInMain() override;
  bool UseBackground() const override { return true; }
};

}  // namespace ca::zepho::ui
