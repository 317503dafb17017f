/*
 * Turns the safe area's anchors into negative margins that push this element back out past it.
 * Awake finds the element's own rectangle, Update looks for the enclosing safe area until it has
 * one, and Refresh recomputes the margins when the area's size differs from the last one seen. The
 * stored content size feeds Refresh, so Update writes it before the call.
 */
#include "framework/ui/inverse_safe_area.h"

#include <cmath>

#include "framework/kit/rect_transform_extensions.h"
#include "framework/ui/safe_area.h"

namespace ca::zepho {

using Ext = RectTransformExtensions;

void InverseSafeArea::Awake() {
  _rect = GetComponent<engine::ui::RectTransform>();
  if (!_rect) {
    // Only this component is removed; the object itself stays.
    engine::Object::Destroy(this);
    return;
  }
  if (_safeAreaRT) Refresh();
}

void InverseSafeArea::Update() {
  if (_firstFrame) {
    Ext::SetTop(_rect.get(), FIRST_FRAME_OFFSET);
    Ext::SetLeft(_rect.get(), FIRST_FRAME_OFFSET);
    Ext::SetRight(_rect.get(), FIRST_FRAME_OFFSET);
    _firstFrame = false;
    return;
  }
  if (!_safeAreaRT) {
    if (auto* area = GetComponentInParent<ui::SafeArea>(true)) _safeAreaRT = area->_Rect();
    if (!_safeAreaRT) return;
  }
  engine::Rect r = _safeAreaRT->rect();
  if (r.width == _contentWidth && r.height == _contentHeight) return;
  _contentWidth = r.width;
  _contentHeight = r.height;
  Refresh();
}

// In single precision throughout: the margins come out whole where the layout expects it
// (1900 under an anchor of 0.95 grows by exactly 100).
void InverseSafeArea::Refresh() {
  if (!_safeAreaRT || !_rect) return;
  engine::Vector2 amin = _safeAreaRT->anchorMin();
  engine::Vector2 amax = _safeAreaRT->anchorMax();
  const float hundred = 100.f;
  if (amax.y < 1) {
    float extra = _contentHeight * hundred / (amax.y * hundred) - _contentHeight;
    float n = std::ceil(extra);
    Ext::SetTop(_rect.get(), -n);
    Ext::SetLeft(_rect.get(), 0);
    Ext::SetRight(_rect.get(), 0);
  } else if (amax.x < 1) {
    // The area's width is the share amax.x of the full width, so dividing by that share gives the
    // full width back: 750 under an anchor of 0.75 gives 1000, and 250 is added on both left and
    // right. This branch is reached only when the top anchor is at 1.
    float extra = _contentWidth * hundred / (amax.x * hundred) - _contentWidth;
    float n = std::ceil(extra);
    Ext::SetLeft(_rect.get(), -n);
    Ext::SetRight(_rect.get(), -n);
    Ext::SetTop(_rect.get(), 0);
  } else if (amin.x > 0) {
    // Here the share is 1 - amin.x: 750 with a left anchor of 0.25 again gives 1000 and a margin
    // of 250.
    float extra = _contentWidth * hundred / (hundred - amin.x * hundred) - _contentWidth;
    float n = std::ceil(extra);
    Ext::SetLeft(_rect.get(), -n);
    Ext::SetRight(_rect.get(), -n);
    Ext::SetTop(_rect.get(), 0);
  }
}

}  // namespace ca::zepho
