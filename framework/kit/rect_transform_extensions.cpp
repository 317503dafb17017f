#include "framework/kit/rect_transform_extensions.h"

namespace ca::zepho {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;

namespace {

// The engine keeps a rectangle's anchored position as the place of its pivot relative to
// the anchor reference point (the anchors blended by the pivot) in the parent's rectangle;
// after the transform itself moved, bring it back in line.
void SyncAnchoredPosition(RectTransform* rect) {
  Rect area;
  if (auto* parent = dynamic_cast<RectTransform*>(rect->parent())) area = parent->rect();
  Vector2 blend(rect->anchorMin().x + (rect->anchorMax().x - rect->anchorMin().x) * rect->pivot().x,
                rect->anchorMin().y + (rect->anchorMax().y - rect->anchorMin().y) * rect->pivot().y);
  Vector2 reference = area.position() + Vector2::Scale(blend, area.size());
  rect->SetAnchoredPosition(Vector2(rect->localPosition()) - reference);
}

// Reparents keeping the world position, rotation and scale and the rectangle's own size,
// so that it still covers the same area: the offsets are measured anew from the new
// parent's anchors.
void SetParentKeepingArea(RectTransform* rect, RectTransform* parent) {
  Vector2 size = rect->rect().size();
  rect->SetParent(parent, true);
  Vector2 stretch = Vector2::Scale(rect->anchorMax() - rect->anchorMin(), parent->rect().size());
  rect->SetSizeDelta(size - stretch);
  SyncAnchoredPosition(rect);
}

}  // namespace

void RectTransformExtensions::SetTop(RectTransform* rect, float top) {
  rect->SetOffsetMax(Vector2(rect->offsetMax().x, -top));
}

void RectTransformExtensions::SetBottom(RectTransform* rect, float bottom) {
  rect->SetOffsetMin(Vector2(rect->offsetMin().x, bottom));
}

void RectTransformExtensions::SetLeft(RectTransform* rect, float left) {
  rect->SetOffsetMin(Vector2(left, rect->offsetMin().y));
}

void RectTransformExtensions::SetRight(RectTransform* rect, float right) {
  rect->SetOffsetMax(Vector2(-right, rect->offsetMax().y));
}

bool RectTransformExtensions::ContainsOtherRect(const RectTransform* rect, const RectTransform* other) {
  Vector3 mine[4];
  Vector3 theirs[4];
  rect->GetWorldCorners(mine);
  other->GetWorldCorners(theirs);
  // Corners: 0 bottom-left, 2 top-right.
  return mine[0].x <= theirs[0].x && mine[0].y <= theirs[0].y && mine[2].x >= theirs[2].x && mine[2].y >= theirs[2].y;
}

void RectTransformExtensions::SetAndStretchToParentSize(RectTransform* rect, RectTransform* parent) {
  Vector3 parentPosition = parent->position();
  rect->SetAnchoredPosition(Vector2(parentPosition.x, parentPosition.y));
  rect->SetAnchorMin(Vector2(0, 0));
  rect->SetAnchorMax(Vector2(1, 1));
  rect->SetPivot(Vector2(0.5f, 0.5f));
  rect->SetSizeDelta(parent->rect().size());

  SetParentKeepingArea(rect, parent);

  rect->SetLocalScale(Vector3::one());
  rect->SetLocalPosition(Vector3::zero());
  SyncAnchoredPosition(rect);
}

}  // namespace ca::zepho
