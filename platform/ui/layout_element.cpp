/*
 * Changes the element's settings and requests a layout rebuild, but only when a value really
 * differs, so repeating a setter costs nothing; SetDirty ignores a component without a live
 * object.
 */
#include "platform/ui/layout_element.h"

#include "platform/ui/layout_rebuilder.h"

namespace engine::ui {

void LayoutElement::Set(float& field, float v) {
  if (field == v) return;
  field = v;
  SetDirty();
}

void LayoutElement::SetIgnoreLayout(bool v) {
  if (_ignoreLayout == v) return;
  _ignoreLayout = v;
  SetDirty();
}

void LayoutElement::SetLayoutPriority(int p) {
  if (_layoutPriority == p) return;
  _layoutPriority = p;
  SetDirty();
}

void LayoutElement::SetDirty() {
  if (!gameObject() || IsDestroyed()) return;
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

}  // namespace engine::ui
