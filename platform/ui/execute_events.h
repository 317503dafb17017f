#pragma once
// Delivering a pointer event to the handlers on an object, or to the nearest object up the
// hierarchy that has one. Handlers on disabled behaviours or inactive objects are skipped.
// Exceptions thrown by a handler are logged with the object's path and go no further.
#include <memory>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/ui/event_data.h"

namespace engine::ui {

class ExecuteEvents {
 public:
  template <typename H>
  static bool CanHandle(const GameObject* o) {
    if (!o || o->IsDestroyed() || !o->activeInHierarchy()) return false;
    for (const auto& c : o->components())
      if (ShouldSend<H>(c.get())) return true;
    return false;
  }

  // Calls `fn` on every handler H of `target`; true when there was one.
  template <typename H>
  static bool Execute(GameObject* target, PointerEventData& data, void (H::*fn)(PointerEventData&)) {
    if (!target || target->IsDestroyed() || !target->activeInHierarchy()) return false;
    auto comps = target->components();  // handlers may add or remove components
    bool any = false;
    for (auto& c : comps) {
      if (!ShouldSend<H>(c.get())) continue;
      any = true;
      auto* h = dynamic_cast<H*>(c.get());
      Engine::InvokeHook(c.get(), "a pointer handler", [&] { (h->*fn)(data); });
    }
    return any;
  }

  // The nearest object at or above `root` that handles H.
  template <typename H>
  static GameObject* GetEventHandler(GameObject* root) {
    for (GameObject* o = root; o; o = o->parentObject())
      if (CanHandle<H>(o)) return o;
    return nullptr;
  }

  // Delivers to the nearest handler at or above `root`; gives the object that handled it.
  template <typename H>
  static GameObject* ExecuteHierarchy(GameObject* root, PointerEventData& data, void (H::*fn)(PointerEventData&)) {
    GameObject* target = GetEventHandler<H>(root);
    if (target) Execute<H>(target, data, fn);
    return target;
  }

 private:
  template <typename H>
  static bool ShouldSend(Component* c) {
    if (!c || c->IsDestroyed()) return false;
    if (!dynamic_cast<H*>(c)) return false;
    if (auto* b = dynamic_cast<Behaviour*>(c)) return b->isActiveAndEnabled();
    return true;
  }
};

}  // namespace engine::ui
