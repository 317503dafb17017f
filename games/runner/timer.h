#pragma once
// The phase timer: paces the tutorial's patterns and ends the easy phase. It counts unpaused
// time outside the rampage and runs its action once when the time is up.
#include <functional>

#include "platform/engine/object.h"

namespace ca::zepho::runner {

class DinoPowerUp;

class Timer : public engine::Behaviour {
 public:
  float _timerTutorial = 25.f;
  float _timeEasy = 60.f;
  engine::Ref<DinoPowerUp> _dinoPower;

  void Awake() override;
  // In the easy phase the time is the easy phase's length and, when it is up, the game moves
  // to the normal phase and the timer's object is switched off; in the tutorial phase it is
  // the time before the tutorial's next pattern; in the normal phase only the action is kept.
  void Init(std::function<void()> callback);
  void Update() override;

  float _current() const { return _timeLeft; }
  bool _armed() const { return static_cast<bool>(_callback); }

 private:
  std::function<void()> _callback;
  float _timeLeft = 0;
  bool _dinoActive = false;
};

}  // namespace ca::zepho::runner
