#include "scan/scan_window_game.h"

#include "framework/ui/ui.h"

namespace ca::zepho {

ui::WindowHandlePtr ScanWindowGame::BackButton() {
  engine::Ref<ScanWindowGame> self(this);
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

}  // namespace ca::zepho
