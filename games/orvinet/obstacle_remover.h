#pragma once
// Clears the way: hides every obstacle whose collider reaches near a spot (where the truck is
// placed, where the dinosaur stands).
#include "platform/engine/object.h"

namespace ca::zepho::orvinet {

class ObstacleRemover : public engine::Behaviour {
 public:
  // Layers of the obstacles' colliders.
  int _mask = ~0;

  // Hides the obstacle of every collider on the mask within 2 x radius of root.
  void RemoveObstacle(engine::Transform* root, float radius);
};

}  // namespace ca::zepho::orvinet
