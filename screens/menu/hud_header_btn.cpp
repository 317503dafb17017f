#include "screens/menu/hud_header_btn.h"

#include "core/audio/audio.h"
#include "core/catalogue/legacy_content.h"
#include "core/selection/dino_selection.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "screens/cards/dino_window_base.h"
#include "screens/menu/dinosaur_sound_events.h"
#include "screens/menu/menu_hud.h"

namespace ca::zepho::ui {

void HUDHeaderBtn::CallInMain() {
  if (MenuHUD* hud = _hud.get()) hud->SetDefault();
}

engine::Routine HUDHeaderBtn::OnClickRoutine() {
  MenuHUD* hud = _hud.get();
  if (!hud) co_return;
  // Drawn as current; the saved section stays the one the page was opened from.
  hud->SetNewCurrentToggleButton(this, false);
  const DinosaurBase* dino = DinoSelection::_current();
  if (dino && !dynamic_cast<const legacy::DinosaurSpecialCard*>(dino)) {
    // The selection can outlive its model (a game marker selects before its popup), so
    // there may be no model to silence.
    if (auto* sounds = engine::GameObject::FindObjectOfType<IDinosaurSoundEvents>()) sounds->SetMute(true);
  }
  Audio::PlayTheme(Audio::PLAYLIST_MAIN, Audio::THEME_MENU, true, {});
  if (!hud->IsBackgroundOpen()) UI::OpenFromPrefab(hud->GetBackground(), {}, {}, true, false);
  if (Window* middle = UI::GetWindow(WindowLayers::Middleground)) {
    if (dynamic_cast<DinoWindowBase*>(middle)) Audio::HeaderHUD();
    middle->Hide();
  }
  CallInMain();
  co_await OpenSectionAndWait();
  MenuHUD::UnBlock();
}

}  // namespace ca::zepho::ui
