#pragma once
// Axis-aligned boxes in world space, with the engine's conventions: y up, lengths in
// scene units.
#include "platform/engine/maths.h"

namespace engine::render {

// An axis-aligned box given by its centre and half size.
struct Bounds {
  Bounds() = default;
  Bounds(Vector3 boxCenter, Vector3 boxSize) : center(boxCenter), extents(boxSize * 0.5f) {}

  Vector3 size() const { return extents * 2.f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  void SetMinMax(Vector3 minimum, Vector3 maximum);
  bool Contains(Vector3 point) const;
  void Encapsulate(Vector3 point);
  // The box around this box once moved into world space by `localToWorld`.
  Bounds Transformed(const Matrix4x4& localToWorld) const;

  Vector3 center;
  Vector3 extents;
};

}  // namespace engine::render
