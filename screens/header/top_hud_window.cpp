#include "screens/header/top_hud_window.h"

#include "core/audio/audio.h"
#include "core/catalogue/legacy_content.h"
#include "core/selection/dino_selection.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "screens/cards/dino_window_base.h"
#include "screens/menu/dinosaur_sound_events.h"
#include "screens/menu/hud_btn.h"
#include "screens/menu/menu_hud.h"

namespace ca::zepho {

using ui::MenuHUD;
using ui::UI;
using ui::WindowLayers;

ui::WindowHandlePtr TopHUDWindow::BackButton() {
  CloseCustom();
  return nullptr;
}

void TopHUDWindow::CloseCustom() {
  UI::Close(WindowLayers::Popup);
  const DinosaurBase* dino = DinoSelection::_current();
  if (dino && !dynamic_cast<const legacy::DinosaurSpecialCard*>(dino)) {
    // The selection can outlive its model, so there may be nothing to unmute.
    if (auto* sounds = engine::GameObject::FindObjectOfType<ui::IDinosaurSoundEvents>()) sounds->SetMute(false);
    Audio::ReplayPlaylist();
  }
  MenuHUD* hud = UI::GetWindow<MenuHUD>();
  const bool keepBackground = hud && hud->RestoreLastToggleButtonAndReturnBackgroundUsed();
  engine::Ref<MenuHUD> shell(hud);
  UI::Close(this, [keepBackground, shell] {
    if (!keepBackground) UI::Close(WindowLayers::Background);
    ui::Window* middle = UI::GetWindow(WindowLayers::Middleground);
    if (middle) middle->Show();
    // The page took the section window's place on its layer: the player goes back to it
    // (not over a dinosaur's card, which is the section's screen then).
    MenuHUD* h = shell.get();
    ui::HUDBtn* saved = h ? h->Button(MenuHUD::LastOpenButton()) : nullptr;
    if (saved && !dynamic_cast<ui::DinoWindowBase*>(middle) && !saved->FindOpenSection() &&
        !saved->windowToOpen().RuntimeKey().empty())
      UI::Open(saved->windowToOpen(), {}, {}, true, false);
    MenuHUD::UnBlock();
  });
}

}  // namespace ca::zepho
