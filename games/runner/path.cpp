/*
 * Evaluates a piece's centre line from the live transforms, so a point read before the piece moves
 * is stale afterwards, and runs the actions tied to freeing it.
 */
#include "games/runner/path.h"

#include <cmath>

namespace ca::zepho::runner {

void Path::GetPosAt(float t, engine::Vector3& pos) const {
  auto at = [this](const engine::Ref<engine::Transform>& mark) {
    return mark ? mark->position() : transform()->position();
  };
  if (t <= 0.f) {
    pos = at(_entry);
    return;
  }
  if (t >= 1.f) {
    pos = at(_exit);
    return;
  }
  engine::Transform* points = _pathParent.get();
  int n = points ? points->childCount() : 0;
  if (n == 0) {
    pos = at(_entry);
    return;
  }
  // With 5 points and t = 0.6, s is 2.4, so the result lies 0.4 of the way from point 2 to point
  // 3. A single point gives s = 0 and takes the else branch.
  float s = static_cast<float>(n - 1) * t;
  int i = static_cast<int>(std::floor(s));
  if (i + 1 < n) {
    pos = engine::Vector3::Lerp(points->GetChild(i)->position(), points->GetChild(i + 1)->position(),
                                engine::Mathf::Clamp01(s - static_cast<float>(i)));
  } else {
    pos = points->GetChild(n - 1)->position();
  }
}

void Path::MoveBack(float diff) { transform()->SetPosition(transform()->position() - engine::Vector3{0, 0, diff}); }

void Path::Free() {
  if (_callback && *_callback) (*_callback)(this);
  _onCollectibleRelease.Invoke();
}

}  // namespace ca::zepho::runner
