#include "platform/ui/graphic_raycaster.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace engine::ui {
namespace {

struct Registry {
  std::vector<Ref<GraphicRaycaster>> raycasters;
  std::uint64_t next = 1;
  bool hooked = false;
};

Registry& R() {
  static Registry r;
  if (!r.hooked) {
    r.hooked = true;
    Engine::onReset().Add([] {
      R().raycasters.clear();
      R().next = 1;
    });
  }
  return r;
}

// Depth-first over the root canvas in drawing order; collects the graphics of `mine`.
void Collect(const GameObject* o, const Canvas* owner, const Canvas* mine, Vector2 point, int& depth,
             const GraphicRaycaster* module, int sortingOrder, std::vector<RaycastResult>& out) {
  if (!o->activeInHierarchy()) return;
  if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) owner = c;
  for (const auto& comp : o->components()) {
    auto* g = dynamic_cast<Graphic*>(comp.get());
    if (!g || g->IsDestroyed() || !g->isActiveAndEnabled()) continue;
    int d = depth++;
    if (owner != mine || !g->Raycast(point)) continue;
    RaycastResult r;
    r.gameObject = const_cast<GameObject*>(o);
    r.module = const_cast<GraphicRaycaster*>(module);
    r.depth = d;
    r.sortingOrder = sortingOrder;
    r.screenPosition = point;
    out.push_back(r);
  }
  for (const auto& child : o->children()) Collect(child.get(), owner, mine, point, depth, module, sortingOrder, out);
}

}  // namespace

void GraphicRaycaster::OnEnable() {
  _enableOrder = R().next++;
  R().raycasters.push_back(this);
}

void GraphicRaycaster::OnDisable() {
  std::erase_if(R().raycasters, [this](const Ref<GraphicRaycaster>& r) { return !r || r.get() == this; });
}

std::vector<GraphicRaycaster*> GraphicRaycaster::All() {
  std::vector<GraphicRaycaster*> out;
  for (auto& r : R().raycasters)
    if (auto* p = r.get(); p && p->isActiveAndEnabled()) out.push_back(p);
  return out;
}

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

void GraphicRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) const {
  Canvas* mine = canvas();
  if (!mine || !mine->isActiveAndEnabled()) return;
  Canvas* root = mine->rootCanvas();
  std::vector<RaycastResult> hits;
  int depth = 0;
  Collect(root->gameObject(), nullptr, mine, data.position, depth, this, mine->effectiveSortingOrder(), hits);
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
  results.insert(results.end(), hits.begin(), hits.end());
}

}  // namespace engine::ui
