/*
 * Takes the player from a shortcut button into a game. The base downloads the game's content,
 * opens a loading window and loads the scene. The dinosaur card's version shows the instructions
 * before the download and ends at a setup window instead of a scene. Both share DownloadThenLoad
 * and StartLoading, which reach the right ending through the virtual OpenGameLoading.
 */
#include "screens/cards/game_shortcut.h"

#include "core/analytics/analytics.h"
#include "core/audio/audio.h"
#include "framework/mobile/device_orientation.h"
#include "framework/ui/kuvo_ui_content.h"
#include "framework/ui/ui.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/ui/button.h"
#include "scan/paddock/dinosaur_audio_events.h"
#include "screens/cards/card_flow.h"
#include "screens/games/game_launch.h"
#include "screens/games/game_windows.h"
#include "screens/menu/menu_hud.h"
#include "screens/windows/instructions_window.h"

namespace ca::zepho {

using engine::operator co_await;
using ui::UI;

void GameShortcut::DownloadThenLoad() {
  // Held weakly: if the shortcut goes during the download, the finished download starts nothing.
  engine::Ref<GameShortcut> self(this);
  card_flow::DownloadLabel(_label, [self] {
    if (auto* s = self.get()) s->StartLoading();
  });
}

void GameShortcut::StartLoading() {
  // On the menu shell when there is one: the game's windows and scene replace the card.
  engine::Behaviour* host = UI::GetWindow<ui::MenuHUD>();
  // Without a menu shell the shortcut runs the routine itself, so the routine then depends on the
  // shortcut staying.
  if (!host) host = this;
  host->StartCoroutine(OpenGameLoading());
}

void GameShortcut::OpenGame() { DownloadThenLoad(); }

void GameShortcut::OnDownloadCompleted() { StartLoading(); }

engine::Routine GameShortcut::OpenGameLoading() {
  // The routine may outlive the shortcut: nothing of it is read after the first wait.
  ui::WindowReference loading = _loadingWindow;
  engine::content::AssetReference scene = _scene;
  engine::Application::SetBackgroundLoadingPriority(engine::ThreadPriority::High);
  co_await card_flow::OpenAndWait(&loading);
  auto op = GameWindows::LoadScene(scene);
  while (op.keepWaiting()) co_await engine::NextFrame();
}

void GameShortcutDinoCard::Start() {
  if (auto* button = GetComponentInChildren<engine::ui::Button>(true))
    button->onClick().AddScoped(this, [this] { OpenGame(); });
}

void GameShortcutDinoCard::OpenGame() {
  engine::Ref<GameShortcutDinoCard> self(this);
  card_flow::OpenInstructions(_instructionsData, [self] {
    if (auto* s = self.get()) s->DownloadThenLoad();
  });
}

// Copies both window references before the first wait, like the base, and blocks the menu at once
// so that it takes no input while the windows change.
engine::Routine GameShortcutDinoCard::OpenGameLoading() {
  ui::WindowReference loading = _loadingWindow;
  ui::WindowReference setup = _window;
  ui::MenuHUD::Block();
  Audio::PlayMenuTheme();
  if (auto* sounds = engine::GameObject::FindObjectOfType<DinosaurAudioEvents>()) sounds->_mute = true;
  engine::Application::SetBackgroundLoadingPriority(engine::ThreadPriority::High);
  Analytics::_gameStr = "new";
  co_await card_flow::OpenAndWait(&loading);

  // The turn to landscape and the instant closing of the instructions come after the loading
  // window has opened and before the setup window does.
  mobile::DeviceOrientation::Lock(mobile::Orientation::Landscape, false);
  if (auto* instructions = UI::GetWindow<ui::InstructionsWindow>()) UI::CloseInstant(instructions);
  co_await card_flow::OpenAndWait(&setup);

  game_launch::MarkGamesSection();
}

}  // namespace ca::zepho
