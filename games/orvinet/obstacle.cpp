/*
 * Shows and hides the prop's visible object and lets its hit count once.
 */
#include "games/orvinet/obstacle.h"

namespace ca::zepho::orvinet {

void Obstacle::Initialize(std::function<void(PoolItem*)> callback) {
  OrvinetProps::Initialize(std::move(callback));
  // Follows the base call so that the instance's scale is read after it; radius 2 at scale 1.5
  // becomes 3.
  _radius *= _randomCalculatedScale();
}

void Obstacle::Activate() {
  if (auto* obj = _obj.get()) obj->SetActive(true);
}

void Obstacle::Remove() {
  PoolItem::Remove();
  if (auto* obj = _obj.get()) obj->SetActive(false);
}

bool Obstacle::OnHitTaken() {
  // Neither Activate nor Remove resets the flag, so reuse does not make the obstacle count again.
  if (_hit) return false;
  _hit = true;
  return true;
}

}  // namespace ca::zepho::orvinet
