/*
 * Computes a UI rectangle from its anchors, size delta and pivot, and keeps the local and anchored
 * positions in step. Setters store their values and end in RefreshLayout, which applies the
 * position, compares size and pivot with the last ones seen, notifies components and goes on to
 * the child rectangles. Changes to the local position come back through OnLocalChanged, with a
 * flag to stop the two directions feeding each other. A reparent that keeps the world position
 * relies on the size remembered from the last layout.
 */
#include "platform/ui/rect_transform.h"

#include "platform/engine/engine.h"

namespace engine::ui {

const RectTransform* RectTransform::ParentRectTransform() const {
  const Transform* p = parent();
  // Both cached pointers start as null, so a rectangle without a parent matches at once and needs
  // no cast.
  if (p != _parentSeen) {
    _parentSeen = p;
    _parentRect = dynamic_cast<const RectTransform*>(p);
  }
  return _parentRect;
}

Vector2 RectTransform::ParentSize() const {
  if (auto* p = ParentRectTransform()) return p->rect().size();
  return Vector2(0, 0);
}

Rect RectTransform::ParentRect() const {
  if (auto* p = ParentRectTransform()) return p->rect();
  return Rect(0, 0, 0, 0);
}

Rect RectTransform::rect() const { return RectIn(_hasRootSize ? Vector2(0, 0) : ParentSize()); }

Rect RectTransform::RectIn(Vector2 ps) const {
  Vector2 size = _rootSize;
  // The size is the anchors' share of the parent plus the size delta. In a parent 800 wide,
  // anchors 0.25 and 0.75 with a delta of -20 give 400 - 20 = 380, and a pivot of 0.5 puts the
  // left edge at -190.
  if (!_hasRootSize)
    size = Vector2((_anchorMax.x - _anchorMin.x) * ps.x + _sizeDelta.x, (_anchorMax.y - _anchorMin.y) * ps.y + _sizeDelta.y);
  return Rect(-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y);
}

Vector2 RectTransform::AnchorReference() const {
  Rect pr = ParentRect();
  // The pivot picks a point between the anchors. With anchors 0.25 and 0.75 and pivot 0, a parent
  // rectangle starting at -400 and 800 wide gives -400 + 200 = -200.
  Vector2 a(_anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x, _anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y);
  return Vector2(pr.x + pr.width * a.x, pr.y + pr.height * a.y);
}

void RectTransform::ApplyPosition() {
  if (_hasRootSize || _applyingPosition) return;
  Vector2 p = AnchorReference() + _anchoredPosition;
  Vector3 lp = localPosition();
  if (lp.x == p.x && lp.y == p.y) return;
  // Without the flag, a local-change callback from this write would recompute the anchored
  // position that is being applied.
  _applyingPosition = true;
  SetLocalPosition(Vector3(p.x, p.y, lp.z));
  _applyingPosition = false;
}

void RectTransform::AnchoredFromLocal() {
  Vector3 lp = localPosition();
  _anchoredPosition = Vector2(lp.x, lp.y) - AnchorReference();
}

void RectTransform::OnLocalChanged() {
  if (_applyingPosition || _hasRootSize) return;
  // A parent that differs from the last layout's means this move belongs to a reparent;
  // OnTransformParentChanged acts on the flag.
  if (parent() != _layoutParent) _reparentKeepsWorld = true;
  AnchoredFromLocal();
}

void RectTransform::OnTransformParentChanged() {
  if (parent() != _layoutParent) {
    // A negative last width means no layout has happened yet, so there is no size to keep.
    if (_reparentKeepsWorld && _lastSize.x >= 0) {
      // The world position (and scale) were kept by the reparent; keep the size too.
      Vector2 ps = ParentSize();
      // Solves the size formula for the delta: a width of 200 with anchors 0 and 1 in a new parent
      // 500 wide gives -300.
      _sizeDelta = Vector2(_lastSize.x - (_anchorMax.x - _anchorMin.x) * ps.x, _lastSize.y - (_anchorMax.y - _anchorMin.y) * ps.y);
      AnchoredFromLocal();
    }
    _layoutParent = parent();
  }
  // Cleared on every path, so that a later plain reparent is not taken for one that keeps the
  // world position.
  _reparentKeepsWorld = false;
  RefreshLayout();
}

Vector2 RectTransform::offsetMin() const {
  return Vector2(_anchoredPosition.x - _sizeDelta.x * _pivot.x, _anchoredPosition.y - _sizeDelta.y * _pivot.y);
}

Vector2 RectTransform::offsetMax() const {
  return Vector2(_anchoredPosition.x + _sizeDelta.x * (1 - _pivot.x), _anchoredPosition.y + _sizeDelta.y * (1 - _pivot.y));
}

// Moves the lower-left corner and leaves the opposite one in place. With position 10, delta 100
// and pivot 0.5 the offsets are -40 and 60; setting the minimum to -20 gives delta 80 and position
// 20, so the maximum stays 60.
void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 delta = v - offsetMin();
  _sizeDelta = _sizeDelta - delta;
  _anchoredPosition = _anchoredPosition + Vector2(delta.x * (1 - _pivot.x), delta.y * (1 - _pivot.y));
  RefreshLayout();
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 delta = v - offsetMax();
  _sizeDelta = _sizeDelta + delta;
  _anchoredPosition = _anchoredPosition + Vector2(delta.x * _pivot.x, delta.y * _pivot.y);
  RefreshLayout();
}

void RectTransform::SetAnchorMin(Vector2 v) {
  _anchorMin = v;
  RefreshLayout();
}
void RectTransform::SetAnchorMax(Vector2 v) {
  _anchorMax = v;
  RefreshLayout();
}
void RectTransform::SetPivot(Vector2 v) {
  _pivot = v;
  RefreshLayout();
}
void RectTransform::SetSizeDelta(Vector2 v) {
  _sizeDelta = v;
  RefreshLayout();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
  _anchoredPosition = v;
  RefreshLayout();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  Vector2 ps = ParentSize();
  Vector2 sd = _sizeDelta;
  // In a parent 800 wide with anchors 0 and 0.5, a size of 300 needs a delta of 300 - 400 = -100.
  sd[i] = size - ps[i] * (_anchorMax[i] - _anchorMin[i]);
  SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool end = edge == Edge::Top || edge == Edge::Right;
  float anchor = end ? 1.f : 0.f;
  // With both anchors on the edge the parent's size adds nothing, so the size delta is the whole
  // size. The other axis is untouched.
  _anchorMin[axis] = anchor;
  _anchorMax[axis] = anchor;
  _sizeDelta[axis] = size;
  // For the right edge, inset 10, size 100 and pivot 0.5 give -60, so the rectangle spans -110 to
  // -10 from that edge.
  _anchoredPosition[axis] = end ? -inset - size * (1 - _pivot[axis]) : inset + size * _pivot[axis];
  RefreshLayout();
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  Rect r = rect();
  Matrix4x4 m = localToWorldMatrix();
  corners[0] = m.MultiplyPoint3x4(Vector3(r.x, r.y, 0));
  corners[1] = m.MultiplyPoint3x4(Vector3(r.x, r.y + r.height, 0));
  corners[2] = m.MultiplyPoint3x4(Vector3(r.x + r.width, r.y + r.height, 0));
  corners[3] = m.MultiplyPoint3x4(Vector3(r.x + r.width, r.y, 0));
}

void RectTransform::StretchToParent() {
  _anchorMin = Vector2(0, 0);
  _anchorMax = Vector2(1, 1);
  _sizeDelta = Vector2(0, 0);
  _anchoredPosition = Vector2(0, 0);
  RefreshLayout();
}

void RectTransform::SetRootSize(Vector2 size) {
  // From here on the anchors and the parent no longer affect the size, and the local position is
  // no longer driven by the anchored one.
  _hasRootSize = true;
  _rootSize = size;
  RefreshLayout();
}

void RectTransform::RefreshLayout() {
  GameObject* o = gameObject();
  if (!o || o->IsDestroyed()) return;
  // Applied before the early return, because a change of anchors or parent can move the rectangle
  // without resizing it.
  ApplyPosition();
  Vector2 size = rect().size();
  bool sizeChanged = !(size == _lastSize);
  bool pivotChanged = !(_pivot == _lastPivot);
  if (!sizeChanged && !pivotChanged) return;
  bool first = _lastSize.x < 0;
  // Stored before the hooks and the recursion, so a nested refresh with the same size and pivot
  // returns early. The first layout records its size without notifying, but still lays out the
  // children.
  _lastSize = size;
  _lastPivot = _pivot;
  if (sizeChanged && !first) NotifyDimensionsChanged();
  // The children's anchor reference points depend on this rectangle's size and pivot.
  auto children = o->children();
  for (auto& ch : children)
    if (auto* rt = dynamic_cast<RectTransform*>(ch->transform())) rt->RefreshLayout();
}

void RectTransform::NotifyDimensionsChanged() {
  GameObject* o = gameObject();
  if (!o || o->IsDestroyed()) return;
  auto comps = o->components();
  // An earlier component's hook may destroy a later one, so each is checked just before its call.
  for (auto& c : comps)
    if (!c->IsDestroyed())
      Engine::InvokeHook(c.get(), "OnRectTransformDimensionsChange", [&c] { c->OnRectTransformDimensionsChange(); });
}

void RectTransform::CopyFrom(const Transform& other) {
  Transform::CopyFrom(other);
  // Adopting the current parent keeps the copy from looking like a reparent.
  _layoutParent = parent();
  if (auto* r = dynamic_cast<const RectTransform*>(&other)) {
    _anchorMin = r->_anchorMin;
    _anchorMax = r->_anchorMax;
    _pivot = r->_pivot;
    _sizeDelta = r->_sizeDelta;
    _anchoredPosition = r->_anchoredPosition;
  } else {
    // A plain transform has no anchored position, so it is derived from the local one.
    AnchoredFromLocal();
  }
  // Known from the start, so that a keep-world reparent before any layout keeps the size.
  _lastSize = rect().size();
  _lastPivot = _pivot;
}

// ---- RectTransformUtility ----

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                             Vector2& local) {
  if (!rect) return false;
  Vector3 s = rect->lossyScale();
  // A zero scale cannot be inverted; `local` is then left unchanged.
  if (s.x == 0 || s.y == 0) return false;
  Vector3 p = rect->InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, 0));
  local = Vector2(p.x, p.y);
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) return false;
  Rect r = rect->rect();
  // Inclusive on every edge: a tap on a full-screen rectangle's last pixel row still hits.
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldCenter(const RectTransform* rect) {
  Vector3 c[4];
  rect->GetWorldCorners(c);
  // The midpoint of two opposite corners is the centre even when the rectangle is rotated.
  return Vector2((c[0].x + c[2].x) / 2.f, (c[0].y + c[2].y) / 2.f);
}

}  // namespace engine::ui
