#pragma once
// The lives of a run. Every contact outside the rampage is a crash (the rider slows, input is
// blocked for a moment); a crash costs a life unless the game is in its tutorial phase or the
// previous lost life is less than the grace delay ago (real time, so a pause does not extend
// it); the last life ends the run, once.
#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace ca::zepho::runner {

class LifeController : public engine::Behaviour {
 public:
  // Lives before this crash is counted, and whether the roadside dinosaur was hit.
  engine::Event<int, bool> _onCrash;
  // Lives before the loss.
  engine::Event<int> _onLifeLost;

  int _startingLives = 3;
  float _delayBeforeCrash = 2.f;

  void Awake() override;
  void Init() { _currentLives = _startingLives; }
  void Crash(bool dinoHit);

  int _lives() const { return _currentLives; }
  bool _alreadyCrash() const { return _inGrace; }
  bool _powerUpActive() const { return _rampage; }

 private:
  engine::Routine DelayBeforeNextCrash();

  int _currentLives = 0;
  bool _inGrace = false;
  bool _rampage = false;
  bool _gameEndRaised = false;
};

}  // namespace ca::zepho::runner
