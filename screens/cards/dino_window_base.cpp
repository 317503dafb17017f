#include "screens/cards/dino_window_base.h"

#include "core/analytics/analytics.h"
#include "core/audio/audio.h"
#include "core/catalogue/dinosaur.h"
#include "core/selection/dino_selection.h"
#include "framework/ui/kuvo_ui_content.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "platform/engine/log.h"
#include "screens/cards/card_flow.h"
#include "screens/menu/menu_hud.h"

namespace ca::zepho::ui {

using engine::operator co_await;

engine::Routine LoadSceneAndWait(engine::content::AssetReference scene) {
  auto op = engine::content::Addressables::LoadSceneAsync(engine::content::ContentKey(scene),
                                                          engine::LoadSceneMode::Single, true);
  // Polled rather than awaited through a predicate holding the handle (a temporary of the
  // suspension the compiler mishandles).
  while (op.keepWaiting()) co_await engine::NextFrame();
  if (op.Status() != engine::content::AsyncOperationStatus::Succeeded)
    engine::Debug::LogError("The scene '" + scene.RuntimeKey() + "' did not load: " + op.OperationException());
}

void DinoWindowBase::OnEnable() {
  Window::OnEnable();
  // A header page may have faded the music down.
  Audio::FadePlaylist(1.0f);
  UI::CloseInstant(WindowLayers::Background);
  // The first showing is recorded by the layers' own navigation hook.
  if (_isOpen) Analytics::Navigation(this);
}

void DinoWindowBase::Init(const std::any& /*parameter*/) {
  _dino = DinoSelection::_current();
  UpdateVisual();
  _isOpen = true;
}

WindowHandlePtr DinoWindowBase::BackButton() {
  MenuHUD::Block();
  Audio::PlayMenuTheme();
  StartCoroutine(OpenCollection());
  return nullptr;
}

engine::Routine DinoWindowBase::OpenCollection() {
  // What the routine needs of the card is taken now: the card and the loading window are
  // held weakly, as either may be gone by the time the main scene has loaded.
  engine::Ref<Window> card(this);
  WindowReference collectionRef = _collection;
  engine::content::AssetReference mainScene = _mainScene;
  engine::Ref<Window> loadingRef;
  // A back pressed while the card is still arriving waits for its arrival to end, which
  // unblocks the shell at its end: the shell is blocked again for the way out.
  if (engine::Coroutine arriving = DinoSelection::Loading()) {
    co_await arriving;
    MenuHUD::Block();
  }
  if (const WindowReference* loading = KuvoUIContent::GetBehindHUDLoading()) {
    co_await card_flow::OpenAndWait(loading);
    loadingRef = UI::GetWindow(WindowLayers::Foreground);
  }
  {
    // Without an open menu shell there is no template: the request fails at once.
    WindowHandlePtr background = UI::OpenFromPrefab(MenuHUD::GetBackgroundStatic(), {}, {}, true, false);
    co_await background;
  }
  DinoSelection::Cleanup();
  co_await LoadSceneAndWait(mainScene);
  // Memory the paddock held is released with its scene; there is no collector to run.
  WindowHandlePtr collection = UI::Open(collectionRef, {}, [loadingRef, card] { FinishLeaving(loadingRef, card); },
                                        true, false);
  co_await collection;
}

void DinoWindowBase::FinishLeaving(const engine::Ref<Window>& loading, const engine::Ref<Window>& card) {
  // The loading window and the card are closed by name: the screen that replaces the card
  // may sit on the loading window's layer, and closing that whole layer would close it.
  if (Window* w = loading.get(); w && UI::GetWindow(w->_Layer()) == w) UI::Close(w);
  if (Window* w = card.get(); w && UI::GetWindow(w->_Layer()) == w) UI::Close(w);
  MenuHUD::UnBlock();
}

void DinoWindowBase::Next() {
  if (auto* selection = DinoSelection::Instance()) selection->ChangeDino(true);
}

void DinoWindowBase::Previous() {
  if (auto* selection = DinoSelection::Instance()) selection->ChangeDino(false);
}

}  // namespace ca::zepho::ui
