#pragma once
// Turns its object about its own vertical axis, starting from no rotation when enabled.
#include "platform/engine/object.h"

namespace ca::zepho {

class ObjectRotator : public engine::Behaviour {
 public:
  float _speed = 1.f;  // degrees per second

  void OnEnable() override;
  void Update() override;
};

}  // namespace ca::zepho
