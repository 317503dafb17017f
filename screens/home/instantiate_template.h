#pragma once
// A copy of a template under a parent, as the component the copy must carry; none
// (reported, the copy removed) when the template is empty or carries no such component.
#include <string>

#include "platform/content/addressables.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"

namespace ca::zepho {

template <typename T>
T* InstantiateTemplate(const engine::content::PrefabAsset& prefab, engine::Transform* parent, const std::string& what) {
  if (!prefab.build) {
    engine::Debug::LogError("No " + what + " template to build from");
    return nullptr;
  }
  engine::GameObject* copy = engine::GameObject::Instantiate(prefab.name, prefab.build, parent);
  T* component = copy ? copy->GetComponent<T>() : nullptr;
  if (!component) {
    engine::Debug::LogError("The template '" + prefab.name + "' carries no " + what);
    if (copy) engine::Object::Destroy(copy);
  }
  return component;
}

}  // namespace ca::zepho
