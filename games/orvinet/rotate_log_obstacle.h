#pragma once
// Rolls a log obstacle's child to a random angle about its length when it is made.
#include "platform/engine/object.h"

namespace ca::zepho::vehicle {

class RotateLogObstacle : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> _childrenGameObject;

  void Awake() override;
};

}  // namespace ca::zepho::vehicle
