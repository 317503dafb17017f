#pragma once
// A button: a click while it is active and interactable raises onClick.
#include "platform/engine/event.h"
#include "platform/ui/selectable.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<>& onClick() { return _onClick; }
  void OnPointerClick(PointerEventData& eventData) override;
  // Clicks it as a pointer would (only when active and interactable).
  void Press();

 private:
  Event<> _onClick;
};

}  // namespace engine::ui
