/*
 * Changing a fit mode marks the rectangle for a layout rebuild, and the layout callbacks then
 * resize it one axis at a time through Fit.
 */
#include "platform/ui/content_size_fitter.h"

#include "platform/ui/layout_rebuilder.h"

namespace engine::ui {

void ContentSizeFitter::SetHorizontalFit(FitMode m) {
  _horizontalFit = m;
  SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode m) {
  _verticalFit = m;
  SetDirty();
}

void ContentSizeFitter::SetDirty() {
  // Setters can run when there is no live object whose rectangle could be marked.
  if (!gameObject() || IsDestroyed()) return;
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ContentSizeFitter::Fit(int axis) {
  FitMode mode = axis == 0 ? _horizontalFit : _verticalFit;
  // Leaves the size on this axis to whoever else sets it.
  if (mode == FitMode::Unconstrained) return;
  RectTransform* r = rectTransform();
  float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(r, axis) : LayoutUtility::GetPreferredSize(r, axis);
  r->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine::ui
