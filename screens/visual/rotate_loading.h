#pragma once
// A spinning loading mark: turns clockwise at its speed (120 degrees per second by default),
// or at a random speed between two bounds, or in a random direction.
#include "platform/engine/object.h"

namespace ca::zepho {

class RotateLoading : public engine::Behaviour {
 public:
  bool _randomizeSpeed = false;
  bool _randomizeDirection = false;
  engine::Vector2 _randomSpeed{0, 0};
  float _speed = 120.f;
  engine::Vector3 _rotation{0, 0, 0};

  void Start() override;
  void Update() override;
};

// Adds an event system with the standard input module to its object when none is current.
class AddEventSystemIfNull : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace ca::zepho
