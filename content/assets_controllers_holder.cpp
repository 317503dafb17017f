/*
 * Awake either claims the shared static reference or destroys the object it sits on.
 */
#include "content/assets_controllers_holder.h"

#include "platform/engine/scene.h"

namespace ca::zepho::assets {

engine::Ref<AssetsControllersHolder>& AssetsControllersHolder::Instance() {
  static engine::Ref<AssetsControllersHolder> instance;
  return instance;
}

void AssetsControllersHolder::Awake() {
  if (AssetsControllersHolder* live = _instance(); live && live != this) {
    engine::Object::Destroy(gameObject());
    // Returning here keeps the duplicate from replacing the live holder or being marked
    // persistent.
    return;
  }
  Instance() = this;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
}

}  // namespace ca::zepho::assets
