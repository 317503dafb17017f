/*
 * Opens a mini-game's picker and instructions behind the loading window, hides the one that is not
 * wanted first, then lifts the loading layer. Both windows report back through callbacks passed as
 * their parameter, which lead to OnDinoSelected or swap the instructions for the picker.
 */
#include "screens/games/games_setup_base.h"

#include <functional>

#include "core/selection/dino_selection.h"
#include "framework/mobile/device_orientation.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "screens/games/game_launch.h"
#include "screens/games/game_windows.h"
#include "screens/menu/menu_hud.h"

namespace ca::zepho {

using engine::operator co_await;
using ui::UI;
using ui::WindowLayers;

void GamesSetupBase::Init(const std::any& parameter) {
  auto* flag = std::any_cast<bool>(&parameter);
  // Only a bool false sets this; true, no parameter or another type leaves the instructions first.
  _pickerFirst = flag && !*flag;
  StartCoroutine(OpeningRoutine());
}

engine::Routine GamesSetupBase::OpeningRoutine() {
  game_launch::MarkGamesSection();
  UI::CloseInstant(WindowLayers::HUD);
  mobile::DeviceOrientation::Lock(mobile::Orientation::Landscape, false);

  engine::Ref<GamesSetupBase> self(this);
  std::function<void(DinosaurBase*)> onDinoSelected = [self](DinosaurBase* dino) {
    if (auto* s = self.get()) s->OnDinoSelected(dino);
  };
  auto picker = UI::Open(_dinoSelection, std::any(onDinoSelected), {}, true, false);
  co_await picker;
  std::function<void()> onInstructionsClosed = [self] {
    if (auto* s = self.get()) s->OnInstructionsClosed();
  };
  auto instructions = UI::Open(_instructions, std::any(onInstructionsClosed), {}, true, false);
  co_await instructions;
  co_await engine::NextFrame();

  // Both windows are open by now, so the unwanted one is hidden: the instructions on Middleground
  // when the picker comes first, otherwise the picker on Foreground. The loading layer closes
  // last, keeping the swap out of sight.
  if (auto* hidden = UI::GetWindow(_pickerFirst ? WindowLayers::Middleground : WindowLayers::Foreground))
    hidden->Hide(0);
  UI::Close(WindowLayers::Loading);
}

void GamesSetupBase::OnInstructionsClosed() {
  if (DinosaurBase* current = DinoSelection::_current()) {
    OnDinoSelected(current);
    return;
  }
  if (auto* w = UI::GetWindow(WindowLayers::Middleground)) w->Hide();
  if (auto* w = UI::GetWindow(WindowLayers::Foreground)) w->Show();
}

ui::WindowHandlePtr GamesSetupBase::BackButton() {
  if (!_canInput) return nullptr;
  // The menu change waits for the loading window, so further presses can arrive before this window
  // closes; they stop at the check above.
  _canInput = false;
  // Its instructions go with it: no window of the game stays behind the menu.
  GameWindows::BackToMenu(this, _loading, _mainSceneRef, true);
  return nullptr;
}

}  // namespace ca::zepho
