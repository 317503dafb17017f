#pragma once
// The start-up popups reach the start-up's components as the single live one of their type
// in the loaded scenes.
#include "platform/engine/object.h"

namespace ca::zepho {

template <typename T>
T* FindStartupComponent() {
  return engine::GameObject::FindObjectOfType<T>();
}

}  // namespace ca::zepho
