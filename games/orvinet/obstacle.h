#pragma once
// A prop that costs energy when the truck hits it, once per scene (restarts included), and
// keeps other obstacles at least its radius away when the world is dressed.
#include "games/orvinet/orvinet_props.h"

namespace ca::zepho::orvinet {

class Obstacle : public OrvinetProps {
 public:
  // Clearance radius in grid cells; an instance's grows with its drawn scale.
  float _radius = 1.f;
  // The visible object.
  engine::Ref<engine::GameObject> _obj;

  void Initialize(std::function<void(PoolItem*)> callback) override;
  void Activate() override;
  void Remove() override;
  // True the first time only.
  bool OnHitTaken();
  bool _isHit() const { return _hit; }

 private:
  bool _hit = false;
};

}  // namespace ca::zepho::orvinet
