#pragma once
// Rays, planes and axis-aligned boxes in world space, with the engine's conventions:
// left-handed, y up, z forward, lengths in scene units.
#include "platform/engine/maths.h"

namespace engine::render {

// A half-line. The direction is kept normalised (zero stays zero).
struct Ray {
  Ray() = default;
  Ray(Vector3 rayOrigin, Vector3 rayDirection) : origin(rayOrigin), direction(rayDirection.normalized()) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }

  Vector3 origin;
  Vector3 direction{0, 0, 1};
};

// The points p with Dot(normal, p) + distance == 0; the normal is kept normalised.
struct Plane {
  Plane() = default;
  Plane(Vector3 inNormal, Vector3 inPoint);
  Plane(Vector3 inNormal, float d);

  float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
  bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0; }
  Vector3 ClosestPointOnPlane(Vector3 point) const { return point - normal * GetDistanceToPoint(point); }
  // Where the ray meets the plane: true with the distance along the ray when it meets it
  // in front of its origin; false otherwise (enter is 0 for a parallel ray, negative when
  // the plane lies behind).
  bool Raycast(const Ray& ray, float& enter) const;

  Vector3 normal{0, 1, 0};
  float distance = 0;
};

// An axis-aligned box given by its centre and half size.
struct Bounds {
  Bounds() = default;
  Bounds(Vector3 boxCenter, Vector3 boxSize) : center(boxCenter), extents(boxSize * 0.5f) {}

  Vector3 size() const { return extents * 2.f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  void SetMinMax(Vector3 minimum, Vector3 maximum);
  bool Contains(Vector3 point) const;
  // The point of the box nearest to `point` (the point itself when inside).
  Vector3 ClosestPoint(Vector3 point) const;
  void Encapsulate(Vector3 point);
  void Encapsulate(const Bounds& other);
  // The distance along the ray to the box, when the ray meets it (0 from inside).
  bool IntersectRay(const Ray& ray, float& distance) const;
  // The box around this box once moved into world space by `localToWorld`.
  Bounds Transformed(const Matrix4x4& localToWorld) const;

  Vector3 center;
  Vector3 extents;
};

}  // namespace engine::render
