/*
 * Queues the roots of changed layouts and runs the layout passes over them. Marking climbs from a
 * rectangle through the layout groups directly above it and stores the topmost one once; the
 * engine's input step, hooked on the first use of the shared state, drains that queue. A rebuild
 * walks the tree four times, calculating and then controlling the horizontal axis before the
 * vertical one. Marks that arrive while a rebuild runs are dropped, so placing children does not
 * queue more work. The size queries merge what the live layout elements of one object report.
 */
#include "platform/ui/layout_rebuilder.h"

#include <algorithm>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/ui/layout_group.h"

namespace engine::ui {
namespace {

struct Pending {
  std::vector<Ref<RectTransform>> roots;
  bool rebuilding = false;
  bool hooked = false;
};

Pending& P() {
  static Pending p;
  // The flag limits the two subscriptions to the first call. A reset empties the queue but leaves
  // the flag set.
  if (!p.hooked) {
    p.hooked = true;
    Engine::onInputStep().Add([] { LayoutRebuilder::RebuildPending(); });
    Engine::onReset().Add([] {
      P().roots.clear();
      P().rebuilding = false;
    });
  }
  return p;
}

bool IsLive(const Component* c) {
  if (!c || c->IsDestroyed()) return false;
  // A behaviour must be active and enabled; any other component counts as live until it is
  // destroyed.
  if (auto* b = dynamic_cast<const Behaviour*>(c)) return b->isActiveAndEnabled();
  return true;
}

template <typename I>
std::vector<I*> LiveOf(const GameObject* o) {
  std::vector<I*> out;
  for (const auto& c : o->components())
    if (auto* i = dynamic_cast<I*>(c.get()); i && IsLive(c.get())) out.push_back(i);
  return out;
}

bool HasLayoutGroup(const GameObject* o) { return !LiveOf<LayoutGroup>(o).empty(); }

RectTransform* RectOf(const GameObject* o) { return dynamic_cast<RectTransform*>(o->transform()); }

// Children first: a group's sizes are the sums of its children's.
void Calculate(GameObject* o, bool horizontal) {
  if (!o->activeInHierarchy()) return;
  auto elements = LiveOf<ILayoutElement>(o);
  // An object with no live layout element ends the descent, so elements deeper below it are not
  // reached by this walk.
  if (elements.empty()) return;
  auto children = o->children();
  for (auto& ch : children)
    if (RectOf(ch.get())) Calculate(ch.get(), horizontal);
  for (auto* e : elements) {
    if (horizontal) e->CalculateLayoutInputHorizontal();
    else e->CalculateLayoutInputVertical();
  }
}

// Parents first: a group places its children before they place theirs.
void Control(GameObject* o, bool horizontal) {
  if (!o->activeInHierarchy()) return;
  auto controllers = LiveOf<ILayoutController>(o);
  if (controllers.empty()) return;
  // Controllers that size their own object run first, so that its groups then place children
  // inside the settled size. The stable partition keeps component order within both halves.
  std::stable_partition(controllers.begin(), controllers.end(), [](ILayoutController* c) { return c->controlsSelf(); });
  for (auto* c : controllers) {
    if (horizontal) c->SetLayoutHorizontal();
    else c->SetLayoutVertical();
  }
  auto children = o->children();
  for (auto& ch : children)
    if (RectOf(ch.get())) Control(ch.get(), horizontal);
}

void Rebuild(RectTransform* root) {
  if (!root || !root->gameObject() || root->gameObject()->IsDestroyed()) return;
  GameObject* o = root->gameObject();
  auto& p = P();
  // Restoring the earlier value, rather than false, keeps the guard up when a forced rebuild is
  // called from inside another one.
  bool was = p.rebuilding;
  p.rebuilding = true;
  // The order matters: widths are final before heights are calculated, so an element's height may
  // depend on its width.
  Calculate(o, true);
  Control(o, true);
  Calculate(o, false);
  Control(o, false);
  p.rebuilding = was;
}

}  // namespace

// The highest priority wins and equal priorities take the larger value. Elements reporting 50 at
// priority 0, -1 at priority 1 and 80 at priority 0 give 80; a further one reporting 30 at
// priority 1 would make it 30.
float LayoutUtility::GetLayoutProperty(const RectTransform* rect,
                                       const std::function<float(const ILayoutElement&)>& property,
                                       float defaultValue) {
  if (!rect || !rect->gameObject()) return defaultValue;
  float result = defaultValue;
  int best = std::numeric_limits<int>::min();
  for (const auto& c : rect->gameObject()->components()) {
    auto* e = dynamic_cast<ILayoutElement*>(c.get());
    if (!e || !IsLive(c.get())) continue;
    if (auto* ig = dynamic_cast<ILayoutIgnorer*>(c.get()); ig && ig->ignoreLayout()) continue;
    int priority = e->layoutPriority();
    if (priority < best) continue;
    float value = property(*e);
    // A negative value means "not set". Skipping it before `best` is raised lets lower priorities
    // still supply the value.
    if (value < 0) continue;
    if (priority > best) {
      result = value;
      best = priority;
    } else if (value > result) {
      result = value;
    }
  }
  return result;
}

float LayoutUtility::GetMinSize(const RectTransform* r, int axis) { return axis == 0 ? GetMinWidth(r) : GetMinHeight(r); }
float LayoutUtility::GetPreferredSize(const RectTransform* r, int axis) {
  return axis == 0 ? GetPreferredWidth(r) : GetPreferredHeight(r);
}
float LayoutUtility::GetFlexibleSize(const RectTransform* r, int axis) {
  return axis == 0 ? GetFlexibleWidth(r) : GetFlexibleHeight(r);
}
float LayoutUtility::GetMinWidth(const RectTransform* r) {
  return GetLayoutProperty(r, [](const ILayoutElement& e) { return e.minWidth(); }, 0);
}
float LayoutUtility::GetPreferredWidth(const RectTransform* r) {
  // The preferred width is raised to the minimum: a minimum of 80 with a preferred 50 gives 80.
  return std::max(GetMinWidth(r), GetLayoutProperty(r, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0));
}
float LayoutUtility::GetFlexibleWidth(const RectTransform* r) {
  return GetLayoutProperty(r, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0);
}
float LayoutUtility::GetMinHeight(const RectTransform* r) {
  return GetLayoutProperty(r, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}
float LayoutUtility::GetPreferredHeight(const RectTransform* r) {
  return std::max(GetMinHeight(r), GetLayoutProperty(r, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0));
}
float LayoutUtility::GetFlexibleHeight(const RectTransform* r) {
  return GetLayoutProperty(r, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

bool LayoutUtility::TakesPartInLayout(const RectTransform* rect) {
  if (!rect || !rect->gameObject() || !rect->gameObject()->activeInHierarchy()) return false;
  for (const auto& c : rect->gameObject()->components())
    if (auto* ig = dynamic_cast<ILayoutIgnorer*>(c.get()); ig && IsLive(c.get()) && ig->ignoreLayout()) return false;
  return true;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
  auto& p = P();
  if (!rect || p.rebuilding || !rect->gameObject()) return;
  // The outermost of the unbroken chain of layout groups above the rectangle.
  GameObject* root = rect->gameObject();
  // The climb stops at the first parent without a live layout group, even if there is another
  // group further up.
  for (GameObject* o = root->parentObject(); o && HasLayoutGroup(o); o = o->parentObject()) root = o;
  RectTransform* r = RectOf(root);
  if (!r) return;
  if (std::none_of(p.roots.begin(), p.roots.end(), [r](const Ref<RectTransform>& x) { return x.get() == r; }))
    p.roots.emplace_back(r);
}

// Starts at the given rectangle without climbing to an outer group, and leaves the queue as it is,
// so a marked root is still rebuilt later.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) { Rebuild(rect); }

void LayoutRebuilder::RebuildPending() {
  auto& p = P();
  if (p.roots.empty() || p.rebuilding) return;
  // The queue is taken over and emptied before any rebuild runs, so the loop walks a list that
  // later marks cannot change.
  auto roots = std::move(p.roots);
  p.roots.clear();
  for (auto& r : roots)
    if (r) Rebuild(r.get());
}

bool LayoutRebuilder::HasPending() { return !P().roots.empty(); }

}  // namespace engine::ui
