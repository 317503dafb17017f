#pragma once
// The path the scroll map's camera travels: its waypoints (in the path's own space), its
// length, which must be recomputed after a waypoint moves, and the point at a distance along
// it (where the camera's dolly puts the camera).
#include <vector>

#include "platform/engine/object.h"

namespace ca::zepho::runner {

class ScrollPath : public engine::Behaviour {
 public:
  std::vector<engine::Vector3> _waypoints;

  // The length of the polyline through the waypoints, as last computed.
  float PathLength() const { return _length; }
  void InvalidateDistanceCache();
  // The world point `distance` along the polyline (clamped to its ends).
  engine::Vector3 EvaluateAtDistance(float distance) const;

 private:
  float _length = 0;
};

}  // namespace ca::zepho::runner
