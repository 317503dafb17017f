/*
 * Turns a tap into a section change: OnClick raises the shell's blocker and starts the routine a
 * derived button supplies, which has to end in UnBlock. MainSceneSectionRoutine is a shared body
 * for such routines: it marks the button as current, gets the main scene ready, shows or opens the
 * section window, and only then clears the layers left behind.
 */
#include "screens/menu/hud_btn.h"

#include "core/selection/dino_selection.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "screens/menu/menu_hud.h"

namespace ca::zepho::ui {

void HUDBtn::Awake() {
  _button = GetComponent<engine::ui::Button>();
  // Through the virtual slot, so that a button's own OnClick runs.
  if (auto* b = _button.get()) b->onClick().AddScoped(this, [this] { OnClick(); });
}

void HUDBtn::OnClick() {
  MenuHUD::Block();
  StartCoroutine(OnClickRoutine());
}

void HUDBtn::SetToggled(bool toggled) {
  _toggled = toggled;
  if (auto* g = _graphic.get()) g->SetColor(toggled ? TOGGLED_COLOR : engine::Color::white());
  if (auto* b = _button.get()) b->SetInteractable(!toggled);
  if (auto* bg = _background.get()) bg->SetActive(toggled);
  if (auto* icon = _icon.get()) icon->SetGradientEffect(toggled);
}

// Walks the window layers for a handle with this section's key. A handle that is still opening
// counts only once it has a window.
Window* HUDBtn::FindOpenSection() const {
  UI* ui = UI::Instance();
  if (!ui || _windowToOpen.RuntimeKey().empty()) return nullptr;
  for (const auto& [value, layer] : ui->_windowLayers()) {
    const WindowHandlePtr& h = layer->_handle();
    if (!h || h->_key() != _windowToOpen.RuntimeKey()) continue;
    if (h->_state() == WindowHandle::State::Opening || h->_state() == WindowHandle::State::Active)
      if (Window* w = h->_window()) return w;
  }
  return nullptr;
}

engine::Routine HUDBtn::OpenSectionAndWait() {
  WindowHandlePtr handle = UI::Open<Window>(_windowToOpen, {}, {}, true, false);
  co_await handle;
}

engine::Routine HUDBtn::MainSceneSectionRoutine(bool instantForegroundClose, bool closeLoading) {
  MenuHUD* hud = _hud.get();
  if (!hud) co_return;
  hud->SetNewCurrentToggleButton(this, true);
  if (hud->IsBackgroundOpen()) {
    UI::Close(WindowLayers::Popup);
  } else {
    // The loading window is awaited before the background goes, so that it already covers the
    // screen when the scene change starts.
    WindowHandlePtr loading = UI::OpenFromPrefab(hud->GetLoading(), {}, {}, true, false);
    co_await loading;
    UI::CloseInstant(WindowLayers::Background);
    UI::Close(WindowLayers::Popup);
  }
  co_await hud->LoadMainIfNecessary();
  CallInMain();
  // A reused window is only shown; a new one is awaited, so the old Foreground is not closed
  // before that open has ended.
  if (Window* open = FindOpenSection()) open->Show();
  else co_await OpenSectionAndWait();
  DinoSelection::Cleanup();
  // Handles are kept in named locals while awaited: the compiler mishandles the lifetime of
  // some temporaries that a suspension spans.
  WindowHandlePtr closing;
  if (hud->IsBackgroundOpen()) {
    UI::Close(WindowLayers::Foreground);
    closing = UI::Close(WindowLayers::Background);
  } else {
    closing = instantForegroundClose ? UI::CloseInstant(WindowLayers::Foreground) : UI::Close(WindowLayers::Foreground);
  }
  co_await closing;
  MenuHUD::UnBlock();
  if (closeLoading) {
    WindowHandlePtr loadingClose = UI::Close(WindowLayers::Loading);
    co_await loadingClose;
  }
}

}  // namespace ca::zepho::ui
