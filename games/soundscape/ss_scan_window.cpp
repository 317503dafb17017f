/*
 * Opens the game window with false as its parameter and resets the menu HUD, if there is one, once
 * opened.
 */
#include "games/soundscape/ss_scan_window.h"

#include "framework/ui/ui.h"
#include "screens/menu/menu_hud.h"

namespace ca::zepho {

void SSScanWindow::SetupGame() {
  ui::UI::Open(_gameWindow, std::any(false), [] {
    if (auto* hud = ui::UI::GetWindow<ui::MenuHUD>()) hud->SetDefault();
  });
}

}  // namespace ca::zepho
