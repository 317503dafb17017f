#pragma once
// Whether the Popup layer shows a window. Looks for the window manager without making one:
// the globe and the cards only pause for popups, they never bring the manager up.
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "platform/engine/object.h"

namespace ca::zepho {

inline bool PopupShown() {
  return engine::GameObject::FindObjectOfType<ui::UI>() && ui::UI::GetWindow(ui::WindowLayers::Popup);
}

}  // namespace ca::zepho
