/*
 * Sends left clicks through Press, so pointer and direct calls pass the same active and
 * interactable test.
 */
#include "platform/ui/button.h"

namespace engine::ui {

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  Press();
}

void Button::Press() {
  if (!IsActive() || !IsInteractable()) return;
  _onClick.Invoke();
}

}  // namespace engine::ui
