/*
 * Handles leaving a game's scan window and hiding its controls.
 */
#include "scan/scan_window_game.h"

#include <any>

#include "framework/ui/ui.h"

namespace ca::zepho {

ui::WindowHandlePtr ScanWindowGame::BackButton() {
  engine::Ref<ScanWindowGame> self(this);
  // `SetupGame` runs from the loading window's callback, by which time this window may be gone,
  // hence the `Ref`.
  ui::UI::Open(_loading, {}, [self] {
    if (auto* w = self.get()) w->SetupGame();
  });
  return nullptr;
}

void ScanWindowGame::HideButton() {
  for (auto& button : _buttons)
    if (auto* b = button.get()) b->SetActive(false);
  DisableVumarkTargetImage();
}

void ScanWindowSetup::SetupGame() { ui::UI::Open(_gameWindow, std::any(false)); }

}  // namespace ca::zepho
