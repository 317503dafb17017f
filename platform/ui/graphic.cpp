/*
 * Keeps a table from each object to its enabled graphics and decides whether a point lands on a
 * graphic. OnEnable and OnDisable maintain the table and EnabledOn reads it, so the hit test need
 * not search an object's components. Raycast brings a screen point into local space and goes
 * through RaycastLocal, which adds the activity check, to HitsLocal; the raycaster walks the tree
 * itself and enters at HitsLocal with a rectangle it has already worked out.
 */
#include "platform/ui/graphic.h"

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"

#include <algorithm>
#include <unordered_map>

#include "platform/engine/engine.h"

namespace engine::ui {
namespace {
using EnabledMap = std::unordered_map<const GameObject*, std::vector<Graphic*>>;

// The enabled graphics by object, and the entries of objects left with none, kept for the next
// object whose graphic is enabled: switching pooled pieces on and off allocates nothing.
constexpr size_t kSpareEntries = 256;
struct EnabledGraphics {
  EnabledMap byObject;
  std::vector<EnabledMap::node_type> spare;
};

EnabledGraphics& Enabled() {
  static EnabledGraphics g;
  static const bool hooked = (Engine::onReset().Add([] {
                                Enabled().byObject.clear();
                                Enabled().spare.clear();
                              }),
                              true);
  (void)hooked;
  return g;
}
}  // namespace

void Graphic::Awake() { gameObject()->AddComponent<RectTransform>(); }

void Graphic::OnEnable() {
  auto& g = Enabled();
  auto it = g.byObject.find(gameObject());
  if (it == g.byObject.end()) {
    if (g.spare.empty()) {
      it = g.byObject.emplace(gameObject(), std::vector<Graphic*>{}).first;
    } else {
      auto entry = std::move(g.spare.back());
      g.spare.pop_back();
      // A node taken out of the map may have its key changed, so the entry and its vector's
      // storage serve the new object without a fresh allocation.
      entry.key() = gameObject();
      it = g.byObject.insert(std::move(entry)).position;
    }
  }
  auto& list = it->second;
  // Enabling twice must not list a graphic twice, or one touch would report it twice.
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Graphic::OnDisable() {
  auto& g = Enabled();
  auto it = g.byObject.find(gameObject());
  if (it == g.byObject.end()) return;
  std::erase(it->second, this);
  if (!it->second.empty()) return;
  if (g.spare.size() < kSpareEntries) {
    g.spare.push_back(g.byObject.extract(it));
  } else {
    g.byObject.erase(it);
  }
}

// The list is the live one: enabling or disabling a graphic of this object while walking it can
// invalidate the walk.
const std::vector<Graphic*>* Graphic::EnabledOn(const GameObject* o) {
  auto& m = Enabled().byObject;
  auto it = m.find(o);
  return it == m.end() ? nullptr : &it->second;
}

const RectTransform* Graphic::CachedRect() const {
  const Transform* t = transform();
  // The cast is repeated only when the transform pointer changes; a failed cast is remembered as
  // null too.
  if (t != _transformSeen) {
    _transformSeen = t;
    _rect = dynamic_cast<const RectTransform*>(t);
  }
  return _rect;
}

Canvas* Graphic::canvas() const {
  for (const GameObject* o = gameObject(); o; o = o->parentObject())
    if (auto* c = o->GetComponent<Canvas>()) return c;
  return nullptr;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, local)) return false;
  return RaycastLocal(local);
}

bool Graphic::RaycastLocal(Vector2 local) const { return isActiveAndEnabled() && HitsLocal(local); }

bool Graphic::HitsLocal(Vector2 local) const {
  const RectTransform* rt = CachedRect();
  return rt && HitsLocal(local, rt->rect());
}

bool Graphic::HitsLocal(Vector2 local, const Rect& r) const {
  if (!_raycastTarget) return false;
  if (local.x < r.xMin() || local.x > r.xMax() || local.y < r.yMin() || local.y > r.yMax()) return false;
  for (const GameObject* o = gameObject(); o; o = o->parentObject()) {
    bool stop = false;
    for (auto* g : o->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      if (!g->IsRaycastLocationValid()) return false;
      if (g->ignoreParentGroups()) stop = true;
    }
    // The groups on this object have been checked by now, so a canvas that sorts on its own still
    // obeys the groups beside it and escapes just those further up.
    if (auto* c = o->GetComponent<Canvas>(); c && c->overrideSorting()) stop = true;
    if (stop) break;
  }
  return true;
}

}  // namespace engine::ui
