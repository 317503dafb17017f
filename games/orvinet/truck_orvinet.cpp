#include "games/orvinet/truck_orvinet.h"

namespace ca::zepho::orvinet {

void TruckOrvinet::Initialize(const std::vector<engine::Vector3>& positions, int mainPathLastIndex) {
  _trail = positions;
  _mainLast = mainPathLastIndex;
}

}  // namespace ca::zepho::orvinet
