#pragma once
// A spinning loading mark: it turns about its z axis, clockwise at 120 degrees a second by
// default, or at a random speed between two bounds, or the other way round at random.
#include "platform/engine/maths.h"
#include "platform/engine/object.h"

namespace ca::zepho {

class RotateLoading : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  bool _randomizeSpeed = false;
  bool _randomizeDirection = false;
  engine::Vector2 _randomSpeed{60, 180};
  float _speed = 120.f;
  engine::Vector3 _rotation{0, 0, 0};
};

}  // namespace ca::zepho
