#pragma once
// Caps the rendering resolution at 720 pixels, keeping the aspect, once, when it is created:
// 720 high on a portrait screen, 720 wide on a landscape one.
#include "platform/engine/object.h"

namespace ca::zepho {

class ScreenResolutionSetter : public engine::Behaviour {
 public:
  static constexpr int TARGET = 720;
  void Awake() override;
};

}  // namespace ca::zepho
