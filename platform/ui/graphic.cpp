#include "platform/ui/graphic.h"

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"

namespace engine::ui {

void Graphic::Awake() { gameObject()->AddComponent<RectTransform>(); }

Canvas* Graphic::canvas() const {
  for (const GameObject* o = gameObject(); o; o = o->parentObject())
    if (auto* c = o->GetComponent<Canvas>()) return c;
  return nullptr;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
  if (!isActiveAndEnabled() || !_raycastTarget) return false;
  if (!RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint)) return false;
  for (const GameObject* o = gameObject(); o; o = o->parentObject()) {
    bool stop = false;
    for (auto* g : o->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      if (!g->IsRaycastLocationValid()) return false;
      if (g->ignoreParentGroups()) stop = true;
    }
    if (auto* c = o->GetComponent<Canvas>(); c && c->overrideSorting()) stop = true;
    if (stop) break;
  }
  return true;
}

}  // namespace engine::ui
