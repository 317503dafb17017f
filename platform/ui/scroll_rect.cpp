/*
 * Turns a normalised scroll position into the content's anchored position and then notifies
 * listeners.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>

namespace engine::ui {

RectTransform* ScrollRect::viewport() const {
  if (auto* v = _viewport.get()) return v;
  return rectTransform();
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  if (_movementType == MovementType::Clamped) p = Vector2(std::clamp(p.x, 0.f, 1.f), std::clamp(p.y, 0.f, 1.f));
  // A disabled axis keeps its stored value.
  if (!_horizontal) p.x = _normalized.x;
  if (!_vertical) p.y = _normalized.y;
  if (p.x == _normalized.x && p.y == _normalized.y) return;
  _normalized = p;
  RectTransform* c = _content.get();
  RectTransform* v = viewport();
  if (c && v) {
    // Content smaller than the viewport hides nothing and stays at offset 0.
    Vector2 hidden = Vector2::Max(c->rect().size() - v->rect().size(), Vector2(0, 0));
    Vector2 pos = c->anchoredPosition();
    if (_horizontal) pos.x = -hidden.x * _normalized.x;
    // With 600 hidden, 0.25 gives an offset of 450, and 1 (the top) gives 0.
    if (_vertical) pos.y = hidden.y * (1 - _normalized.y);
    c->SetAnchoredPosition(pos);
  }
  _onValueChanged.Invoke(_normalized);
}

}  // namespace engine::ui
