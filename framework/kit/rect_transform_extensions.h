#pragma once
// UI-rectangle helpers: single-edge offsets, containment in world space, and stretching a
// rectangle over a parent (how each window is placed in its layer).
#include "platform/ui/rect_transform.h"

namespace ca::zepho {

class RectTransformExtensions {
 public:
  using RectTransform = engine::ui::RectTransform;

  static void SetTop(RectTransform* rect, float top);
  static void SetBottom(RectTransform* rect, float bottom);
  static void SetLeft(RectTransform* rect, float left);
  static void SetRight(RectTransform* rect, float right);

  // True when, in world space, `rect` reaches at least as far as `other` on every side.
  static bool ContainsOtherRect(const RectTransform* rect, const RectTransform* other);

  // Makes `rect` a child of `parent` that stretches with it and covers it exactly.
  static void SetAndStretchToParentSize(RectTransform* rect, RectTransform* parent);
};

}  // namespace ca::zepho
