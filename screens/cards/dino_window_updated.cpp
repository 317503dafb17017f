#include "screens/cards/dino_window_updated.h"

#include "core/catalogue/dinosaur_database.h"
#include "core/selection/dino_selection.h"
#include "framework/ui/kuvo_ui_content.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "platform/engine/log.h"
#include "screens/cards/card_flow.h"
#include "screens/cards/wishlist_button.h"
#include "screens/menu/menu_hud.h"
#include "screens/utilities/call_to_action.h"

namespace ca::zepho {

using engine::operator co_await;
using ui::MenuHUD;
using ui::UI;
using ui::WindowLayers;

ui::MenuHUD* DinoWindowUpdated::_Hud() const { return _hud.get(); }

void DinoWindowUpdated::Init(const std::any& parameter) {
  DinoWindowBase::Init(parameter);
  _hud = UI::GetWindow<MenuHUD>();
  CallToAction* hint = DinoSelection::_isUnlocked() ? _movingHand.get() : _flare.get();
  if (hint) hint->Init();
  // Until the video list answers.
  if (auto* video = _videoButton.get()) video->SetActive(false);
}

void DinoWindowUpdated::UpdateVisual() {
  // Stored ownership only: the dinosaur of the week does not count.
  bool unlocked = DinosaurDatabase::GetUnlocked(_dino.get());
  if (auto* ar = _arLabButton.get()) ar->SetActive(unlocked);
  if (auto* scan = _scanButton.get()) scan->SetActive(!unlocked);
  if (auto* wishlist = _wishlist.get()) wishlist->Refresh(unlocked);
}

void DinoWindowUpdated::SetVideoButton(bool active) {
  if (auto* video = _videoButton.get())
    video->SetActive(active && DinosaurDatabase::GetUnlocked(DinoSelection::_current()));
}

void DinoWindowUpdated::OpenScan() {
  MenuHUD* hud = _hud.get();
  if (!hud) {
    engine::Debug::LogError("The dinosaur card has no menu shell to go to the scan screen with");
    return;
  }
  hud->StartCoroutine(OpenScanRoutine());
}

engine::Routine DinoWindowUpdated::OpenScanRoutine() {
  // Runs on the menu shell and outlives the card: what it needs of the card is taken now.
  engine::Ref<MenuHUD> hud = _hud;
  engine::Ref<ui::Window> card(this);
  ui::WindowReference scan = _scanRef;
  engine::content::AssetReference mainScene = _mainScene;

  MenuHUD::Block();
  // The card's arrival, if it has not ended, unblocks the shell at its end: wait for it.
  if (engine::Coroutine arriving = DinoSelection::Loading()) {
    co_await arriving;
    MenuHUD::Block();
  }
  if (auto* h = hud.get()) h->SetNewCurrentToggleButton(MenuHUD::HUDButton::Scan);
  co_await card_flow::OpenAndWait(ui::KuvoUIContent::GetBehindHUDLoading());
  // Held weakly: the loading window may be gone by the time the scene has loaded.
  engine::Ref<ui::Window> loadingRef(UI::GetWindow(WindowLayers::Foreground));
  co_await ui::LoadSceneAndWait(mainScene);
  if (auto* h = hud.get()) h->SetScan();
  co_await card_flow::OpenAndWait(&scan);
  DinoSelection::Cleanup();
  {
    // The loading window by name, and the card when the scan screen did not take its place.
    if (ui::Window* w = loadingRef.get(); w && UI::GetWindow(w->_Layer()) == w) {
      ui::WindowHandlePtr closed = UI::Close(w);
      co_await closed;
    }
    if (ui::Window* w = card.get(); w && UI::GetWindow(w->_Layer()) == w) UI::Close(w);
  }
  MenuHUD::UnBlock();
}

}  // namespace ca::zepho
