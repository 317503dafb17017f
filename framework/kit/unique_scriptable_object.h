#pragma once
// One data asset per type: the one enabled last, or a blank in-memory instance with the
// declared defaults, created on first use when none was loaded.
#include "platform/engine/object.h"
#include "platform/engine/resources.h"

namespace ca::zepho {

template <typename T>
class UniqueScriptableObject : public engine::ScriptableObject {
 public:
  static T* Instance() {
    if (!_instance) engine::ScriptableObject::CreateInstance<T>();  // its enable hook registers it
    return _instance.get();
  }
  void OnEnable() override { _instance = static_cast<T*>(this); }
  static void ResetForTests() { _instance.reset(); }

 private:
  static inline engine::Ref<T> _instance;
};

}  // namespace ca::zepho
