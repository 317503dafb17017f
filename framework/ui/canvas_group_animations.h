#pragma once
// Fades a window's canvas group in and out.
//
// A window is invisible, not interactable and lets touches through until its first show.
// A fade starts from the current alpha, so a fade of d seconds from alpha a takes (1 - a) d
// to show and a d to hide; while it runs the group catches touches but is not
// interactable. Starting a fade stops the one started before, running its pending action
// first. Hiding ends by deactivating the object; showing activates it.
#include "framework/ui/callbacks.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/ui/canvas_group.h"

namespace ca::zepho::ui {

class CanvasGroupAnimations : public engine::Behaviour {
 public:
  static constexpr float DEFAULT_DURATION = 0.15f;

  void Awake() override;

  engine::Coroutine Show() { return Show({}, DEFAULT_DURATION); }
  engine::Coroutine Show(Action callback, float duration = DEFAULT_DURATION);
  engine::Coroutine Hide() { return Hide({}, DEFAULT_DURATION); }
  engine::Coroutine Hide(Action callback, float duration = DEFAULT_DURATION);
  void EndShow();
  void EndHide();
  void InvokeAndCleanCallback();

  float _alpha() const;
  engine::ui::CanvasGroup* _CanvasGroup() const { return _canvasGroup.get(); }

 private:
  void StopPrevious();
  engine::Routine FadeIn(float duration);
  engine::Routine FadeOut(float duration);

  engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
  Action _callback;
  engine::Coroutine _routine;
  bool _hasRoutine = false;
};

}  // namespace ca::zepho::ui
