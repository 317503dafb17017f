#pragma once
// The soundscape game's scan window: after a scan it opens the game's instruction window
// from its first page and turns the main scene to its default view.
#include "scan/scan_window_game.h"

namespace ca::zepho {

class SSScanWindow : public ScanWindowGame {
 public:
  void SetupGame() override;
};

}  // namespace ca::zepho
