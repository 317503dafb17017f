/*
 * Keeps a path's waypoints in a spline component on the same object and turns a dolly's position
 * into a world point on that path. Waypoint edits rebuild the spline straight away, and each
 * placement asks the path again, so a changed path shows at the next LateUpdate.
 */
#include "platform/cameras/dolly.h"

namespace engine::cameras {

void SmoothPath::Awake() { Curve(); }

spline::Spline* SmoothPath::Curve() const {
  if (!_curve) {
    // Found or added on first use, so the path also works before Awake; the cast lets const
    // readers fill the cache.
    auto* self = const_cast<SmoothPath*>(this);
    self->_curve = GetComponent<spline::Spline>();
    if (!self->_curve) self->_curve = self->gameObject()->AddComponent<spline::Spline>();
  }
  return _curve.get();
}

void SmoothPath::SetWaypoints(const std::vector<Vector3>& points) {
  Curve()->SetPoints(points);
  Curve()->Rebuild();
}

const std::vector<Vector3>& SmoothPath::waypoints() const { return Curve()->GetPoints(); }

void SmoothPath::SetWaypoint(int index, const Vector3& p) {
  if (index < 0 || index >= Curve()->pointCount()) return;
  Curve()->SetPoint(index, p);
  Curve()->Rebuild();
}

float SmoothPath::PathLength() const { return Curve()->Length(); }

Vector3 SmoothPath::EvaluatePosition(float fraction) const {
  return transform()->TransformPoint(Curve()->EvaluatePosition(fraction));
}

void TrackedDolly::SetPathPosition(float p) {
  _position = p;
  Place();
}

float TrackedDolly::MaxPosition() const {
  if (positionUnits == Units::Normalized) return 1.f;
  return _path ? _path->PathLength() : 0.f;
}

void TrackedDolly::Place() {
  auto* path = _path.get();
  if (!path) return;
  float fraction = _position;
  if (positionUnits == Units::Distance) {
    // Distance 5 on a path of length 20 gives 0.25.
    float length = path->PathLength();
    fraction = length > 0 ? _position / length : 0.f;
  }
  transform()->SetPosition(path->EvaluatePosition(fraction));
}

void TrackedDolly::LateUpdate() { Place(); }

}  // namespace engine::cameras
