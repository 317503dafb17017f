#pragma once
// An idle hint: after a while without a touch, the hint's graphics fade in and stay until
// the user touches the screen again; each touch hides the hint and restarts the wait.
//
// The first hint waits _delayBeforeFirstCTA seconds from Init, every later one
// _delayBeforeCTA seconds from the last touch. Before Init there is no hint to show: the
// timer runs down from its start value, but nothing fades in.
#include <functional>

#include "framework/ui/canvas_group_animations.h"
#include "platform/engine/object.h"

namespace ca::zepho {

class CallToAction : public engine::Behaviour {
 public:
  // True while the user is acting: the idle time starts again.
  using ResetCallback = std::function<bool()>;

  static constexpr float START_TIMER = 10.f;

  // Finds the hint's fader among the children (inactive ones included), starts the wait for
  // the first hint and watches the primary pointer. May be called again to start over.
  virtual void Init();
  // The per-frame step.
  void Update() override;
  virtual void StartAction();
  virtual void EndAction();
  void ResetTimer();

  float _delayBeforeFirstCTA = 5.f;
  float _delayBeforeCTA = 15.f;

  float inactionTimer() const { return _inactionTimer; }
  bool callingToAction() const { return _callingToAction; }
  ui::CanvasGroupAnimations* fader() const { return _cGA.get(); }

 protected:
  engine::Ref<ui::CanvasGroupAnimations> _cGA;
  ResetCallback _resetCallback;
  float _inactionTimer = START_TIMER;
  bool _callingToAction = false;
};

}  // namespace ca::zepho
