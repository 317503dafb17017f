#pragma once
// An axis-aligned box (centre and half-size), as meshes and colliders report it.
#include <algorithm>

#include "platform/engine/maths.h"

namespace engine {

struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Bounds() = default;
  constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}

  static Bounds MinMax(Vector3 min, Vector3 max) {
    Bounds b;
    b.SetMinMax(min, max);
    return b;
  }

  constexpr Vector3 size() const { return extents * 2.f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  void SetMinMax(Vector3 min, Vector3 max) {
    extents = (max - min) * 0.5f;
    center = min + extents;
  }
  void Encapsulate(Vector3 p) { SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
  void Encapsulate(const Bounds& b) {
    SetMinMax(Vector3::Min(min(), b.min()), Vector3::Max(max(), b.max()));
  }
  // Closed boxes: touching faces intersect.
  bool Intersects(const Bounds& o) const {
    Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    return a0.x <= b1.x && b0.x <= a1.x && a0.y <= b1.y && b0.y <= a1.y && a0.z <= b1.z && b0.z <= a1.z;
  }
  bool Contains(Vector3 p) const {
    Vector3 a0 = min(), a1 = max();
    return p.x >= a0.x && p.x <= a1.x && p.y >= a0.y && p.y <= a1.y && p.z >= a0.z && p.z <= a1.z;
  }
  Vector3 ClosestPoint(Vector3 p) const {
    Vector3 a0 = min(), a1 = max();
    return {std::clamp(p.x, a0.x, a1.x), std::clamp(p.y, a0.y, a1.y), std::clamp(p.z, a0.z, a1.z)};
  }
  // Where a ray from `origin` along `direction` first meets the box (0 when it starts
  // inside), within [0, maxDistance]; false when it misses. `exit` gets where it leaves
  // (at most maxDistance).
  bool IntersectRay(Vector3 origin, Vector3 direction, float maxDistance, float& distance,
                    float* exit = nullptr) const;
};

}  // namespace engine
