/*
 * Intersects a ray with a box by narrowing [0, maxDistance] to the stretch between both faces on
 * each axis; an empty stretch is a miss.
 */
#include "platform/world/bounds.h"

#include <cmath>

namespace engine {

bool Bounds::IntersectRay(Vector3 origin, Vector3 direction, float maxDistance, float& distance, float* exit) const {
  float tMin = 0.f, tMax = maxDistance;
  Vector3 lo = min(), hi = max();
  for (int axis = 0; axis < 3; ++axis) {
    float o = origin[axis], d = direction[axis];
    if (std::fabs(d) < 1e-12f) {
      if (o < lo[axis] || o > hi[axis]) return false;
      continue;
    }
    float t0 = (lo[axis] - o) / d, t1 = (hi[axis] - o) / d;
    // From x = 5 with direction -1 and faces at -1 and 1, the pair 6, 4 becomes 4, 6.
    if (t0 > t1) std::swap(t0, t1);
    tMin = std::max(tMin, t0);
    tMax = std::min(tMax, t1);
    if (tMin > tMax) return false;
  }
  distance = tMin;
  if (exit) *exit = tMax;
  return true;
}

}  // namespace engine
