#pragma once
// Pointer events of an object as plain events that code can listen to.
#include "platform/engine/event.h"
#include "platform/ui/event_data.h"
#include "platform/ui/ui_behaviour.h"

namespace engine::ui {

class EventTrigger : public UIBehaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  Event<PointerEventData&>& onPointerDown() { return _down; }
  Event<PointerEventData&>& onPointerUp() { return _up; }
  Event<PointerEventData&>& onPointerClick() { return _click; }

  void OnPointerDown(PointerEventData& e) override { _down.Invoke(e); }
  void OnPointerUp(PointerEventData& e) override { _up.Invoke(e); }
  void OnPointerClick(PointerEventData& e) override { _click.Invoke(e); }

 private:
  Event<PointerEventData&> _down, _up, _click;
};

}  // namespace engine::ui
