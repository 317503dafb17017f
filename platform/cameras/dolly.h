#pragma once
// Tracked dollies: a smooth path through waypoints (in the path object's frame) and the
// dolly that moves its own object (a virtual camera) along it, at a path position given as
// a fraction of the path (Normalized) or as a distance along it (Distance).
//
// The dolly places its object in LateUpdate, and at once whenever the position is set, so a
// camera reads the new place in the same frame.
#include <vector>

#include "platform/engine/maths.h"
#include "platform/engine/object.h"
#include "platform/spline/spline.h"

namespace engine::cameras {

class SmoothPath : public Behaviour {
 public:
  void Awake() override;
  void SetWaypoints(const std::vector<Vector3>& points);
  const std::vector<Vector3>& waypoints() const;
  // Moves one waypoint and recomputes the length.
  void SetWaypoint(int index, const Vector3& p);
  // The path's length in world units (its frame is not scaled).
  float PathLength() const;
  // The world point at a fraction 0..1 of the length.
  Vector3 EvaluatePosition(float fraction) const;

 private:
  spline::Spline* Curve() const;
  Ref<spline::Spline> _curve;
};

class TrackedDolly : public Behaviour {
 public:
  enum class Units { Normalized, Distance };
  Units positionUnits = Units::Normalized;
  // Damping of the along-path movement, per axis (0: none; the dolly moves at once).
  float zDamping = 0.f;

  SmoothPath* path() const { return _path.get(); }
  void SetPath(SmoothPath* p) { _path = p; }
  float pathPosition() const { return _position; }
  void SetPathPosition(float p);
  // The path's extent in the dolly's units (1 for Normalized).
  float MaxPosition() const;

  void LateUpdate() override;

 private:
  void Place();
  Ref<SmoothPath> _path;
  float _position = 0;
};

}  // namespace engine::cameras
