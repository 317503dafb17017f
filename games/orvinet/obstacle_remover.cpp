/*
 * Finds obstacles through their colliders and switches off their whole objects, without calling
 * Remove.
 */
#include "games/orvinet/obstacle_remover.h"

#include "games/orvinet/obstacle.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace ca::zepho::orvinet {

void ObstacleRemover::RemoveObstacle(engine::Transform* root, float radius) {
  // Without a root there is no centre to search around, so nothing is hidden.
  if (!root) return;
  for (engine::Collider* collider : engine::Physics::OverlapSphere(root->position(), 2 * radius, _mask)) {
    if (auto* obstacle = collider->GetComponentInParent<Obstacle>(true)) obstacle->gameObject()->SetActive(false);
  }
}

}  // namespace ca::zepho::orvinet
