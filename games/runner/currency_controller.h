#pragma once
// The run's token count: one per token, two while double tokens runs.
#include "platform/engine/event.h"
#include "platform/engine/object.h"

namespace ca::zepho::runner {

class CurrencyController : public engine::Behaviour {
 public:
  // A token was counted.
  engine::Event<> _onCurrencyAdded;

  void Awake() override;
  void SetMultiplier(bool active) { _multiplierActive = active; }
  void Collect();

  int _currentPoint() const { return _points; }
  bool _multiplier() const { return _multiplierActive; }

 private:
  int _points = 0;
  bool _multiplierActive = false;
};

}  // namespace ca::zepho::runner
