/*
 * Turns touches, or the left mouse button when there are none, into pointer-down, pointer-up and
 * click calls. Both paths find or create the pointer's entry in a shared map, update its position
 * and delta, and hand it to ProcessPress, which raycasts and delivers the events. The entry lasts
 * from the first sighting of a pointer to its release, so what the press recorded is there when
 * the release compares against it.
 */
#include "platform/ui/input_module.h"

#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/execute_events.h"

namespace engine::ui {

EventSystem* BaseInputModule::eventSystem() const { return GetComponent<EventSystem>(); }

// The result points into the map, so it must not be kept past the pointer's release or the
// disabling of the module.
const PointerEventData* StandaloneInputModule::GetPointerData(int pointerId) const {
  auto it = _pointers.find(pointerId);
  return it == _pointers.end() ? nullptr : &it->second;
}

void StandaloneInputModule::OnDisable() { _pointers.clear(); }

void StandaloneInputModule::Process() {
  if (!ProcessTouchEvents()) ProcessMouseEvent();
}

bool StandaloneInputModule::ProcessTouchEvents() {
  const auto touches = Input::touches();
  for (const Touch& t : touches) {
    bool pressed = t.phase == TouchPhase::Began;
    bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    auto [it, created] = _pointers.try_emplace(t.fingerId);
    PointerEventData& data = it->second;
    if (created) {
      data.pointerId = t.fingerId;
      data.isTouch = true;
      data.position = t.position;
    }
    // Movement counts only between press and release; a new, pressed, released or resting finger
    // reports a zero delta.
    if (!created && !pressed && !released && !(t.position == data.position)) data.delta = t.position - data.position;
    else data.delta = Vector2(0, 0);
    data.position = t.position;
    ProcessPress(data, pressed, released);
    // Erasing comes last because data refers to this very entry.
    if (released) _pointers.erase(t.fingerId);
  }
  return !touches.empty();
}

void StandaloneInputModule::ProcessMouseEvent() {
  bool pressed = Input::GetMouseButtonDown(0);
  bool released = Input::GetMouseButtonUp(0);
  // The mouse uses the key -1 and has no entry until its button goes down, so moving it unpressed
  // does nothing.
  if (!pressed && !released && !_pointers.count(-1)) return;
  auto [it, created] = _pointers.try_emplace(-1);
  PointerEventData& data = it->second;
  if (created) {
    data.pointerId = -1;
    data.isTouch = false;
  }
  data.delta = Input::mousePosition() - data.position;
  data.position = Input::mousePosition();
  ProcessPress(data, pressed, released);
  if (released) _pointers.erase(-1);
}

void StandaloneInputModule::ProcessPress(PointerEventData& data, bool pressed, bool released) {
  EventSystem* es = eventSystem();
  if (!es) return;
  // The raycast runs on press and release alone; while the pointer is held, the result from the
  // press stays in place.
  if (pressed || released) data.pointerCurrentRaycast = es->RaycastTop(data.position);
  GameObject* over = data.pointerCurrentRaycast.gameObject.get();

  if (pressed) {
    data.eligibleForClick = true;
    data.delta = Vector2(0, 0);
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    GameObject* handler = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, data, &IPointerDownHandler::OnPointerDown);
    if (!handler) handler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    float now = Time::unscaledTime();
    if (handler && handler == data.lastPress.get() && now - data.clickTime < 0.3f) ++data.clickCount;
    else data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = handler;
    data.rawPointerPress = over;
  }

  if (released) {
    GameObject* pressedObject = data.pointerPress.get();
    if (pressedObject) ExecuteEvents::Execute<IPointerUpHandler>(pressedObject, data, &IPointerUpHandler::OnPointerUp);
    // The click handler is looked up from what lies under the release, so pressing one child of a
    // button and lifting over another still clicks if both lead to the same handler.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    if (pressedObject && pressedObject == clickHandler && data.eligibleForClick && ShouldDeliverClick(data))
      ExecuteEvents::Execute<IPointerClickHandler>(pressedObject, data, &IPointerClickHandler::OnPointerClick);
    data.eligibleForClick = false;
    data.lastPress = pressedObject;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
}

}  // namespace engine::ui
