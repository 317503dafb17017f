/*
 * Records the last requested shadow distance and cascade count, and counts every request, repeats
 * included.
 */
#include "scan/paddock/shadow_distance_switcher.h"

namespace ca::zepho {

void ShadowDistanceSwitcher::SwitchToDistance(float distance, int cascades) {
  _distance = distance;
  _cascades = cascades;
  ++_count;
}

void ShadowDistanceSwitcher::ResetForTests() {
  _distance = 0;
  _cascades = 0;
  _count = 0;
}

}  // namespace ca::zepho
