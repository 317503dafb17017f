/*
 * Finds the closest of a list of nodes and lists a node's children. The node overload passes its
 * own world position on to the position overload, which holds the search and skips null entries.
 */
#include "framework/kit/transform_extensions.h"

namespace ca::zepho {

using engine::Transform;
using engine::Vector3;

Transform* TransformExtensions::GetNearest(const Transform* self, const std::vector<Transform*>& others) {
  return GetNearest(self->position(), others);
}

Transform* TransformExtensions::GetNearest(Vector3 position, const std::vector<Transform*>& others) {
  Transform* nearest = nullptr;
  float best = 0;
  for (Transform* t : others) {
    if (!t) continue;
    // Squared distances sort like real ones (3 and 4 compare as 9 and 16), so no square root is
    // needed.
    float d = (t->position() - position).sqrMagnitude();
    if (!nearest || d < best) {
      nearest = t;
      best = d;
    }
  }
  return nearest;
}

std::vector<Transform*> TransformExtensions::GetChildren(const Transform* node) {
  std::vector<Transform*> children;
  children.reserve(static_cast<size_t>(node->childCount()));
  for (int i = 0; i < node->childCount(); ++i) children.push_back(node->GetChild(i));
  return children;
}

}  // namespace ca::zepho
