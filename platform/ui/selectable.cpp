/*
 * Records a left-button press only while the widget is active and interactable, and forgets it on
 * release or when disabled.
 */
#include "platform/ui/selectable.h"

#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace engine::ui {

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::GroupsAllowInteraction(gameObject()); }

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (IsActive() && IsInteractable()) _pointerDown = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  // Needs no interactable check: a press must still end if the widget was locked meanwhile.
  _pointerDown = false;
}

void Selectable::OnDisable() { _pointerDown = false; }

}  // namespace engine::ui
