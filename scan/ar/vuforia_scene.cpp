/*
 * Runs an AR scene as a chain of coroutines and callbacks: Start waits for downloads, asks the
 * initializer to start AR, and the granted permission opens the scene's window. Plane taps then
 * pass through a set of flags before they reach the subclass's OnGroundFound. The flags _sceneRdy,
 * _objInit, _hasFocus and _clicked carry the state between these steps, and the base only reads
 * _sceneRdy, so taps do nothing until a subclass sets it. The ways out of the scene meet in
 * GoBack, which acts once.
 */
#include "scan/ar/vuforia_scene.h"

#include <any>

#include "content/asset_download.h"
#include "core/audio/audio.h"
#include "core/catalogue/dinosaur.h"
#include "core/selection/dino_selection.h"
#include "core/selection/paddock_opening.h"
#include "framework/ui/navigation_button.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "screens/menu/menu_hud.h"
#include "screens/screen_addresses.h"

namespace ca::zepho {

using ui::UI;
using ui::WindowHandlePtr;
using ui::WindowLayers;

void VuforiaScene::Awake() {
  if (auto* finder = _planeFinder.get())
    finder->onInteractiveHitTest().AddScoped(this,
                                             [this](const engine::ar::HitTestResult* r) { OnInteractiveHitTest(r); });
}

void VuforiaScene::Start() { StartCoroutine(StartRoutine()); }

engine::Routine VuforiaScene::StartRoutine() {
  _hasFocus = true;
  // Registered before the first wait below, so a menu page opened during the downloads is noticed
  // too. The id is kept for OnDestroy.
  if (auto* layer = UI::GetLayer(WindowLayers::Foreground))
    _windowListener = layer->_onWindowChanged().AddScoped(this, [this](ui::Window* w) { OnWindowChange(w); });
  _objInit = false;
  // The dinosaur's content may still be on its way.
  while (UI::GetWindow<assets::AssetDownload>()) co_await engine::NextFrame();
  // The playlist fades out only once the downloads are done; OnDestroy and ReturnToDinoCard bring
  // it back to 1.
  Audio::FadePlaylist(0);
  VuforiaInitializer* initializer = _vuforiaInitializer.get();
  if (!initializer) {
    engine::Debug::LogError("The AR scene " + gameObject()->Path() + " has no AR start-up");
    co_return;
  }
  // The callbacks hold a Ref rather than a bare this, because the answer can arrive after the
  // scene is destroyed; get() then gives null and the callback does nothing.
  engine::Ref<VuforiaScene> self(this);
  initializer->InitializeVuforia(
      [self] {
        if (auto* s = self.get()) s->OnPermissionGranted();
      },
      [self] {
        if (auto* s = self.get()) s->GoBack();
      },
      true);
}

void VuforiaScene::OnPermissionGranted() { StartCoroutine(OnPermissionGrantedRoutine()); }

engine::Routine VuforiaScene::OnPermissionGrantedRoutine() {
  UI::Close(WindowLayers::Popup);
  engine::Routine setup = SetupScene();
  co_await setup;
}

engine::Routine VuforiaScene::SetupScene() {
  WindowHandlePtr window = UI::OpenFromPrefab(&_window, std::any(this), {}, true, false);
  co_await window;
  // The window can be looked up in its layer only after the await above, once opening has
  // finished. A window without a navigation button is accepted and gets no back handler.
  if (ui::Window* shown = UI::GetWindow(WindowLayers::Middleground)) {
    if (auto* back = shown->GetComponentInChildren<ui::NavigationButton>(true)) {
      engine::Ref<VuforiaScene> self(this);
      back->onClick().AddScoped(this, [self] {
        if (auto* s = self.get()) s->GoBack();
      });
    }
  }
  // Closed last, after the scene's own window is open.
  UI::Close(WindowLayers::Background);
}

engine::Routine VuforiaScene::LoadDinosaurModel(DinosaurUpdated* dino, std::string where) {
  // Cleared first, so that each early return below leaves no stale model from a previous load.
  _currentDinosaur = nullptr;
  if (!dino) {
    engine::Debug::LogError("The " + where + " has no current dinosaur to show");
    ui::MenuHUD::UnBlock();
    co_return;
  }
  // Without a ground-plane stage the model is parented to the scene object itself.
  engine::Transform* stage = _groundPlaneStage ? _groundPlaneStage->transform() : transform();
  auto instance = dino->_prefabRef.InstantiateAsync(stage);
  co_await instance;
  engine::GameObject* model =
      instance.Status() == engine::content::AsyncOperationStatus::Succeeded ? instance.Result() : nullptr;
  if (!model) {
    engine::Debug::LogError("The model of " + dino->name() + " did not load in the " + where);
    ui::MenuHUD::UnBlock();
    co_return;
  }
  OnDinoLoaded(model);
}

void VuforiaScene::OnDinoLoaded(engine::GameObject* obj) {
  if (!obj) return;
  _currentDinosaur = obj;
  _currentDinoRenderer = obj->GetComponentInChildren<engine::render::SkinnedMeshRenderer>(true);
  if (auto* dissolve = _dissolve.get()) dissolve->Set(_currentDinoRenderer.get());
  // The model stays hidden after loading; its renderer and animator are looked up with the flag
  // true and stored for later use.
  obj->SetActive(false);
  _dinoAnimator = obj->GetComponentInChildren<engine::ui::Animator>(true);
  if (auto* animator = _dinoAnimator.get()) animator->SetBool(UNLOCKED, true);
}

void VuforiaScene::OnInteractiveHitTest(const engine::ar::HitTestResult* result) {
  // A hit counts only when the scene is ready, nothing is placed yet and no menu page has taken
  // the focus. Once OnGroundFound sets _objInit, later taps change nothing.
  if (!result || !_sceneRdy || _objInit || !_hasFocus) return;
  // Keeps the higher hit: with a stored height of 0.2, a hit at 0.5 replaces it and one at 0.1
  // does not. OnGroundFound runs in both cases and must read _highestPlane, not the latest hit.
  if (!_highestPlane || _highestPlane->position.y < result->position.y) _highestPlane = *result;
  OnGroundFound();
}

bool VuforiaScene::IsMenuPage(const ui::Window* window) {
  ui::WindowLayer* layer = UI::GetLayer(WindowLayers::Foreground);
  // The window must be the one the Foreground layer holds now, since the key compared below
  // belongs to the layer's handle and not to the window passed in.
  if (!window || !layer || !layer->_handle() || layer->_handle()->_window() != window) return false;
  const std::string& key = layer->_handle()->_key();
  // A page may have been opened by its guid or by its address, so either one matches.
  for (const auto& page : {ui::screens::SETTINGS, ui::screens::WISHLIST})
    if (key == page.guid || key == page.address) return true;
  return false;
}

void VuforiaScene::OnWindowChange(ui::Window* window) {
  // The layer also reports that it emptied, with no window.
  if (IsMenuPage(window)) StartCoroutine(ReturnToDinoCard());
}

engine::Routine VuforiaScene::ReturnToDinoCard() {
  // Plane taps are ignored from here until the page has closed and the user stays in the scene.
  _hasFocus = false;
  Audio::FadePlaylist(1);
  auto closed = engine::WaitUntil([] { return UI::GetWindow(WindowLayers::Foreground) == nullptr; });
  co_await closed;
  if (ui::MenuHUD::LastOpenButton() == ui::MenuHUD::HUDButton::Collection) {
    GoBack();
    co_return;
  }
  // Staying in the scene: taps on planes count again.
  _hasFocus = true;
}

void VuforiaScene::GoBack() {
  // _clicked is a one-way latch: the button, a closing menu page and a returning app can all ask
  // to leave, and only the first request opens the paddock.
  if (_clicked) return;
  _clicked = true;
  ui::MenuHUD::Block();
  UI::Close(WindowLayers::Popup);
  DinosaurBase* current = DinoSelection::_current();
  if (!current) {
    engine::Debug::LogError("No current dinosaur to go back to from " + gameObject()->Path());
    ui::MenuHUD::UnBlock();
    return;
  }
  PaddockOpening::OpenPaddock(current, false);
}

void VuforiaScene::OnApplicationFocus(bool focused) {
  // Focus changes count only outside the editor and after placement, so a permission dialog that
  // takes the focus during start-up does not end the scene.
  if (focused && !engine::Application::isEditor() && _objInit) GoBack();
}

void VuforiaScene::OnDestroy() {
  Audio::FadePlaylist(1);
  // An id of 0 means the listener was never added, for example when the layer did not exist in
  // StartRoutine.
  if (auto* layer = UI::GetLayer(WindowLayers::Foreground); layer && _windowListener)
    layer->_onWindowChanged().Remove(_windowListener);
  _windowListener = 0;
}

}  // namespace ca::zepho
