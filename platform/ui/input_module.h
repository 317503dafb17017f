#pragma once
// Input modules: what feeds pointers to the event system.
//
// The standard module handles touches (each finger its own pointer) and, when no finger
// touches, the left mouse button. A press delivers pointer-down to the nearest down handler
// above the hit (else it remembers the nearest click handler); the release delivers
// pointer-up to the pressed object and, when it ends on the object that received the
// press and the press is still eligible, a click. Subclasses may hold a click back
// (ShouldDeliverClick); the press and release are delivered either way.
#include <map>

#include "platform/ui/event_data.h"
#include "platform/ui/ui_behaviour.h"

namespace engine::ui {

class EventSystem;

class BaseInputModule : public UIBehaviour {
 public:
  virtual void Process() = 0;
  EventSystem* eventSystem() const;
};

class StandaloneInputModule : public BaseInputModule {
 public:
  void Process() override;
  // The state of a pointer being pressed (none when that pointer is up).
  const PointerEventData* GetPointerData(int pointerId) const;
  void OnDisable() override;

 protected:
  // Asked on a release that would click; false holds the click back.
  virtual bool ShouldDeliverClick(PointerEventData& /*data*/) { return true; }
  void ProcessPress(PointerEventData& data, bool pressed, bool released);

 private:
  bool ProcessTouchEvents();
  void ProcessMouseEvent();
  std::map<int, PointerEventData> _pointers;
};

}  // namespace engine::ui
