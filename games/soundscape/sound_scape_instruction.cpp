/*
 * Runs the instruction pages and the way back to the menu. Init picks the starting page,
 * Navigation and Skip move between pages and keep the arrows in step, and BackButton hands the
 * exit to a routine that runs on the UI manager.
 */
#include "games/soundscape/sound_scape_instruction.h"

#include <algorithm>

#include "framework/mobile/device_orientation.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "screens/games/game_windows.h"

namespace ca::zepho {

using engine::operator co_await;

// The lower bound keeps the index at 0 when there are no pages.
int SoundScapeInstruction::LastPage() const { return std::max(0, static_cast<int>(_groups.size()) - 1); }

void SoundScapeInstruction::ShowArrows(bool shown) {
  if (auto* b = _button.get()) b->SetActive(shown);
  if (auto* f = _forwardArrow.get()) f->SetActive(shown);
}

void SoundScapeInstruction::Init(const std::any& parameter) {
  mobile::DeviceOrientation::Lock(mobile::Orientation::Landscape, false);
  // The pointer form of any_cast gives null for a parameter that is not a bool, which then counts
  // as coming from the menus.
  const bool* flag = std::any_cast<bool>(&parameter);
  bool fromGame = flag && *flag;
  _index = fromGame ? LastPage() : 0;
  GameInstructionWindowBase::Init(parameter);
  ShowArrows(!fromGame);
  if (auto* hud = ui::UI::GetWindow<ui::MenuHUD>()) {
    _menuHUD = hud;
    hud->Hide();
  }
  ui::UI::Close(ui::WindowLayers::Loading);
}

void SoundScapeInstruction::Navigation(int index) {
  GameInstructionWindowBase::Navigation(index);
  // With three pages the arrows show on pages 0 and 1 and hide on page 2.
  ShowArrows(_index < LastPage());
}

void SoundScapeInstruction::Skip() {
  if (auto* page = Group(_index)) page->Hide({}, _fadeDuration);
  _index = LastPage();
  if (auto* page = Group(_index)) page->Show({}, _fadeDuration);
  if (auto* arrow = _backArrow.get()) arrow->SetActive(true);
  OnInstructionClosed();
}

void SoundScapeInstruction::OnInstructionClosed() { ShowArrows(false); }

ui::WindowHandlePtr SoundScapeInstruction::BackButton() {
  // The routine outlives this window: the main scene load replaces it.
  if (auto* manager = ui::UI::Instance()) manager->StartCoroutine(BackRoutine());
  return nullptr;
}

engine::Routine SoundScapeInstruction::BackRoutine() {
  // The members are copied into the routine's own frame before the first wait, because the window
  // may be gone when it resumes.
  engine::Ref<ui::MenuHUD> hudRef = _menuHUD;
  engine::content::AssetReference mainScene = _mainSceneRef;
  auto loading = ui::UI::Open(_loading);
  co_await loading;
  mobile::DeviceOrientation::Lock(mobile::Orientation::Portrait, false);
  // With the menu shell still alive it is enough to show it on its games tab; otherwise the main
  // scene is loaded.
  if (auto* hud = hudRef.get()) {
    hud->Show();
    hud->ClickBtn(ui::MenuHUD::HUDButton::Games);
    co_return;
  }
  auto scene = GameWindows::LoadScene(mainScene);
  while (scene.keepWaiting()) co_await engine::NextFrame();
}

}  // namespace ca::zepho
