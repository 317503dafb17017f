/*
 * Measures the polyline through the waypoints and turns a distance along it into a world point;
 * the lookup measures the segments afresh and does not read the cached length.
 */
#include "games/runner/scroll_path.h"

namespace ca::zepho::runner {

void ScrollPath::InvalidateDistanceCache() {
  _length = 0;
  for (size_t i = 1; i < _waypoints.size(); ++i) _length += engine::Vector3::Distance(_waypoints[i - 1], _waypoints[i]);
}

engine::Vector3 ScrollPath::EvaluateAtDistance(float distance) const {
  if (_waypoints.empty()) return transform()->position();
  engine::Vector3 p = _waypoints.front();
  // Uses up the distance segment by segment: with segments of 3 and 4 and a distance of 5, 2 is
  // left for the second, so t is 0.5. The last segment takes any excess, clamped to its end.
  for (size_t i = 1; i < _waypoints.size(); ++i) {
    float seg = engine::Vector3::Distance(_waypoints[i - 1], _waypoints[i]);
    if (distance <= seg || i + 1 == _waypoints.size()) {
      float t = seg > 0 ? engine::Mathf::Clamp01(distance / seg) : 0.f;
      p = engine::Vector3::Lerp(_waypoints[i - 1], _waypoints[i], t);
      break;
    }
    distance -= seg;
  }
  return transform()->TransformPoint(p);
}

}  // namespace ca::zepho::runner
