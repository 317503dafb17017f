#pragma once
// Keeps the object that carries the download controller alive across scene changes. The
// first holder wins for the whole run: a later one (a scene loaded again brings its copy)
// removes its own object.
#include "platform/engine/object.h"

namespace ca::zepho::assets {

class AssetsControllersHolder : public engine::Behaviour {
 public:
  // The live holder; none until one was created (and again after its object is gone).
  static AssetsControllersHolder* _instance() { return Instance().get(); }

  void Awake() override;

 private:
  static engine::Ref<AssetsControllersHolder>& Instance();
};

}  // namespace ca::zepho::assets
