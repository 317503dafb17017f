#pragma once
// Small operations on the engine's vectors: flattening, side tests, ranges, magnitude
// bounds and path lengths. Random values come from the engine's random source.
#include <vector>

#include "platform/engine/maths.h"

namespace ca::zepho {

class VectorExtensions {
 public:
  using Vector2 = engine::Vector2;
  using Vector2Int = engine::Vector2Int;
  using Vector3 = engine::Vector3;

  static Vector2 Clone(Vector2 v) { return v; }
  static Vector3 Clone(Vector3 v) { return v; }
  static Vector2 FlattenX(Vector2 v) { return {0, v.y}; }
  static Vector3 FlattenX(Vector3 v) { return {0, v.y, v.z}; }
  static Vector2 FlattenY(Vector2 v) { return {v.x, 0}; }
  static Vector3 FlattenY(Vector3 v) { return {v.x, 0, v.z}; }
  static Vector3 FlattenZ(Vector3 v) { return {v.x, v.y, 0}; }

  // Which side of `direction` the target lies on, seen along `up`: 1, -1 or 0.
  static int AngularDirection(Vector3 direction, Vector3 targetDirection, Vector3 up);
  // The same measure, not reduced to its sign (and not normalised).
  static float AngularOffset(Vector3 direction, Vector3 targetDirection, Vector3 up);
  // The mean; an empty list divides the zero vector by 0 (every component NaN).
  static Vector3 Average(const std::vector<Vector3>& vectors);

  // A random float between x and y, both included.
  static float RandomBetween(Vector2 range);
  // A random int from x (included) to y (excluded).
  static int RandomBetween(Vector2Int range);
  static bool IsBetweenOrEqual(Vector2 range, float value) { return range.x <= value && value <= range.y; }
  static bool IsBetween(Vector2 range, float value) { return range.x < value && value < range.y; }
  static float ClampBetween(Vector2 range, float value);

  // Shortened to `max` when longer, then lengthened to `min` when shorter.
  static Vector3 ClampMagnitudeMinMax(Vector3 v, float min, float max);
  // The length of the path through the points; 0 for fewer than two.
  static float TotalDistance(const std::vector<Vector3>& points);
};

}  // namespace ca::zepho
