#pragma once
// Addressable references that name the kind of asset they expect. They behave exactly like
// the plain reference (key, key validity, loading, instantiation); the type parameter only
// documents what the key points at.
#include <string>
#include <utility>

#include "platform/content/addressables.h"

namespace ca::zepho {

// An object template that carries a TComponent.
template <typename TComponent>
class ComponentReference : public engine::content::AssetReference {
 public:
  ComponentReference() = default;
  explicit ComponentReference(std::string guid) : AssetReference(std::move(guid)) {}
};

// A data asset of type TScriptable.
template <typename TScriptable>
class ScriptableObjectReference : public engine::content::AssetReference {
 public:
  ScriptableObjectReference() = default;
  explicit ScriptableObjectReference(std::string guid) : AssetReference(std::move(guid)) {}
};

}  // namespace ca::zepho
