#pragma once
// The soundscape game's quit popup, opened by the game window's "Quit" button: its back
// (the back key and "Yes") ends the game window's visit and goes behind the loading window
// to the game's instruction window with the menu music; "No" closes the popup.
#include "framework/ui/window_reference.h"
#include "games/soundscape/ss_popup.h"
#include "platform/engine/routine.h"

namespace ca::zepho {

class SSQuit : public SSPopup {
 public:
  void Init(const std::any& parameter) override;
  ui::WindowHandlePtr BackButton() override;
  bool DeclaresBackButton() const override { return true; }
  engine::Routine BackRoutine();

  // Template settings.
  ui::WindowReference _loading;
  ui::WindowReference _instructions;
};

}  // namespace ca::zepho
