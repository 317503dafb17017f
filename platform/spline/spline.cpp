/*
 * Evaluates a curve by fraction of its length rather than by raw parameter. Rebuild walks the
 * segments in short straight steps and stores the running length; Locate searches that table to
 * turn a fraction into a segment and its u, which the Evaluate methods put into the segment's
 * formula. Editing points or changing the type leaves the table as it was, so Rebuild has to
 * follow either.
 */
#include "platform/spline/spline.h"

#include <algorithm>

namespace engine::spline {

Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float u) {
  float u2 = u * u;
  float u3 = u2 * u;
  return (p1 * 2.f + (p2 - p0) * u + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * u2 +
          (p1 * 3.f - p0 - p2 * 3.f + p3) * u3) *
         0.5f;
}

Vector3 CatmullRomTangent(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float u) {
  return ((p2 - p0) + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * (2.f * u) + (p1 * 3.f - p0 - p2 * 3.f + p3) * (3.f * u * u)) *
         0.5f;
}

Vector3 Spline::Point(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float u) const {
  return type == Type::Linear ? Vector3::LerpUnclamped(p1, p2, u) : CatmullRom(p0, p1, p2, p3, u);
}

void Spline::SetPoints(const std::vector<Vector3>& points) {
  _points.clear();
  _points.insert(_points.end(), points.begin(), points.end());
}

// The end points are mirrored to make the missing neighbours, so the curve leaves its
// first point and reaches its last one heading along their straight segments.
void Spline::Neighbours(int segment, Vector3& p0, Vector3& p1, Vector3& p2, Vector3& p3) const {
  // Needs segment in 0..n-2. With only two points, at x = 0 and x = 10, the mirrored neighbours
  // are x = -10 and x = 20.
  int n = static_cast<int>(_points.size());
  p1 = _points[static_cast<size_t>(segment)];
  p2 = _points[static_cast<size_t>(segment + 1)];
  p0 = segment > 0 ? _points[static_cast<size_t>(segment - 1)] : p1 * 2.f - p2;
  p3 = segment + 2 < n ? _points[static_cast<size_t>(segment + 2)] : p2 * 2.f - p1;
}

void Spline::Rebuild() {
  _table.clear();
  _length = 0;
  if (!valid()) return;
  int segments = static_cast<int>(_points.size()) - 1;
  // The leading zero makes the table 16 entries per segment plus one: three points give 33.
  _table.push_back(0.f);
  Vector3 p0, p1, p2, p3;
  for (int s = 0; s < segments; ++s) {
    Neighbours(s, p0, p1, p2, p3);
    Vector3 last = p1;
    for (int i = 1; i <= kSamplesPerSegment; ++i) {
      Vector3 p = Point(p0, p1, p2, p3, static_cast<float>(i) / kSamplesPerSegment);
      _length += Vector3::Distance(last, p);
      _table.push_back(_length);
      last = p;
    }
  }
}

void Spline::Locate(float t, int& segment, float& u) const {
  int segments = static_cast<int>(_points.size()) - 1;
  t = Mathf::Clamp01(t);
  if (_table.size() < 2 || _length <= 0.f) {
    // Not rebuilt (or all points in one place): the parameter is shared evenly.
    float s = t * static_cast<float>(segments);
    // At t = 1, s equals the segment count; the min keeps the last segment, and u becomes 1.
    segment = std::min(static_cast<int>(s), segments - 1);
    u = s - static_cast<float>(segment);
    return;
  }
  float target = t * _length;
  auto it = std::lower_bound(_table.begin(), _table.end(), target);
  // At t = 0 the search finds entry 0; clamping hi to at least 1 keeps lo a valid index.
  size_t hi = std::clamp<size_t>(static_cast<size_t>(it - _table.begin()), 1, _table.size() - 1);
  size_t lo = hi - 1;
  float span = _table[hi] - _table[lo];
  // Samples in the same place span no length, so the division is skipped.
  float f = span > 0.f ? (target - _table[lo]) / span : 0.f;
  float sample = static_cast<float>(lo) + f;
  // With two segments, lo = 20 and f = 0.5 give sample 20.5: segment 20 / 16 = 1, and u = 20.5 /
  // 16 - 1 = 0.28125.
  segment = std::min(static_cast<int>(lo) / kSamplesPerSegment, segments - 1);
  u = Mathf::Clamp01(sample / kSamplesPerSegment - static_cast<float>(segment));
}

Vector3 Spline::EvaluatePosition(float t) const {
  if (_points.empty()) return Vector3{0, 0, 0};
  if (!valid()) return _points.front();
  int segment;
  float u;
  Locate(t, segment, u);
  Vector3 p0, p1, p2, p3;
  Neighbours(segment, p0, p1, p2, p3);
  return Point(p0, p1, p2, p3, u);
}

Vector3 Spline::EvaluateTangent(float t) const {
  if (!valid()) return Vector3{0, 0, 1};
  int segment;
  float u;
  Locate(t, segment, u);
  Vector3 p0, p1, p2, p3;
  Neighbours(segment, p0, p1, p2, p3);
  Vector3 d = type == Type::Linear ? p2 - p1 : CatmullRomTangent(p0, p1, p2, p3, u);
  // Coinciding points can give a zero derivative, which has no direction, so forward z stands in.
  return d.sqrMagnitude() > 0.f ? d.normalized() : Vector3{0, 0, 1};
}

}  // namespace engine::spline
