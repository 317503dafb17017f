#pragma once
// The scan view inside a mini-game's set-up, opened from the picker's scan button in place of
// the set-up: the scan window (target frame and back button over the AR camera) carries the
// game's scan controller. A toy's marker opens the toy's game, a dinosaur's marker unlocks the
// dinosaur; back goes through the game's loading window to its set-up, picker first.
#include <any>

#include "framework/ui/window_reference.h"
#include "scan/scan_window_game.h"
#include "screens/screen_addresses.h"

namespace ca::zepho {

class ScanGame;

class GameScanWindow : public ScanWindowGame {
 public:
  // Which game the view scans for: its loading and set-up windows.
  struct Game {
    ui::WindowReference loading;
    ui::WindowReference setup;
  };
  static constexpr ui::ScreenAddress ADDRESS{"window:GameScan", "a017e685a29157a83e7c35b8b9dfba53"};
  static void RegisterTemplate();

  // The parameter is a Game; without one the window closes.
  void Init(const std::any& parameter) override;
  void SetupGame() override;

  engine::Ref<ScanGame> _scanGame;
};

}  // namespace ca::zepho
