#pragma once
// The run's energy gauge: full at the start, draining while the game runs, raised by eggs
// and lowered by obstacle hits; at zero the run is lost, once. TruckImpactController turns
// the truck's collisions into hits.
#include <string>

#include "games/orvinet/orvinet_data.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/physics/collider.h"

namespace ca::zepho::orvinet {

class EnergyController : public engine::Behaviour {
 public:
  static inline const std::string METER_INCREASE = "MeterIncrease";
  static inline const std::string METER_DECREASE = "MeterDecrease";
  static constexpr float ENERGY_DECREASE_MUL = 0.5f;  // energy lost per second

  engine::Event<> _onCollectibleCollected;
  engine::Event<> _onHitTaken;
  engine::Event<float> _onEnergyChanged;  // the new ratio, 0 to 1

  OrvinetData _orvinetData;

  bool _isInit() const { return _init; }
  float _energy() const { return _value; }
  float _maxEnergy() const { return _max; }
  float _energyRatio() const { return _max > 0 ? _value / _max : 0.f; }

  // A full gauge for a new run.
  void Init();
  // The one way the value changes: clamp(energy + delta, 0, maximum), the ratio announced;
  // reaching 0 while enabled loses the run and disables the gauge.
  void AdjustEnergy(float delta);
  void CollectibleCollected();
  void OnHitTaken();
  void Disable() { SetEnabled(false); }

  void Update() override;

 private:
  bool _init = false;
  float _energyPerCollectible = 0;
  float _max = 40;
  float _value = 40;
  float _hitValue = 0;
};

// On the truck: collisions and trigger entries with props become sounds, and a prop's first
// hit costs energy.
class TruckImpactController : public engine::Behaviour, public engine::ITriggerReceiver {
 public:
  engine::Ref<EnergyController> _energyController;

  void ImpactReceived(engine::GameObject* other);
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace ca::zepho::orvinet
