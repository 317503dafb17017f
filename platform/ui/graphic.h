#pragma once
// A drawable UI element: a colour on a rectangle that can catch touches.
//
// A graphic catches a touch when it is enabled on an active object, is a raycast target,
// its rectangle contains the touch and every canvas group above it (up to a group that
// ignores its parents, or a nested canvas that sorts on its own) blocks raycasts. Its
// colour's alpha plays no part: a fully transparent target still swallows touches.
#include <memory>
#include <vector>

#include "platform/ui/layout.h"
#include "platform/ui/ui_behaviour.h"

namespace engine::render {
class Material;
}

namespace engine::ui {

class Canvas;

class Graphic : public UIBehaviour, public ILayoutElement {
 public:
  Color color() const { return _color; }
  virtual void SetColor(Color c) { _color = c; }
  bool raycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool v) { _raycastTarget = v; }
  // The material the graphic is drawn with (for a text, its font material); none: the
  // toolkit's default for its kind.
  const std::shared_ptr<render::Material>& material() const { return _material; }
  void SetMaterial(std::shared_ptr<render::Material> m) { _material = std::move(m); }
  // What the toolkit draws with, asked each time it draws: the graphic's own material
  // unless a subclass changes it.
  virtual std::shared_ptr<render::Material> materialForRendering() const { return _material; }

  // The nearest canvas at or above this graphic.
  Canvas* canvas() const;
  // True when a touch at the screen point would land on this graphic.
  virtual bool Raycast(Vector2 screenPoint) const;
  // The same for a point already in this graphic's local space (the hit test walks down
  // the tree carrying it, rather than inverting every graphic's matrix).
  virtual bool RaycastLocal(Vector2 localPoint) const;

  // A graphic asks a layout group for nothing unless a subclass knows its content's size.
  float preferredWidth() const override { return 0; }
  float preferredHeight() const override { return 0; }

  void Awake() override;
  // Subclasses that override these call them: an enabled graphic is known to the hit test.
  void OnEnable() override;
  void OnDisable() override;

  // The enabled graphics on an object, in the order they were enabled (none: nullptr).
  static const std::vector<Graphic*>* EnabledOn(const GameObject* o);
  // Whether a point in the graphic's local space lands on it, activity aside: inside its
  // rectangle, and not let through by a canvas group above it.
  bool HitsLocal(Vector2 localPoint) const;
  // The same with the graphic's rectangle already known.
  bool HitsLocal(Vector2 localPoint, const Rect& rect) const;

 private:
  const RectTransform* CachedRect() const;
  Color _color = Color::white();
  std::shared_ptr<render::Material> _material;
  mutable const Transform* _transformSeen = nullptr;
  mutable const RectTransform* _rect = nullptr;
  bool _raycastTarget = true;
};

}  // namespace engine::ui
