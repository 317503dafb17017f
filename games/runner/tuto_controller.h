#pragma once
// The runner tutorial's controller, as far as the game set-up drives it: whether this run
// plays the tutorial (the saved flags decide), the pools and the phase timer it prepares for
// that, and the swipes it takes while the tutorial runs.
#include <vector>

#include "games/runner/input_controller_base.h"

namespace ca::zepho::runner {

class CustomSwipe;
class PatternController;
class Timer;

class TutoController : public InputControllerBase {
 public:
  engine::Ref<PatternController> _patternController;
  engine::Ref<Timer> _timer;

  // Run by the game manager at its creation.
  void Init();
  // Swipes count while no popup window is shown.
  bool CanSwipe() override;

  const std::vector<engine::Ref<CustomSwipe>>& _swipes() const { return _swipeList; }

 private:
  std::vector<engine::Ref<CustomSwipe>> _swipeList;
};

}  // namespace ca::zepho::runner
