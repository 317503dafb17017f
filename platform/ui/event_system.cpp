/*
 * Picks the event system in charge, lets its input module process the pointers each frame, and
 * ranks the graphics under a point. Enabled systems stand in one shared list in the order they
 * were enabled, and the first active one is current. Hit tests gather results from all raycasters
 * and sort them with DrawsAbove, so the front result is the one on top.
 */
#include "platform/ui/event_system.h"

#include <algorithm>
#include <limits>

#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "platform/ui/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/input_module.h"

namespace engine::ui {
namespace {

struct Systems {
  std::vector<Ref<EventSystem>> list;
  bool hooked = false;
};

Systems& S() {
  static Systems s;
  if (!s.hooked) {
    s.hooked = true;
    Engine::onReset().Add([] { S().list.clear(); });
  }
  return s;
}

const Canvas* CanvasOf(const RaycastResult& r) { return r.module ? r.module->canvas() : nullptr; }

}  // namespace

EventSystem* EventSystem::current() {
  auto& list = S().list;
  // References to destroyed systems test false and are dropped before the loop dereferences them.
  std::erase_if(list, [](const Ref<EventSystem>& r) { return !r; });
  for (auto& r : list)
    if (r->isActiveAndEnabled()) return r.get();
  return nullptr;
}

EventSystem* EventSystem::EnsureExists() {
  if (auto* es = current()) return es;
  GameObject* o = GameObject::Create("EventSystem");
  // Keeps the object across scene loads.
  SceneManager::DontDestroyOnLoad(o);
  auto* es = o->AddComponent<EventSystem>();
  // Without an input module, Update would find nothing to process.
  o->AddComponent<StandaloneInputModule>();
  return es;
}

// A system that is disabled and enabled again goes to the back of the list, behind those that
// stayed enabled.
void EventSystem::OnEnable() { S().list.push_back(this); }

void EventSystem::OnDisable() {
  std::erase_if(S().list, [this](const Ref<EventSystem>& r) { return !r || r.get() == this; });
}

void EventSystem::Update() {
  // With several systems enabled, the others stay idle, so pointers aren't processed twice in a
  // frame.
  if (current() != this) return;
  if (auto* m = currentInputModule()) m->Process();
}

BaseInputModule* EventSystem::currentInputModule() const {
  for (auto* m : GetComponents<BaseInputModule>())
    if (m->isActiveAndEnabled()) return m;
  return nullptr;
}

bool EventSystem::DrawsAbove(const RaycastResult& a, const RaycastResult& b) {
  // One lexicographic key per hit, so that sorting sees a consistent order.
  struct Key {
    int overlay;
    float cameraDepth;
    int sortingOrder;
    std::uint64_t root;
    int depth;
  };
  auto key = [](const RaycastResult& r) {
    // The defaults put a canvas without a camera below any with one, as its depth is minus
    // infinity.
    Key k{0, -std::numeric_limits<float>::infinity(), r.sortingOrder, 0, r.depth};
    if (const Canvas* c = CanvasOf(r)) {
      const Canvas* root = c->rootCanvas();
      k.root = root->GetInstanceID();
      if (root->renderMode() == RenderMode::ScreenSpaceOverlay) {
        k.overlay = 1;  // overlays draw over every camera
        k.cameraDepth = 0;
      } else if (auto* cam = dynamic_cast<Camera*>(root->worldCamera())) {
        k.cameraDepth = cam->depth();
      }
    }
    return k;
  };
  Key ka = key(a), kb = key(b);
  // Fields are compared in order of weight, and the first difference decides: an overlay canvas
  // with sorting order 0 beats a camera canvas with order 100.
  if (ka.overlay != kb.overlay) return ka.overlay > kb.overlay;
  if (ka.cameraDepth != kb.cameraDepth) return ka.cameraDepth > kb.cameraDepth;
  if (ka.sortingOrder != kb.sortingOrder) return ka.sortingOrder > kb.sortingOrder;
  // Equal canvases from different trees: the one made later draws last, on top.
  if (ka.root != kb.root) return ka.root > kb.root;
  // Depth counts within one root canvas, so it is compared last, once the roots are equal. Equal
  // hits give false both ways, as sorting requires.
  return ka.depth > kb.depth;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
  // The caller's old contents are discarded, not added to.
  results.clear();
  for (auto* r : GraphicRaycaster::All()) r->Raycast(data, results);
  // Stable, so hits that tie keep the order in which the raycasters reported them.
  std::stable_sort(results.begin(), results.end(), &EventSystem::DrawsAbove);
}

RaycastResult EventSystem::RaycastTop(Vector2 screenPoint) const {
  PointerEventData data;
  data.position = screenPoint;
  std::vector<RaycastResult> results;
  RaycastAll(data, results);
  return results.empty() ? RaycastResult{} : results.front();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  // Pointer data is kept by the standard module; with another kind, or none, the answer is false.
  auto* m = dynamic_cast<StandaloneInputModule*>(currentInputModule());
  if (!m) return false;
  const PointerEventData* d = m->GetPointerData(pointerId);
  // Reads the raycast stored with the pointer instead of testing again; an unknown pointer gives
  // false.
  return d && d->pointerCurrentRaycast.isValid();
}

}  // namespace engine::ui
