#pragma once
// A drawable UI element: a colour on a rectangle that can catch touches.
//
// A graphic catches a touch when it is enabled on an active object, is a raycast target,
// its rectangle contains the touch and every canvas group above it (up to a group that
// ignores its parents, or a nested canvas that sorts on its own) blocks raycasts. Its
// colour's alpha plays no part: a fully transparent target still swallows touches.
#include "platform/ui/layout.h"
#include "platform/ui/ui_behaviour.h"

namespace engine::ui {

class Canvas;

class Graphic : public UIBehaviour, public ILayoutElement {
 public:
  Color color() const { return _color; }
  virtual void SetColor(Color c) { _color = c; }
  bool raycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool v) { _raycastTarget = v; }

  // The nearest canvas at or above this graphic.
  Canvas* canvas() const;
  // True when a touch at the screen point would land on this graphic.
  virtual bool Raycast(Vector2 screenPoint) const;

  // A graphic asks a layout group for nothing unless a subclass knows its content's size.
  float preferredWidth() const override { return 0; }
  float preferredHeight() const override { return 0; }

  void Awake() override;

 private:
  Color _color = Color::white();
  bool _raycastTarget = true;
};

}  // namespace engine::ui
