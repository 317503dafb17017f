#pragma once
// What the event system hands to the UI's pointer handlers: the raycast hits and the state
// of one pointer (a finger, or the mouse), and the handler interfaces themselves.
#include "platform/engine/object.h"

namespace engine::ui {

class GraphicRaycaster;

// One graphic under a pointer.
struct RaycastResult {
  Ref<GameObject> gameObject;
  GraphicRaycaster* module = nullptr;
  int depth = 0;          // drawing order within its root canvas (higher draws on top)
  int sortingOrder = 0;   // its canvas's sorting order
  Vector2 screenPosition;
  bool isValid() const { return gameObject.get() != nullptr; }
};

struct PointerEventData {
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };

  int pointerId = 0;  // a finger's id, or -1 for the left mouse button
  bool isTouch = false;
  InputButton button = InputButton::Left;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  // The object that received the press (its down handler, else its click handler).
  Ref<GameObject> pointerPress;
  // The object the press landed on, whether or not it handles it.
  Ref<GameObject> rawPointerPress;
  Ref<GameObject> lastPress;
  bool eligibleForClick = false;
  int clickCount = 0;
  float clickTime = 0;
  bool used = false;
};

// Handler interfaces: a component implementing one hears that event on its object.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace engine::ui
