#include "platform/ui/rect_transform.h"

#include "platform/engine/engine.h"

namespace engine::ui {

Vector2 RectTransform::ParentSize() const {
  if (_hasRootSize) return _rootSize;
  if (auto* p = dynamic_cast<RectTransform*>(parent())) return p->rect().size();
  return Vector2(0, 0);
}

Rect RectTransform::rect() const {
  if (_hasRootSize) return Rect(-_pivot.x * _rootSize.x, -_pivot.y * _rootSize.y, _rootSize.x, _rootSize.y);
  Vector2 ps = ParentSize();
  Vector2 size((_anchorMax.x - _anchorMin.x) * ps.x + _sizeDelta.x, (_anchorMax.y - _anchorMin.y) * ps.y + _sizeDelta.y);
  return Rect(-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y);
}

Vector2 RectTransform::offsetMin() const {
  return Vector2(_anchoredPosition.x - _sizeDelta.x * _pivot.x, _anchoredPosition.y - _sizeDelta.y * _pivot.y);
}

Vector2 RectTransform::offsetMax() const {
  return Vector2(_anchoredPosition.x + _sizeDelta.x * (1 - _pivot.x), _anchoredPosition.y + _sizeDelta.y * (1 - _pivot.y));
}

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
  // The local position follows the anchored position within the parent's rectangle.
  Vector2 ps = ParentSize();
  Rect pr(0, 0, ps.x, ps.y);
  if (auto* p = dynamic_cast<RectTransform*>(parent())) pr = p->rect();
  Vector2 anchorRef((pr.x + pr.width * (_anchorMin.x + _anchorMax.x) / 2.f),
                    (pr.y + pr.height * (_anchorMin.y + _anchorMax.y) / 2.f));
  Vector3 lp = localPosition();
  SetLocalPosition(Vector3(anchorRef.x + v.x, anchorRef.y + v.y, lp.z));
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  Rect r = rect();
  corners[0] = TransformPoint(Vector3(r.x, r.y, 0));
  corners[1] = TransformPoint(Vector3(r.x, r.y + r.height, 0));
  corners[2] = TransformPoint(Vector3(r.x + r.width, r.y + r.height, 0));
  corners[3] = TransformPoint(Vector3(r.x + r.width, r.y, 0));
}

void RectTransform::StretchToParent() {
  _anchorMin = Vector2(0, 0);
  _anchorMax = Vector2(1, 1);
  _sizeDelta = Vector2(0, 0);
  SetAnchoredPosition(Vector2(0, 0));
  RefreshLayout();
}

void RectTransform::SetRootSize(Vector2 size) {
  _hasRootSize = true;
  _rootSize = size;
  RefreshLayout();
}

void RectTransform::RefreshLayout() {
  GameObject* o = gameObject();
  if (!o || o->IsDestroyed()) return;
  Vector2 size = rect().size();
  if (size == _lastSize) return;
  bool first = _lastSize.x < 0;
  _lastSize = size;
  if (!first) {
    auto comps = o->components();
    for (auto& c : comps)
      if (!c->IsDestroyed())
        Engine::InvokeHook(c.get(), "OnRectTransformDimensionsChange", [&c] { c->OnRectTransformDimensionsChange(); });
  }
  auto children = o->children();
  for (auto& ch : children)
    if (auto* rt = dynamic_cast<RectTransform*>(ch->transform())) rt->RefreshLayout();
}

void RectTransform::CopyFrom(const Transform& other) {
  Transform::CopyFrom(other);
  if (auto* r = dynamic_cast<const RectTransform*>(&other)) {
    _anchorMin = r->_anchorMin;
    _anchorMax = r->_anchorMax;
    _pivot = r->_pivot;
    _sizeDelta = r->_sizeDelta;
    _anchoredPosition = r->_anchoredPosition;
  }
}

}  // namespace engine::ui
