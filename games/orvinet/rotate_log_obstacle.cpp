/*
 * Replaces the child's whole local rotation on Awake, so authored x and y angles become 0.
 */
#include "games/orvinet/rotate_log_obstacle.h"

namespace ca::zepho::vehicle {

void RotateLogObstacle::Awake() {
  if (auto* child = _childrenGameObject.get())
    child->transform()->SetLocalEulerAngles(engine::Vector3(0, 0, engine::Random::Range(0.f, 360.f)));
}

}  // namespace ca::zepho::vehicle
