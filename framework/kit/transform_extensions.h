#pragma once
// Scene-node helpers: the nearest of a set of nodes, and a node's children as a list.
#include <vector>

#include "platform/engine/object.h"

namespace ca::zepho {

class TransformExtensions {
 public:
  // The node of `others` nearest to `self`'s world position.
  static engine::Transform* GetNearest(const engine::Transform* self, const std::vector<engine::Transform*>& others);
  // The node of `others` nearest to `position` (world positions); on equal distances the
  // earlier one. None for an empty list, or a list of none.
  static engine::Transform* GetNearest(engine::Vector3 position, const std::vector<engine::Transform*>& others);
  // A new list of the direct children, in child order.
  static std::vector<engine::Transform*> GetChildren(const engine::Transform* node);
};

}  // namespace ca::zepho
