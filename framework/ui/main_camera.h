#pragma once
// The main scene's camera: at its start it stacks the window manager's interface camera
// over itself, so that the interface draws over the scene.
#include "platform/engine/object.h"

namespace ca::zepho {

class MainCamera : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace ca::zepho
