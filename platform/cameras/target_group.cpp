/*
 * Moves the group to its targets' weighted mean: weights 1 and 3 at x 0 and 8 give 24 / 4 = 6.
 */
#include "platform/cameras/target_group.h"

namespace engine::cameras {

bool TargetGroup::Center(Vector3& centre) const {
  Vector3 sum;
  float total = 0.f;
  for (const auto& t : targets) {
    if (!t.target || t.weight <= 0.f) continue;
    sum += t.target->position() * t.weight;
    total += t.weight;
  }
  if (total <= 0.f) return false;
  centre = sum / total;
  return true;
}

void TargetGroup::LateUpdate() {
  Vector3 centre;
  if (Center(centre)) transform()->SetPosition(centre);
}

}  // namespace engine::cameras
