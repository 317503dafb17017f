#pragma once
// The base of the pages the menu shell's header buttons open (settings, wishlist): they lie
// over the section the player was in without becoming the saved section, and closing one
// returns to that section, undoing what the header button did (the dinosaur silenced, the
// card hidden, the background window opened).
#include "framework/ui/window.h"

namespace ca::zepho {

class TopHUDWindow : public ui::Window {
 public:
  // Closes the page and returns to the saved section; gives no handle.
  ui::WindowHandlePtr BackButton() override;
  bool DeclaresBackButton() const override { return true; }

  void CloseCustom();
};

}  // namespace ca::zepho
