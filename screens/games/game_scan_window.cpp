/*
 * Builds the scan window of a mini-game and tells it which game it scans for. The template puts
 * the camera, the marker observer and the scan controller under a view object that is left
 * inactive. Init takes a Game, copies its loading and set-up references to both the window and the
 * controller, and only then activates the view. Found markers go straight from the observer to the
 * controller.
 */
#include "screens/games/game_scan_window.h"

#include "framework/ui/ui.h"
#include "platform/ar/marker_observer.h"
#include "platform/engine/log.h"
#include "platform/ui/button.h"
#include "platform/ui/camera.h"
#include "scan/ar/vuforia_initializer.h"
#include "scan/scan_animation_emberfall.h"
#include "scan/scan_game.h"
#include "scan/scan_views.h"
#include "screens/templates/template_kit.h"

namespace ca::zepho {

void GameScanWindow::Init(const std::any& parameter) {
  ScanWindowGame::Init(parameter);
  const auto* game = std::any_cast<Game>(&parameter);
  // The pointer form of any_cast gives null instead of throwing, so an empty parameter or one of
  // another type ends here with the view still off.
  ScanGame* scan = _scanGame.get();
  if (!game || !scan) {
    engine::Debug::LogError("The game's scan view was opened without its game");
    ui::UI::Close(this);
    return;
  }
  _loading = game->loading;
  _gameWindow = game->setup;
  scan->_loading = game->loading;
  scan->_setup = game->setup;
  // Enabling the view starts the camera.
  if (auto* view = scan->_scan.get()) view->SetActive(true);
}

// GamesSetupBase::Init reads the bool false as picker first; without it the set-up would begin
// with the instructions again.
void GameScanWindow::SetupGame() { ui::UI::Open(_gameWindow, std::any(false), {}, true, false); }

void GameScanWindow::RegisterTemplate() {
  ui::templates::RegisterTemplate(ADDRESS, "GameScan", [](engine::GameObject& root) {
    using namespace ui::templates;
    auto* w = MakeWindowRoot<GameScanWindow>(
        root, {ui::WindowLayers::Foreground, ui::Window::BackBehaviour::Custom, false, true});
    w->_vumMarkTargetImage = AddImage(root, ScanViews::TARGET_NAME, Place::At({0.5f, 0.55f}, {640, 640}));
    w->_vumMarkTargetImage->SetSprite("ScanTarget");
    w->_vumMarkTargetImage->SetRaycastTarget(false);
    engine::ui::Button* back = AddButton(root, "Back", Place::At({0.06f, 0.9f}, {120, 120}), "<");
    engine::Ref<GameScanWindow> self(w);
    back->onClick().AddScoped(w, [self] {
      if (auto* s = self.get()) s->BackButton();
    });
    w->_buttons.emplace_back(back->gameObject());

    // The view stays off until the window knows its game.
    auto* view = engine::GameObject::Create("ScanView", root.transform());
    view->SetActive(false);
    auto* camera = engine::GameObject::Create(ScanViews::AR_CAMERA_NAME, view->transform());
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    auto* initializer = view->AddComponent<VuforiaInitializer>();
    auto* observer = view->AddComponent<engine::ar::MarkerObserver>();
    auto* scan = view->AddComponent<ScanGame>();
    scan->_vuforiaInitializer = initializer;
    scan->_scanAnimation = ScanViews::BuildEmberfallAnimation(*view);
    scan->_scan = view;
    scan->_mainHUD = ui::WindowReference(ui::screens::MENU_HUD.guid);
    // The handler captures the controller as a bare pointer, so the subscription must stay scoped
    // to that same controller.
    observer->onMarkerFound().AddScoped(scan, [scan](const engine::ar::MarkerInstance& m) { scan->OnTargetFound(m); });
    w->_scanGame = scan;
  });
}

}  // namespace ca::zepho
