#include "games/runner/scroll_path.h"

namespace ca::zepho::runner {

void ScrollPath::InvalidateDistanceCache() {
  _length = 0;
  for (size_t i = 1; i < _waypoints.size(); ++i) _length += engine::Vector3::Distance(_waypoints[i - 1], _waypoints[i]);
}

}  // namespace ca::zepho::runner
