#pragma once
// The runner tutorial: its controller (also the input controller of the tutorial phase), the
// trigger volumes inside the tutorial patterns and the tutorial window.
//
// A trigger the rider passes opens the window on its step; swipe and dinosaur steps pause
// the game until the player performs them. The tutorial ends when the player taps the HUD's
// dinosaur power button: the rampage starts, the tutorial is stored as done and the easy
// phase begins.
#include <any>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "framework/ui/window.h"
#include "games/runner/input_controller_base.h"
#include "platform/engine/event.h"
#include "platform/physics/collider.h"
#include "platform/ui/animator.h"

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
  // Swipes count in the tutorial phase while no popup window is shown.
  bool CanSwipe() override;
  void OnTrigger(int currentStep);
  void OnComplete(bool isComplete);
  void OnDinoCLick();
  void EnabledSwipes(bool enabled);

  const std::vector<engine::Ref<CustomSwipe>>& _swipes() const { return _swipeList; }
  int _lastStep() const { return _last; }

 private:
  void StartTimerForNextPattern();
  std::vector<engine::Ref<CustomSwipe>> _swipeList;
  int _last = -1;
  engine::ListenerId _dinoClick = 0;
  bool _dinoClickListening = false;
};

// A trigger volume of a tutorial pattern: its contacts show its step.
class TutoTrigger : public engine::Behaviour, public engine::physics::ITriggerReceiver {
 public:
  int _stepIndex = 0;

  void Start() override;
  void OnTriggerEnter(engine::physics::Collider* other) override;
  virtual void OnComplete();

  bool _isTriggered() const { return _isTrigger; }

 protected:
  std::function<void(int)> _onTrigger;
  std::function<void(bool)> _onComplete;
  engine::Ref<TutoController> _tuto;
  bool _isTrigger = false;
};

// A step that needs no input: shown on the first contact, over when the rider leaves.
class AnimTrigger : public TutoTrigger {
 public:
  void OnTriggerEnter(engine::physics::Collider* other) override;
  void OnTriggerExit(engine::physics::Collider* other) override;
};

// The dinosaur power step: pauses the game until the HUD's button is tapped.
class DinoTrigger : public TutoTrigger {
 public:
  void OnTriggerEnter(engine::physics::Collider* other) override;
};

// A swipe step: pauses the game until its swipe detector sees the swipe.
class SwipeTrigger : public TutoTrigger {
 public:
  engine::Ref<CustomSwipe> _customSwipe;
  bool _forceToGround = false;
  engine::Ref<MotoController> _moto;

  void OnTriggerEnter(engine::physics::Collider* other) override;
  void OnComplete() override;

 private:
  engine::ListenerId _validate = 0;
  bool _listening = false;
};

// The tutorial window: its parameter is (step, isNew).
class TutoWindow : public ui::Window {
 public:
  static inline const std::string PLAY_CTA = "PlayCTA";
  static inline const std::string CURRENT_STATE = "CurrentState";
  static inline const std::string RIGHT_SWIPE_DONE = "RightSwipeDone";
  static constexpr int POWER_UP_STEP = 3;
  static constexpr int GO_TO_SCROLLMAP = 4;
  static constexpr int SCROLL_MAP_STEP = 5;

  engine::Ref<engine::ui::Animator> _tuto;
  engine::Ref<engine::Transform> _lastStepPos;
  engine::Ref<engine::Transform> _goToScrollMap;
  engine::Ref<engine::Transform> _scrollMap;
  std::vector<engine::Ref<engine::GameObject>> _vignette;

  void Init(const std::any& parameter) override;

  int _step() const { return _shownStep; }
  bool _isNew() const { return _shownNew; }

 private:
  int _shownStep = -1;
  bool _shownNew = false;
};

}  // namespace ca::zepho::runner
