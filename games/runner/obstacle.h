#pragma once
// An obstacle group: the obstacle contact components that stand on one lane of a pattern and
// explode together.
#include <vector>

#include "platform/engine/object.h"

namespace ca::zepho {

namespace runner {
class ObstacleCollision;
}

class Obstacle : public engine::Behaviour {
 public:
  std::vector<engine::Ref<runner::ObstacleCollision>> _obstacleCollision;
  // x of the group's lane in its pattern (-2, 0 or 2).
  int _laneOffset = 0;

  void Start() override;
  // Each laying of its pattern: every component made ready.
  void OnEnable() override;
  // Every component explodes, its explosion anchor moved to where the bent world draws it.
  virtual void ExplodeAllCollisionObjects();

  const std::vector<engine::Ref<engine::Transform>>& _obstacleTransforms() const { return _anchors; }

 private:
  std::vector<engine::Ref<engine::Transform>> _anchors;
};

}  // namespace ca::zepho
