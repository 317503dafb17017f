#include "screens/menu/hud_footer_home_btn.h"

#include "screens/menu/menu_hud.h"

namespace ca::zepho::ui {

void HUDFooterHomeBtn::CallInMain() {
  if (MenuHUD* hud = _hud.get()) hud->SetHome();
}

engine::Routine HUDFooterHomeBtn::OnClickRoutine() {
  // The home window stays; whatever lay on Foreground goes at once, then the loading window.
  co_await MainSceneSectionRoutine(true, true);
}

}  // namespace ca::zepho::ui
