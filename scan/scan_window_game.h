#pragma once
// The scan window inside a mini-game: the target frame and the game's buttons over the
// camera picture. Its back action goes through the loading window to the game's own
// set-up, which each game names.
#include <vector>

#include "framework/ui/window_reference.h"
#include "scan/scan_window.h"

namespace ca::zepho {

class ScanWindowGame : public ScanWindow {
 public:
  std::vector<engine::Ref<engine::GameObject>> _buttons;
  // The game's window (for the games' own windows).
  ui::WindowReference _gameWindow;
  ui::WindowReference _loading;

  // Opens the loading window and, once it is on show, the game's set-up; gives no handle.
  ui::WindowHandlePtr BackButton() override;
  bool DeclaresBackButton() const override { return true; }
  virtual void SetupGame() = 0;

  // Hides the buttons and fades the target frame out.
  void HideButton();
};

// The scan window of a game with a set-up window and a dinosaur picker (the care and the
// Orvinet games): its back goes to the set-up, the picker first.
class ScanWindowSetup : public ScanWindowGame {
 public:
  void SetupGame() override;
};

}  // namespace ca::zepho
