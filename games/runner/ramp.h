#pragma once
// A ramp the rider drives up: its height rises with a fixed slope from its anchor, up to the
// height of the obstacle it belongs to. Each laying shows one of its looks.
#include <vector>

#include "games/runner/obstacle_collision.h"

namespace ca::zepho {

class Ramp : public runner::ObstacleCollision {
 public:
  // Rise per unit of forward distance.
  static constexpr float SIN = 0.57735026f;

  engine::Ref<runner::ObstacleCollision> _obstacle;
  engine::Ref<engine::Transform> _anchor;
  std::vector<engine::Ref<engine::GameObject>> _visuals;

  // Replaces the obstacle's enable hook: one look picked at random.
  void OnEnable() override;
  // The ramp's height at forward position z.
  float GetHeightAtPoint(float z) const;
};

}  // namespace ca::zepho
