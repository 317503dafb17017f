#pragma once
// The path the scroll map's camera travels, as far as the cages shape it: its waypoints (in
// the path's own space) and its length, which must be recomputed after a waypoint moves.
#include <vector>

#include "platform/engine/object.h"

namespace ca::zepho::runner {

class ScrollPath : public engine::Behaviour {
 public:
  std::vector<engine::Vector3> _waypoints;

  // The length of the polyline through the waypoints, as last computed.
  float PathLength() const { return _length; }
  void InvalidateDistanceCache();

 private:
  float _length = 0;
};

}  // namespace ca::zepho::runner
