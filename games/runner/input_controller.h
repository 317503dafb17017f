#pragma once
// The swipes of normal play: they count while the game runs outside the tutorial phase, and
// not for a moment of play after each crash that leaves the rider a life.
#include "games/runner/input_controller_base.h"

namespace ca::zepho::runner {

class LifeController;

class InputController : public InputControllerBase {
 public:
  float _noInputDuration = 0.5f;
  engine::Ref<LifeController> _lifeController;

  void Start() override;
  void Update() override;
  bool CanSwipe() override;
  void OnCrash(int life, bool isDino);

  bool _canSwipe() const { return _allowed; }
  float _timer() const { return _timeLeft; }

 private:
  float _timeLeft = 0;
  bool _allowed = false;
};

}  // namespace ca::zepho::runner
