#pragma once
// The trail keeper, as far as the world's generation meets it: how far the truck may stray
// from the trail (which also widens the terrain), and the trail it keeps the truck on.
#include <vector>

#include "platform/engine/maths.h"
#include "platform/engine/object.h"

namespace ca::zepho::orvinet {

class TruckOrvinet : public engine::Behaviour {
 public:
  float _maxDistance = 2.5f;
  float _MaxDistance() const { return _maxDistance; }

  // The dropped trail points of every path (the main path first) and the index of the main
  // path's last point, where the branches begin.
  void Initialize(const std::vector<engine::Vector3>& positions, int mainPathLastIndex);
  const std::vector<engine::Vector3>& _positions() const { return _trail; }
  int _mainPathLastIndex() const { return _mainLast; }

 private:
  std::vector<engine::Vector3> _trail;
  int _mainLast = -1;
};

}  // namespace ca::zepho::orvinet
