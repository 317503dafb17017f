#pragma once
// One live manager component per type, for the whole run.
//
// Instance finds the first active T in the loaded scenes, or creates an object named after
// T's full type name carrying one; either way the object survives scene loads. A second T
// created later removes itself at once (the first always wins). Once the application has
// started quitting, Instance gives none and creates nothing, so shutdown code cannot
// bring a manager back.
#include <mutex>
#include <string>

#include "framework/kit/type_name.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"

namespace ca::zepho {

template <typename T>
class Singleton : public engine::Behaviour {
 public:
  static T* Instance() {
    if (_shuttingDown) return nullptr;
    std::lock_guard<std::recursive_mutex> lock(Lock());
    if (!_instance) _instance = engine::GameObject::FindObjectOfType<T>();
    if (!_instance) {
      auto* o = engine::GameObject::Create(TypeName<T>());
      // Adding the component runs its creation hook, which registers it.
      T* created = o->template AddComponent<T>();
      if (!_instance) _instance = created;
      engine::SceneManager::DontDestroyOnLoad(o);
    }
    return _instance.get();
  }

  // Subclasses that override the creation hook call this first.
  void Awake() override {
    if (!_instance) {
      _instance = static_cast<T*>(this);
      engine::SceneManager::DontDestroyOnLoad(gameObject());
    } else if (_instance.get() != static_cast<T*>(this)) {
      engine::Object::DestroyImmediate(this);
    }
  }

  void OnApplicationQuit() override {
    EnsureResetHook();
    _shuttingDown = true;
  }

  static bool shuttingDown() { return _shuttingDown; }
  // A fresh start for tests: no instance, not shutting down.
  static void ResetForTests() {
    _instance.reset();
    _shuttingDown = false;
  }

 private:
  // Engine::ResetForTests brings every singleton type back to its first state.
  static void EnsureResetHook() {
    static const bool hooked = (engine::Engine::onReset().Add([] { ResetForTests(); }), true);
    (void)hooked;
  }
  static std::recursive_mutex& Lock() {
    static std::recursive_mutex m;
    return m;
  }
  static inline bool _shuttingDown = false;
  static inline engine::Ref<T> _instance;
};

}  // namespace ca::zepho
