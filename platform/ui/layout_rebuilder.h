#pragma once
// Layout passes and their scheduling.
//
// A change to anything a layout depends on marks the outermost layout group above it for
// a rebuild; marked layouts are rebuilt at the start of the next frame (before any
// update), or at once with ForceRebuildLayoutImmediate. A rebuild computes the horizontal
// sizes bottom-up, places horizontally top-down, then does the same vertically.
// LayoutUtility reads the size an object's layout elements ask for.
#include <functional>

#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"

namespace engine::ui {

class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform* rect, int axis);
  static float GetPreferredSize(const RectTransform* rect, int axis);
  static float GetFlexibleSize(const RectTransform* rect, int axis);
  static float GetMinWidth(const RectTransform* rect);
  static float GetPreferredWidth(const RectTransform* rect);
  static float GetFlexibleWidth(const RectTransform* rect);
  static float GetMinHeight(const RectTransform* rect);
  static float GetPreferredHeight(const RectTransform* rect);
  static float GetFlexibleHeight(const RectTransform* rect);
  // The value of the highest-priority element that sets it (>= 0), else `defaultValue`.
  static float GetLayoutProperty(const RectTransform* rect, const std::function<float(const ILayoutElement&)>& property,
                                 float defaultValue);
  // True when the object takes part in its parent's layout.
  static bool TakesPartInLayout(const RectTransform* rect);
};

class LayoutRebuilder {
 public:
  static void MarkLayoutForRebuild(RectTransform* rect);
  static void ForceRebuildLayoutImmediate(RectTransform* rect);
  // Rebuilds every marked layout now (the engine does it at each frame's start).
  static void RebuildPending();
  static bool HasPending();
};

}  // namespace engine::ui
