/*
 * Lets the pool's base set the prop up first, then draws one factor for all three axes, so
 * proportions are kept: 0.2 gives 0.8 to 1.2.
 */
#include "games/orvinet/orvinet_props.h"

#include "platform/engine/maths.h"

namespace ca::zepho::orvinet {

void OrvinetProps::Initialize(std::function<void(PoolItem*)> callback) {
  PoolItem::Initialize(std::move(callback));
  _scale = engine::Random::Range(1 - _randomScaleFactor, 1 + _randomScaleFactor);
  transform()->SetLocalScale(engine::Vector3::one() * _scale);
}

}  // namespace ca::zepho::orvinet
