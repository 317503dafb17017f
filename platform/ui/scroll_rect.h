#pragma once
// A scroll view as state: a content rectangle moved inside a viewport. The normalised
// position runs from 0 to 1 on each axis (0 = left / bottom, 1 = right / top); setting it
// moves the content by that fraction of the part that does not fit in the viewport.
#include "platform/engine/event.h"
#include "platform/ui/ui_behaviour.h"

namespace engine::ui {

class ScrollRect : public UIBehaviour {
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  RectTransform* content() const { return _content.get(); }
  void SetContent(RectTransform* r) { _content = r; }
  // The viewport (the scroll rect's own rectangle when none is set).
  RectTransform* viewport() const;
  void SetViewport(RectTransform* r) { _viewport = r; }
  bool horizontal() const { return _horizontal; }
  void SetHorizontal(bool v) { _horizontal = v; }
  bool vertical() const { return _vertical; }
  void SetVertical(bool v) { _vertical = v; }
  MovementType movementType() const { return _movementType; }
  void SetMovementType(MovementType m) { _movementType = m; }
  Vector2 velocity() const { return _velocity; }
  void SetVelocity(Vector2 v) { _velocity = v; }
  void StopMovement() { _velocity = Vector2(0, 0); }

  Vector2 normalizedPosition() const { return Vector2(horizontalNormalizedPosition(), verticalNormalizedPosition()); }
  void SetNormalizedPosition(Vector2 p);
  float horizontalNormalizedPosition() const { return _normalized.x; }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(Vector2(v, _normalized.y)); }
  float verticalNormalizedPosition() const { return _normalized.y; }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(Vector2(_normalized.x, v)); }
  Event<Vector2>& onValueChanged() { return _onValueChanged; }

 private:
  Ref<RectTransform> _content;
  Ref<RectTransform> _viewport;
  bool _horizontal = true;
  bool _vertical = true;
  MovementType _movementType = MovementType::Elastic;
  Vector2 _velocity{0, 0};
  Vector2 _normalized{0, 1};
  Event<Vector2> _onValueChanged;
};

}  // namespace engine::ui
