/*
 * Forwards the engine's size-change event to the one installed action; events before Init, or with
 * an empty action, are ignored.
 */
#include "framework/mobile/rect_transform_listener.h"

namespace ca::zepho::mobile {

void RectTransformListener::Init(std::function<void()> rectTransformChanged) {
  _rectTransformChanged = std::move(rectTransformChanged);
}

void RectTransformListener::OnRectTransformDimensionsChange() {
  if (_rectTransformChanged) _rectTransformChanged();
}

}  // namespace ca::zepho::mobile
