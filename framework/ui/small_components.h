#pragma once
// Components that only mark their object: one that keeps it across scene loads, and a
// placeholder frame counter with no behaviour.
#include "platform/engine/object.h"
#include "platform/engine/scene.h"

namespace ca::zepho {

class DontDestroyOnLoad : public engine::Behaviour {
 public:
  void Awake() override { engine::SceneManager::DontDestroyOnLoad(gameObject()); }
};

class FPSCounter : public engine::Behaviour {};

}  // namespace ca::zepho
