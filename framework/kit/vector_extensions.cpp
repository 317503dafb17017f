/*
 * Implements the side tests, averages, random picks, clamps and path lengths on engine vectors.
 * The functions keep no state of their own; AngularDirection is the sign of AngularOffset.
 */
#include "framework/kit/vector_extensions.h"

namespace ca::zepho {

using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;

// The result grows with the lengths of all three vectors, and swapping the two directions flips
// its sign. Direction (0,0,1), target (1,0,0) and up (0,1,0) give 1.
float VectorExtensions::AngularOffset(Vector3 direction, Vector3 targetDirection, Vector3 up) {
  return Vector3::Dot(up, Vector3::Cross(direction, targetDirection));
}

int VectorExtensions::AngularDirection(Vector3 direction, Vector3 targetDirection, Vector3 up) {
  float offset = AngularOffset(direction, targetDirection, up);
  if (offset > 0) return 1;
  if (offset < 0) return -1;
  // Zero covers a target straight ahead and one straight behind alike.
  return 0;
}

Vector3 VectorExtensions::Average(const std::vector<Vector3>& vectors) {
  Vector3 sum = Vector3::zero();
  for (const Vector3& v : vectors) sum += v;
  return sum / static_cast<float>(vectors.size());
}

float VectorExtensions::RandomBetween(Vector2 range) { return engine::Random::Range(range.x, range.y); }

// Integer components select the integer Range: (0, 3) yields 0, 1 or 2.
int VectorExtensions::RandomBetween(Vector2Int range) { return engine::Random::Range(range.x, range.y); }

float VectorExtensions::ClampBetween(Vector2 range, float value) {
  if (value < range.x) return range.x;
  if (value > range.y) return range.y;
  return value;
}

Vector3 VectorExtensions::ClampMagnitudeMinMax(Vector3 v, float min, float max) {
  // The upper bound goes first, so min wins if it exceeds max: length 10 with min 5 and max 3
  // becomes 3, then 5.
  if (v.magnitude() > max) v = v.normalized() * max;
  if (v.magnitude() < min) v = v.normalized() * min;
  return v;
}

float VectorExtensions::TotalDistance(const std::vector<Vector3>& points) {
  float total = 0;
  for (size_t i = 1; i < points.size(); ++i) total += Vector3::Distance(points[i - 1], points[i]);
  return total;
}

}  // namespace ca::zepho
