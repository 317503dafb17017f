/*
 * Solves where rays cross planes and boxes, and grows or moves axis-aligned boxes. A box is held
 * as centre and half size, so its queries first rebuild the low and high corners, and growth goes
 * back through SetMinMax. Transformed builds its result by growing a box point by point.
 */
#include "platform/render/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::render {

Plane::Plane(Vector3 inNormal, Vector3 inPoint) : normal(inNormal.normalized()) {
  distance = -Vector3::Dot(normal, inPoint);
}

Plane::Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}

// Solves Dot(normal, origin + t * direction) + distance = 0 for t. With normal (0, 1, 0), distance
// 0, origin (0, 5, 0) and direction (0, -1, 0), along is -1 and offset is -5, so enter is 5.
bool Plane::Raycast(const Ray& ray, float& enter) const {
  float along = Vector3::Dot(ray.direction, normal);
  float offset = -Vector3::Dot(ray.origin, normal) - distance;
  if (std::fabs(along) < 1e-6f) {
    enter = 0;
    return false;
  }
  enter = offset / along;
  return enter > 0;
}

void Bounds::SetMinMax(Vector3 minimum, Vector3 maximum) {
  extents = (maximum - minimum) * 0.5f;
  center = minimum + extents;
}

bool Bounds::Contains(Vector3 p) const {
  Vector3 lo = min(), hi = max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

Vector3 Bounds::ClosestPoint(Vector3 p) const {
  Vector3 lo = min(), hi = max();
  return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y), std::clamp(p.z, lo.z, hi.z)};
}

void Bounds::Encapsulate(Vector3 p) { SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }

void Bounds::Encapsulate(const Bounds& other) {
  Encapsulate(other.min());
  Encapsulate(other.max());
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  float tMin = 0, tMax = std::numeric_limits<float>::infinity();
  Vector3 lo = min(), hi = max();
  for (int axis = 0; axis < 3; ++axis) {
    float o = ray.origin[axis], d = ray.direction[axis];
    // A ray parallel to this pair of faces can only hit if it starts between them; leaving here
    // also avoids a division by nearly zero.
    if (std::fabs(d) < 1e-8f) {
      if (o < lo[axis] || o > hi[axis]) return false;
      continue;
    }
    float t1 = (lo[axis] - o) / d, t2 = (hi[axis] - o) / d;
    if (t1 > t2) std::swap(t1, t2);
    // The ray is inside the box from the latest entry to the earliest exit over the axes, so an
    // entry after an exit is a miss.
    tMin = std::max(tMin, t1);
    tMax = std::min(tMax, t2);
    if (tMin > tMax) return false;
  }
  distance = tMin;
  return true;
}

Bounds Bounds::Transformed(const Matrix4x4& m) const {
  Vector3 c = m.MultiplyPoint3x4(center);
  Bounds out(c, Vector3::zero());
  for (int i = 0; i < 8; ++i) {
    Vector3 corner{(i & 1) ? extents.x : -extents.x, (i & 2) ? extents.y : -extents.y,
                   (i & 4) ? extents.z : -extents.z};
    out.Encapsulate(m.MultiplyPoint3x4(center + corner));
  }
  return out;
}

}  // namespace engine::render
