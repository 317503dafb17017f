#pragma once
// The soundscape game's instruction window, in landscape: pages of instructions whose last
// page holds the theme choices. Coming from the menus it starts on the first page with the
// forward arrow; coming back from a theme it shows the theme choices at once. The menu
// shell is hidden while the game runs; back leaves the game for the menu.
#include <any>

#include "framework/ui/window_reference.h"
#include "platform/content/addressables.h"
#include "platform/engine/routine.h"
#include "screens/games/game_instruction_window_base.h"
#include "screens/menu/menu_hud.h"

namespace ca::zepho {

class SoundScapeInstruction : public GameInstructionWindowBase {
 public:
  // `parameter`: true when coming back from a theme.
  void Init(const std::any& parameter) override;
  void Navigation(int index) override;
  void Skip() override;
  void OnInstructionClosed() override;
  ui::WindowHandlePtr BackButton() override;
  bool DeclaresBackButton() const override { return true; }
  engine::Routine BackRoutine();

  // Template settings.
  ui::WindowReference _loading;
  engine::Ref<engine::GameObject> _forwardArrow;
  engine::Ref<engine::GameObject> _button;
  engine::content::AssetReference _mainSceneRef;

  engine::Ref<ui::MenuHUD> _menuHUD;

 private:
  int LastPage() const;
  void ShowArrows(bool shown);
};

}  // namespace ca::zepho
