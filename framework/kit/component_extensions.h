#pragma once
// Component look-ups that add or remove as needed.
#include "platform/engine/object.h"

namespace ca::zepho {

class ComponentExtensions {
 public:
  template <typename T>
  static T* GetOrAddComponent(engine::GameObject* object) {
    if (T* existing = object->GetComponent<T>()) return existing;
    return object->AddComponent<T>();
  }

  template <typename T>
  static T* GetOrAddComponent(const engine::Component* component) {
    return GetOrAddComponent<T>(component->gameObject());
  }

  // Destroys the node's T (at the end of the frame) when it has one; tells whether it had.
  template <typename T>
  static bool TryRemoveComponent(const engine::Component* node) {
    T* found = node->GetComponent<T>();
    if (!found) return false;
    engine::Object::Destroy(found);
    return true;
  }
};

}  // namespace ca::zepho
