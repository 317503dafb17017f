#include "screens/menu/hud_footer_scan_btn.h"

#include "core/preload/addressables_preloader.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "screens/home/home_window.h"
#include "screens/menu/menu_hud.h"

namespace ca::zepho::ui {

void HUDFooterScanBtn::OnClick() {
  MenuHUD::Block();
  if (auto* preloader = engine::GameObject::FindObjectOfType<AddressablesPreloader>()) preloader->PausePreload();
  HUDBtn::OnClick();
}

void HUDFooterScanBtn::CallInMain() {
  if (MenuHUD* hud = _hud.get()) hud->SetScan();
}

engine::Routine HUDFooterScanBtn::OnClickRoutine() {
  // The home window sits on the layer below the sections: a section switch closes it too.
  if (UI::GetWindow<HomeWindow>()) UI::Close(WindowLayers::Middleground);
  // The scan window takes the loading window's place on its layer, so that layer stays.
  co_await MainSceneSectionRoutine(false, false);
}

}  // namespace ca::zepho::ui
