/*
 * Changes section over the background window: the old layers are closed without waiting, the
 * section is shown or opened, and only then is the main scene loaded if needed and put in its
 * default view. The blocker that the tap raised stays up until the Loading layer has closed.
 */
#include "screens/menu/hud_footer_btn.h"

#include "core/selection/dino_selection.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "screens/home/home_window.h"
#include "screens/menu/menu_hud.h"

namespace ca::zepho::ui {

void HUDFooterBtn::CallInMain() {
  if (MenuHUD* hud = _hud.get()) hud->SetDefault();
}

engine::Routine HUDFooterBtn::OnClickRoutine() {
  MenuHUD* hud = _hud.get();
  if (!hud) co_return;
  hud->SetNewCurrentToggleButton(this, true);
  UI::Close(WindowLayers::Popup);
  if (OpensBackground() && !hud->IsBackgroundOpen()) UI::OpenFromPrefab(hud->GetBackground(), {}, {}, true, false);
  UI::Close(WindowLayers::Foreground);
  // The home window sits on the layer below the sections: a section switch closes it too.
  if (UI::GetWindow<HomeWindow>()) UI::Close(WindowLayers::Middleground);
  // A button that does not reuse its window opens a new one even when one is already up.
  if (Window* open = ReusesOpenSection() ? FindOpenSection() : nullptr) open->Show();
  else co_await OpenSectionAndWait();
  DinoSelection::Cleanup();
  co_await hud->LoadMainIfNecessary();
  CallInMain();
  WindowHandlePtr loadingClose = UI::Close(WindowLayers::Loading);
  co_await loadingClose;
  MenuHUD::UnBlock();
}

}  // namespace ca::zepho::ui
