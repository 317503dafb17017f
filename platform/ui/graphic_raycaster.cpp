#include "platform/ui/graphic_raycaster.h"

#include <algorithm>
#include <typeinfo>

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

// A point in a child's local space, from the same point in its parent's: the inverse of
// the child's local translation, rotation and scale. False for a flattened child.
bool IntoChild(const Transform* child, const Vector3& parentPoint, Vector3& out) {
  Vector3 s = child->localScale();
  if (s.x == 0 || s.y == 0 || s.z == 0) return false;
  Vector3 p = parentPoint - child->localPosition();
  const Quaternion& q = child->localRotation();
  if (q.x != 0 || q.y != 0 || q.z != 0) p = Quaternion::Inverse(q) * p;  // UI trees rarely turn
  out = Vector3(p.x / s.x, p.y / s.y, p.z / s.z);
  return true;
}

// The object's rectangle transform without a dynamic cast in the common case.
const RectTransform* AsRect(const Transform* t) {
  if (!t) return nullptr;
  if (typeid(*t) == typeid(RectTransform)) return static_cast<const RectTransform*>(t);
  return dynamic_cast<const RectTransform*>(t);
}

struct Walk {
  const Canvas* mine;
  const GraphicRaycaster* module;
  int sortingOrder;
  Vector2 screenPoint;
  int depth = 0;
  std::vector<RaycastResult>* out;
};

// Depth-first over the root canvas in drawing order, carrying the point in each object's
// local space; collects the graphics of `mine` under it.
// The rectangles' sizes are worked out on the way down too.
void Collect(const GameObject* o, const Canvas* owner, const Vector3& point, Vector2 parentSize, Walk& w,
             const Rect* known = nullptr) {
  if (!o->activeSelf()) return;
  if (Canvas* c = Canvas::EnabledOn(o)) owner = c;
  const RectTransform* rt = AsRect(o->transform());
  Rect rect = known ? *known : (rt ? rt->RectIn(parentSize) : Rect());
  if (const std::vector<Graphic*>* graphics = Graphic::EnabledOn(o)) {
    for (Graphic* g : *graphics) {
      int d = w.depth++;
      if (owner != w.mine || !rt || !g->HitsLocal(Vector2(point.x, point.y), rect)) continue;
      RaycastResult r;
      r.gameObject = const_cast<GameObject*>(o);
      r.module = const_cast<GraphicRaycaster*>(w.module);
      r.depth = d;
      r.sortingOrder = w.sortingOrder;
      r.screenPosition = w.screenPoint;
      w.out->push_back(r);
    }
  }
  for (const auto& child : o->children()) {
    Vector3 p;
    if (IntoChild(child->transform(), point, p)) Collect(child.get(), owner, p, rect.size(), w);
  }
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
  if (!root->gameObject()->activeInHierarchy()) return;
  std::vector<RaycastResult> hits;
  Walk walk{mine, this, mine->effectiveSortingOrder(), data.position, 0, &hits};
  Vector3 point = root->transform()->InverseTransformPoint(Vector3(data.position.x, data.position.y, 0));
  Rect rootRect = root->rectTransform() ? root->rectTransform()->rect() : Rect();
  Collect(root->gameObject(), nullptr, point, Vector2(), walk, &rootRect);
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
  results.insert(results.end(), hits.begin(), hits.end());
}

}  // namespace engine::ui
