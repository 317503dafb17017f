/*
 * Holds the shared steps for starting a mini-game: download its content, open the loading window,
 * turn to landscape, or load the runner scene. The menu HUD is blocked when a download begins and
 * stays blocked while the next routine starts. Failure paths here unblock it, so a routine passed
 * to DownloadGame has to deal with the block itself.
 */
#include "screens/games/game_launch.h"

#include "content/assets_controller.h"
#include "core/analytics/analytics.h"
#include "framework/mobile/device_orientation.h"
#include "framework/ui/ui.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "core/progress/game_progress.h"
#include "screens/games/game_windows.h"
#include "screens/menu/hud_btn.h"
#include "screens/menu/menu_hud.h"

namespace ca::zepho::game_launch {

using engine::operator co_await;

void DownloadGame(engine::Behaviour& host, const engine::content::AssetLabelReference& gameLabel,
                  std::function<engine::Routine()> next) {
  ui::MenuHUD::Block();
  auto* controller = engine::GameObject::FindObjectOfType<assets::AssetsController>();
  if (!controller) {
    engine::Debug::LogError("No download controller in the scene for the game '" + gameLabel.labelString() + "'");
    ui::MenuHUD::UnBlock();
    return;
  }
  // The download can outlast the host, so the callback holds a reference. If the host is gone,
  // nothing can run the next routine and the HUD is unblocked instead.
  engine::Ref<engine::Behaviour> self(&host);
  controller->DownloadLabel(
      gameLabel,
      [self, next](const engine::content::AssetLabelReference&) {
        if (auto* me = self.get())
          me->StartCoroutine(next());
        else
          ui::MenuHUD::UnBlock();
      },
      [] { ui::MenuHUD::UnBlock(); }, false);
}

engine::Routine OpenLoading(ui::WindowReference loading) {
  engine::Application::SetBackgroundLoadingPriority(engine::ThreadPriority::High);
  Analytics::_gameStr = NEW_GAME;
  auto opened = ui::UI::Open(loading, {}, {}, true, false);
  co_await opened;
}

engine::Routine OpenLoadingInLandscape(ui::WindowReference loading) {
  // Waiting here means that the orientation is locked only after the wait for the loading window
  // has ended.
  co_await OpenLoading(std::move(loading));
  mobile::DeviceOrientation::Lock(mobile::Orientation::Landscape, false);
}

void MarkGamesSection() {
  auto* hud = ui::UI::GetWindow<ui::MenuHUD>();
  if (!hud) return;
  if (ui::HUDBtn* games = hud->Button(ui::MenuHUD::HUDButton::Games)) hud->SetNewCurrentToggleButton(games, false);
}

engine::Routine OpenRunner(ui::WindowReference loading, engine::content::AssetReference tuto,
                           engine::content::AssetReference scrollmap, bool* loaded) {
  // The flag is cleared first, so a caller reads false until the scene has loaded. It is written
  // again after suspensions, so it must outlive the coroutine.
  if (loaded) *loaded = false;
  engine::Application::SetBackgroundLoadingPriority(engine::ThreadPriority::High);
  Analytics::_gameStr = NEW_GAME;
  ui::WindowHandlePtr opened = ui::UI::Open(loading, {}, {}, true, false);
  co_await opened;
  auto* hud = ui::UI::GetWindow<ui::MenuHUD>();
  // Read this before MarkGamesSection changes the toggled button, or the failure path would have
  // no earlier button to restore.
  engine::Ref<ui::HUDBtn> before(hud ? hud->CurrentToggledButton() : nullptr);
  MarkGamesSection();
  auto op = GameWindows::LoadScene(GameProgress::_IsRunnerTutorialDone() ? scrollmap : tuto);
  while (op.keepWaiting()) co_await engine::NextFrame();
  if (op.Status() == engine::content::AsyncOperationStatus::Succeeded) {
    if (loaded) *loaded = true;
    // On success the loading window stays open and the loading priority stays high; neither is
    // reset here.
    co_return;
  }
  engine::Debug::LogError("The runner game did not load: " + op.OperationException());
  // From here the start is undone: priority lowered, loading window closed, earlier button toggled
  // and HUD unblocked, so the menu can be used again.
  engine::Application::SetBackgroundLoadingPriority(engine::ThreadPriority::BelowNormal);
  if (opened)
    if (ui::Window* w = opened->_window()) ui::UI::Close(w);
  // The button the user was on is toggled again.
  if (auto* shell = ui::UI::GetWindow<ui::MenuHUD>())
    if (ui::HUDBtn* button = before.get()) shell->SetNewCurrentToggleButton(button, false);
  ui::MenuHUD::UnBlock();
}

}  // namespace ca::zepho::game_launch
