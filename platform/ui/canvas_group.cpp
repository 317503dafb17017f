/*
 * Answers whether an object may be interacted with or hit, and how opaque it is, by walking the
 * canvas groups from it up to the root. The three static queries share that walk and differ in the
 * verdict they pass. Nothing is cached, so a changed setting counts at the next query; changes
 * other than alpha are also announced to the UI behaviours below the group.
 */
#include "platform/ui/canvas_group.h"

#include <algorithm>
#include <functional>

#include "platform/engine/engine.h"
#include "platform/ui/ui_behaviour.h"

namespace engine::ui {
namespace {

// Walks the groups from `o` upwards, asking `verdict` of each enabled one, until a group
// that ignores its parents. Stops early (false) when a verdict is false.
bool AllGroups(const GameObject* o, const std::function<bool(const CanvasGroup&)>& verdict) {
  for (const GameObject* cur = o; cur; cur = cur->parentObject()) {
    bool stop = false;
    for (auto* g : cur->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      if (!verdict(*g)) return false;
      // Only noted here, so that the object's remaining groups are still asked before the walk
      // ends.
      if (g->ignoreParentGroups()) stop = true;
    }
    if (stop) break;
  }
  return true;
}

void NotifySubtree(GameObject* o) {
  for (auto* b : o->GetComponentsInChildren<UIBehaviour>(true))
    Engine::InvokeHook(b, "OnCanvasGroupChanged", [b] { b->OnCanvasGroupChanged(); });
}

}  // namespace

void CanvasGroup::Changed() {
  if (gameObject()) NotifySubtree(gameObject());
}

void CanvasGroup::SetAlpha(float a) {
  a = std::clamp(a, 0.f, 1.f);
  // Unlike the other setters, a new alpha sends no OnCanvasGroupChanged.
  if (a == _alpha) return;
  _alpha = a;
}

void CanvasGroup::SetInteractable(bool v) {
  if (v == _interactable) return;
  _interactable = v;
  Changed();
}

void CanvasGroup::SetBlocksRaycasts(bool v) {
  if (v == _blocksRaycasts) return;
  _blocksRaycasts = v;
  Changed();
}

void CanvasGroup::SetIgnoreParentGroups(bool v) {
  if (v == _ignoreParentGroups) return;
  _ignoreParentGroups = v;
  Changed();
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject* o) {
  return AllGroups(o, [](const CanvasGroup& g) { return g.interactable(); });
}

bool CanvasGroup::GroupsAllowRaycasts(const GameObject* o) {
  return AllGroups(o, [](const CanvasGroup& g) { return g.IsRaycastLocationValid(); });
}

float CanvasGroup::EffectiveAlpha(const GameObject* o) {
  float alpha = 1.f;
  AllGroups(o, [&alpha](const CanvasGroup& g) {
    alpha *= g.alpha();
    // Never vetoes, so the walk multiplies every group it reaches: 0.5 under 0.5 gives 0.25.
    return true;
  });
  return alpha;
}

}  // namespace engine::ui
