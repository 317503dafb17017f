#pragma once
// Small builders for UI trees in tests.
#include <string>

#include "platform/engine/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace kuvo::testing {

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;

// A screen-space overlay canvas with a raycaster.
inline engine::ui::Canvas* MakeCanvas(const std::string& name, int sortingOrder,
                                      engine::ui::RenderMode mode = engine::ui::RenderMode::ScreenSpaceOverlay) {
  GameObject* o = GameObject::Create(name);
  auto* c = o->AddComponent<engine::ui::Canvas>();
  c->SetRenderMode(mode);
  c->SetSortingOrder(sortingOrder);
  o->AddComponent<engine::ui::GraphicRaycaster>();
  return c;
}

// A child rectangle at an anchored position with a size, anchored at the parent's centre.
inline RectTransform* MakeRect(const std::string& name, engine::Transform* parent, Vector2 position = {0, 0},
                               Vector2 size = {100, 100}) {
  GameObject* o = GameObject::Create(name, parent);
  auto* rt = o->AddComponent<RectTransform>();
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

// A full-parent rectangle.
inline RectTransform* MakeStretched(const std::string& name, engine::Transform* parent) {
  auto* rt = MakeRect(name, parent);
  rt->StretchToParent();
  return rt;
}

inline engine::ui::Image* MakeImage(const std::string& name, engine::Transform* parent, Vector2 position = {0, 0},
                                    Vector2 size = {100, 100}) {
  auto* rt = MakeRect(name, parent, position, size);
  return rt->gameObject()->AddComponent<engine::ui::Image>();
}

}  // namespace kuvo::testing
