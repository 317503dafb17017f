#include "core/selection/paddock_opening.h"

#include <any>

#include "content/assets_controller.h"
#include "core/catalogue/dinosaur.h"
#include "core/catalogue/serie.h"
#include "core/catalogue/toy.h"
#include "core/selection/dino_selection.h"
#include "framework/mobile/device_orientation.h"
#include "framework/ui/kuvo_ui_content.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "platform/content/addressables.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "scan/paddock/paddock_initializer.h"
#include "screens/games/game_launch.h"
#include "screens/menu/menu_hud.h"

namespace ca::zepho {

using engine::operator co_await;

using engine::Application;
using engine::ThreadPriority;
using ui::UI;
using ui::WindowLayers;

void PaddockOpening::OpenPaddock(DinosaurBase* dino, bool fromScan) {
  if (!dino) return;
  Application::SetBackgroundLoadingPriority(ThreadPriority::High);
  engine::Ref<DinosaurBase> target(dino);
  auto start = [target, fromScan] {
    if (DinosaurBase* d = target.get()) DinoSelection::Set(d, OpenPaddockRoutine(d, fromScan));
  };
  const ui::WindowReference* loading = ui::KuvoUIContent::GetBehindHUDLoading();
  if (!loading) {
    // No layer content yet: nothing to show behind, so the opening goes on at once.
    start();
    return;
  }
  UI::Open(*loading, {}, start, true, false);
}

void PaddockOpening::OpenPaddockFromGame(DinosaurBase* dino) {
  if (!dino) return;
  Application::SetBackgroundLoadingPriority(ThreadPriority::High);
  DinoSelection::Set(dino, OpenPaddockRoutine(dino, false));
}

engine::Routine PaddockOpening::OpenPaddockRoutine(DinosaurBase* dino, bool fromScan) {
  engine::Ref<DinosaurBase> target(dino);
  auto scene = engine::content::Addressables::LoadSceneAsync(engine::content::ContentKey(dino->GetPaddockScene()),
                                                             engine::LoadSceneMode::Single, true);
  // The content system takes no priority per load: the high background priority set by the
  // caller is what keeps other loads behind this one.
  co_await scene;
  if (scene.Status() != engine::content::AsyncOperationStatus::Succeeded)
    engine::Debug::LogError("The paddock scene of " + (target ? target->name() : std::string("?")) +
                            " did not load: " + scene.OperationException());

  if (!target) co_return;
  if (fromScan) {
    if (auto* init = engine::GameObject::FindObjectOfType<EmberfallPaddockInit>()) init->fromScan = true;
  }
  auto model = target->_prefabRef.InstantiateAsync();
  co_await model;
  if (model.Status() != engine::content::AsyncOperationStatus::Succeeded)
    engine::Debug::LogError("The model of " + target->name() + " did not load: " + model.OperationException());

  if (auto* hud = UI::GetWindow<ui::MenuHUD>()) hud->SetNewCurrentToggleButton(ui::MenuHUD::HUDButton::Collection);
  if (Serie* serie = target->_serie()) co_await UI::Open(serie->_dinoWindowRef, {}, {}, true, true);

  UI::CloseInstant(WindowLayers::Background);
  UI::CloseInstant(WindowLayers::Loading);
  Application::SetBackgroundLoadingPriority(ThreadPriority::Low);
  co_await UI::Close(WindowLayers::Foreground);

  ui::MenuHUD::UnBlock();
  // Memory no longer in use is reclaimed at once on the phone; nothing to do here.
}

void ToyGameOpening::OpenGame(Toy* toy, ui::WindowReference loading, ui::WindowReference window) {
  if (!toy) return;
  auto* controller = engine::GameObject::FindObjectOfType<assets::AssetsController>();
  if (!controller) {
    GameFailed(toy->name(), "no AssetsController in the scene to download it");
    return;
  }
  engine::Ref<Toy> target(toy);
  std::string name = toy->name();
  controller->DownloadLabel(
      toy->_assetLabel,
      [target, loading, window](const engine::content::AssetLabelReference&) {
        if (Toy* t = target.get()) OnGameDownloaded(t, loading, window);
      },
      [name] { GameFailed(name, "its content was not downloaded"); }, false);
}

void ToyGameOpening::OnGameDownloaded(Toy* toy, const ui::WindowReference& loading, const ui::WindowReference& window) {
  UI* ui = UI::Instance();
  if (!ui) return;
  // The window manager outlives the scene the scan happened in.
  ui->StartCoroutine(OpenGameRoutine(toy->name(), dynamic_cast<Outpost*>(toy) != nullptr, loading, window));
}

engine::Routine ToyGameOpening::OpenGameRoutine(std::string toyName, bool outpost, ui::WindowReference loading,
                                                ui::WindowReference window) {
  ui::WindowHandlePtr loadingOpen = UI::Open(loading, {}, {}, true, false);
  co_await loadingOpen;
  if (loadingOpen->_status() != engine::content::AsyncOperationStatus::Succeeded) {
    GameFailed(toyName, "its loading window could not be opened");
    co_return;
  }
  CloseHud();
  if (outpost) mobile::DeviceOrientation::Lock(mobile::Orientation::Landscape, false);
  bool withDino = !outpost && DinoSelection::_current() != nullptr;
  ui::WindowHandlePtr gameOpen = UI::Open(window, std::any(withDino), {}, true, false);
  co_await gameOpen;
  if (gameOpen->_status() != engine::content::AsyncOperationStatus::Succeeded)
    GameFailed(toyName, "its game window could not be opened");
}

void ToyGameOpening::GameFailed(const std::string& toyName, const std::string& why) {
  engine::Debug::LogError("The game of " + toyName + " cannot open: " + why);
  mobile::DeviceOrientation::Lock(mobile::Orientation::Portrait, false);
  // The user is taken back to a fresh scan view: the scan section's routine replaces the
  // loading window with the scan window and leaves the shell usable.
  auto* hud = UI::GetWindow<ui::MenuHUD>();
  if (!hud) {
    UI::Close(WindowLayers::Loading);
    return;
  }
  hud->Show();
  // Leaving the scan set-up first makes the scan view start afresh when it comes back.
  hud->SetDefault();
  hud->ClickBtn(ui::MenuHUD::HUDButton::Scan);
}

void ToyGameOpening::CloseHud() {
  auto* hud = UI::GetWindow<ui::MenuHUD>();
  if (!hud) return;
  game_launch::MarkGamesSection();
  hud->SetDefault();
  hud->Hide();
}

}  // namespace ca::zepho
