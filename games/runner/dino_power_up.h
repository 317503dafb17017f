#pragma once
// The dinosaur rampage's power: it charges over unpaused time (or at once with its pick-up),
// is ready once charged, and swaps the rider for the rampaging dinosaur while it runs.
//
// The events are the run's signals of the rampage: `_onDinoPowerUpActivated` is raised when
// the dinosaur takes over (true) and hands back to the bike (false).
#include <string>

#include "games/runner/power_up.h"
#include "platform/engine/event.h"

namespace ca::zepho::runner {

class DinoPowerUp : public PowerUp {
 public:
  engine::Event<bool> _onDinoPowerUpActivated;
  engine::Event<bool> _onDinoPowerUpClicked;
  engine::Event<> _onDinoPowerUpOver;
  engine::Event<> _onDinoPowerReady;

  float _tutoTime = 10.f;
  float _dinoCooldown = 30.f;

  // Set-up of a run: the first charge takes the tutorial's time in the tutorial phase.
  void Init();
  // The power becomes ready at once (nothing when it already is).
  void Complete();
  void Activate() override;
  void Stop() override;
  void OnDinoPowerUp(bool active);
  void Update() override;

  bool PowerReady() const { return _powerReady; }
  bool PowerActivated() const { return _dinoRageTime > 0; }
  float _maxTime() const { return _chargeTime; }
  float _dinoCooldownTime() const { return _charge; }

 private:
  float _chargeTime = 0;
  float _charge = 0;
  float _dinoRageTime = 0;
  bool _powerActivated = false;
  bool _powerReady = false;
};

}  // namespace ca::zepho::runner
