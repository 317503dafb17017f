#pragma once
// The world-bending effect as state: the world is drawn bent away from the viewer, sideways
// and downwards, the more the farther a point lies ahead of the pivot along z. Code that must
// place something where it is drawn (effects, labels) asks for the bent position and
// orientation of a point.
//
// Bending: a point p at distance d = max(0, p.z - pivot z) ahead of the pivot is drawn at
//   p + (horizontal, vertical, 0) * d^2 * kBendScale
// so zero bend (or a point at or behind the pivot) is drawn where it is. The bent orientation
// follows the slope of that curve at the point.
#include "platform/engine/object.h"

namespace engine::worldbend {

class CurvedWorldController : public Behaviour {
 public:
  // Units of offset per unit of bend and square unit of distance.
  static constexpr float kBendScale = 0.001f;

  float bendHorizontalSize = 0;
  float bendVerticalSize = 0;
  // Distance along z at which the bending starts, relative to the controller's position.
  float bendPivotOffset = 0;

  // Where the point is drawn.
  Vector3 TransformPosition(const Vector3& position) const;
  // The orientation an object at `position` with the given forward and right directions is
  // drawn with.
  Quaternion TransformRotation(const Vector3& position, const Vector3& forward, const Vector3& right) const;

 private:
  float Distance(const Vector3& position) const;
};

}  // namespace engine::worldbend
