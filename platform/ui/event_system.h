#pragma once
// The event system: the one component that turns touches and clicks into UI events.
//
// Every frame (in its update) the current event system lets its input module process the
// pointers. A pointer is hit-tested through every enabled graphic raycaster: overlay canvases
// above camera canvases, then by camera depth, then by canvas sorting order, then by drawing
// order within a canvas. Only the topmost hit counts, so a blocker, or a window whose canvas
// group blocks raycasts while not interactable, swallows the touch.
#include <vector>

#include "platform/ui/event_data.h"
#include "platform/ui/ui_behaviour.h"

namespace engine::ui {

class BaseInputModule;

class EventSystem : public UIBehaviour {
 public:
  // The first enabled event system, or none.
  static EventSystem* current();
  // The current event system; when there is none, a persistent "EventSystem" object with a
  // standard input module is made.
  static EventSystem* EnsureExists();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  BaseInputModule* currentInputModule() const;
  int pixelDragThreshold() const { return _pixelDragThreshold; }
  void SetPixelDragThreshold(int px) { _pixelDragThreshold = px; }
  GameObject* currentSelectedGameObject() const { return _selected.get(); }
  void SetSelectedGameObject(GameObject* o) { _selected = o; }

  // Every graphic under the pointer, topmost first.
  void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
  // The topmost graphic under a screen point (invalid when none).
  RaycastResult RaycastTop(Vector2 screenPoint) const;
  // Whether the pointer (a finger id, or -1 for the mouse) currently presses a UI object.
  bool IsPointerOverGameObject(int pointerId = -1) const;

  // Orders two hits the way they are drawn: true when `a` lies above `b`.
  static bool DrawsAbove(const RaycastResult& a, const RaycastResult& b);

 private:
  int _pixelDragThreshold = 10;
  Ref<GameObject> _selected;
};

}  // namespace engine::ui
