/*
 * Shows one random look on enabling and computes the height from the anchor, or from the ramp's
 * own position when there is none.
 */
#include "games/runner/ramp.h"

#include <algorithm>

#include "framework/kit/collection_extensions.h"

namespace ca::zepho {

void Ramp::OnEnable() {
  if (_visuals.empty()) return;
  int shown = CollectionExtensions::RandomIndex(_visuals);
  for (size_t i = 0; i < _visuals.size(); ++i)
    if (auto* v = _visuals[i].get()) v->SetActive(static_cast<int>(i) == shown);
}

float Ramp::GetHeightAtPoint(float z) const {
  float start = _anchor ? _anchor->position().z : transform()->position().z;
  if (z < start) return 0.f;
  const runner::ObstacleCollision* cap = _obstacle ? _obstacle.get() : this;
  // Three units past the start give about 1.73, unless the cap's height is lower.
  return std::min(cap->_height, (z - start) * SIN);
}

}  // namespace ca::zepho
