#pragma once
// The base of the UI's interactive widgets. A selectable is interactable when its own flag
// is set and every canvas group above it allows interaction; it tracks whether a pointer is
// pressing it. Its visual transition is a setting only (there is nothing to draw).
#include "platform/ui/event_data.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_behaviour.h"

namespace engine::ui {

class Selectable : public UIBehaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };

  bool interactable() const { return _interactable; }
  virtual void SetInteractable(bool value) { _interactable = value; }
  // Its own flag and the canvas groups above it.
  bool IsInteractable() const;
  Transition transition() const { return _transition; }
  void SetTransition(Transition t) { _transition = t; }
  Graphic* targetGraphic() const { return _targetGraphic.get(); }
  void SetTargetGraphic(Graphic* g) { _targetGraphic = g; }
  bool isPointerDown() const { return _pointerDown; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnDisable() override;

 private:
  bool _interactable = true;
  Transition _transition = Transition::ColorTint;
  Ref<Graphic> _targetGraphic;
  bool _pointerDown = false;
};

}  // namespace engine::ui
