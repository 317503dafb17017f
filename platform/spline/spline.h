#pragma once
// Curves through control points (uniform Catmull-Rom, or straight segments), carried by a
// scene object.
// The points are in the carrying object's own frame, and so are the evaluated positions.
//
// A fraction 0..1 is a fraction of the curve's length, so points evaluated at even
// fractions lie evenly along the curve however unevenly the control points are spaced.
// The length table is built by Rebuild(); its storage is kept between rebuilds, so a
// spline rebuilt with no more points than before allocates nothing.
#include <vector>

#include "platform/engine/maths.h"
#include "platform/engine/object.h"

namespace engine::spline {

// The Catmull-Rom segment from p1 (u = 0) to p2 (u = 1), with p0 and p3 its neighbours.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float u);
// Its derivative with respect to u.
Vector3 CatmullRomTangent(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float u);

class Spline : public Behaviour {
 public:
  // CatmullRom: a smooth curve through every point. Linear: straight segments between them
  // (a path that must keep exactly to its points between bends).
  enum class Type { CatmullRom, Linear };
  Type type = Type::CatmullRom;

  // Samples per segment of the length table.
  static constexpr int kSamplesPerSegment = 16;

  const std::vector<Vector3>& GetPoints() const { return _points; }
  // Replaces the points; call Rebuild() before evaluating.
  void SetPoints(const std::vector<Vector3>& points);
  void ClearPoints() { _points.clear(); }
  void AddPoint(const Vector3& p) { _points.push_back(p); }
  void SetPoint(int index, const Vector3& p) { _points[static_cast<size_t>(index)] = p; }
  int pointCount() const { return static_cast<int>(_points.size()); }
  // A curve needs at least two points.
  bool valid() const { return _points.size() >= 2; }

  // The length table for the present points.
  void Rebuild();
  float Length() const { return _length; }

  // The point at fraction t (clamped to 0..1) of the length; the single point, or the
  // origin, when the curve is not valid.
  Vector3 EvaluatePosition(float t) const;
  // The unit direction of the curve at fraction t (forward z when not valid).
  Vector3 EvaluateTangent(float t) const;

 private:
  // The segment and its parameter u at fraction t.
  void Locate(float t, int& segment, float& u) const;
  Vector3 Point(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float u) const;
  void Neighbours(int segment, Vector3& p0, Vector3& p1, Vector3& p2, Vector3& p3) const;

  std::vector<Vector3> _points;
  // Accumulated length at each sample, kSamplesPerSegment per segment plus the start.
  std::vector<float> _table;
  float _length = 0;
};

}  // namespace engine::spline
