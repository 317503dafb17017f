#include "screens/home/auto_click_stats_button.h"

#include "platform/engine/engine.h"
#include "screens/home/popup_shown.h"

namespace ca::zepho {

void AutoClickStatsButton::Update() {
  if (PopupShown()) return;
  if (_currentTime <= _autoClickTime) {
    _currentTime += engine::Time::deltaTime();
    return;
  }
  OnClick();
}

void AutoClickStatsButton::OnScrolling() { _currentTime = 0; }

// One card back; at the first card the list wraps to the last, so the cards keep turning.
void AutoClickStatsButton::OnClick() {
  _currentTime = 0;
  auto* list = _magneticScrollRect.get();
  if (!list || list->count() == 0) return;
  if (list->selectedIndex() <= 0)
    list->Select(list->count() - 1);
  else
    list->Previous();
}

}  // namespace ca::zepho
