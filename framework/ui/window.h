#pragma once
// The base of every screen and popup: a component on the root object of a window template.
//
// A window opens on one layer, reacts to the back key by its back behaviour, may dim what
// lies below with its layer's blocker, and shows and hides either through an animation
// state machine (a bool "Open", states "IdleOpen" and "IdleClose") or by fading its canvas
// group. Without an animator and without _animateTransition, Show and Hide are instant.
// Windows are opened and closed only through the window manager (UI).
#include <any>
#include <memory>
#include <optional>
#include <string>

#include "framework/ui/callbacks.h"
#include "framework/ui/enum.h"
#include "framework/ui/window_handle.h"
#include "framework/ui/window_reference.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/ui/animator.h"

namespace ca::zepho::ui {

class CanvasGroupAnimations;
class UIBlocker;
class WindowScaler;

class Window : public engine::Behaviour {
 public:
  enum class BackBehaviour : std::int32_t { Ignore = 0, Close = 1, OpenDONOTUSE = 3, Custom = 4, Block = 5 };

  static const int WINDOW_TRANSITION;    // the bool parameter "Open"
  static const int IDLE_OPEN_ANIMATION;  // the state "IdleOpen"
  static const int IDLE_CLOSE_ANIMATION;  // the state "IdleClose"
  static constexpr engine::Color DEFAULT_BLOCKER_COLOR{0, 0, 0, 0.5f};
  static constexpr float DEFAULT_TRANSITION_DURATION = 0.25f;
  // An animated transition still waiting for its idle state after this long is reported.
  static constexpr float ANIMATION_WARNING_SECONDS = 5.f;

  // Creation hook: finds the fader, the animator and the scaler. Subclasses call it first.
  void Awake() override;
  // Receives the open request's parameter before the window is shown.
  virtual void Init(const std::any& parameter);
  // The window's reaction to the back key: Close closes it, OpenDONOTUSE opens the back
  // reference, anything else does nothing and gives none.
  virtual WindowHandlePtr BackButton();
  // Subclasses that declare their own BackButton() say so here.
  virtual bool DeclaresBackButton() const { return false; }

  WindowHandlePtr Close(Action callback = {});
  // The running transition, or none when it completed at once.
  engine::Coroutine Show();
  engine::Coroutine Show(float fadeDuration);
  engine::Coroutine Hide();
  engine::Coroutine Hide(float fadeDuration);
  void ShowWindow() { Show(); }
  void HideWindow() { Hide(); }

  // Derived settings.
  bool _AttachBlocker() const { return _attachBlocker; }
  bool _BlockerBackOnClick() const { return _attachBlocker && _blockerBackOnClick; }
  bool _OverrideBlockerColor() const { return _attachBlocker && _overrideBlockerColor; }
  engine::Color _BlockerColor() const { return _OverrideBlockerColor() ? _blockerColor : DEFAULT_BLOCKER_COLOR; }
  bool _AnimateTransition() const { return _animateTransition || _animator.get() != nullptr; }
  bool _OverrideTransitionDuration() const { return _animateTransition && _overrideTransitionDuration; }
  float _TransitionDuration() const;
  bool _noAnimator() const { return !_animator; }
  int _Layer() const { return _windowLayer; }
  std::string _LayerName() const;
  BackBehaviour _BackBehaviour() const { return _backBehaviour; }
  bool _BackOpenShowRef() const { return _backBehaviour == BackBehaviour::OpenDONOTUSE; }
  // True when the class declares its own BackButton(); reading it makes the behaviour Custom.
  bool _IsBackOverriden();

  // The raw settings, for the blocker and the manager.
  bool attachBlocker() const { return _attachBlocker; }
  bool blockerBackOnClick() const { return _blockerBackOnClick; }
  bool animateTransition() const { return _animateTransition; }
  bool overrideTransitionDuration() const { return _overrideTransitionDuration; }
  float transitionDuration() const { return _transitionDuration; }
  CanvasGroupAnimations* _CanvasGroupAnimations() const;
  WindowScaler* _Scaler() const;
  engine::ui::Animator* _Animator() const { return _animator.get(); }
  UIBlocker* _Blocker() const;
  const WindowReference& _BackWindowRef() const { return _backWindowRef; }

  // What a template sets.
  void SetWindowLayer(Enum layer) { _windowLayer = layer.value(); }
  void SetWindowLayer(int layer) { _windowLayer = layer; }
  void SetBackBehaviour(BackBehaviour b) { _backBehaviour = b; }
  void SetAttachBlocker(bool v) { _attachBlocker = v; }
  void SetBlockerBackOnClick(bool v) { _blockerBackOnClick = v; }
  // Overrides the blocker colour (used only when the window attaches a blocker).
  void SetBlockerColor(engine::Color c) {
    _overrideBlockerColor = true;
    _blockerColor = c;
  }
  void SetOverrideBlockerColor(bool v) { _overrideBlockerColor = v; }
  void SetAnimateTransition(bool v) { _animateTransition = v; }
  void SetOverrideTransitionDuration(bool v) { _overrideTransitionDuration = v; }
  void SetTransitionDuration(float seconds) { _transitionDuration = seconds; }
  void SetBackWindowRef(WindowReference ref) { _backWindowRef = std::move(ref); }

 protected:
  engine::Ref<CanvasGroupAnimations> _canvasGroupAnimations;
  int _windowLayer = 0;
  BackBehaviour _backBehaviour = BackBehaviour::Ignore;
  engine::Ref<WindowScaler> _scaler;
  bool _attachBlocker = false;
  bool _blockerBackOnClick = true;
  bool _overrideBlockerColor = false;
  engine::Color _blockerColor = DEFAULT_BLOCKER_COLOR;
  bool _animateTransition = false;
  bool _overrideTransitionDuration = false;
  float _transitionDuration = DEFAULT_TRANSITION_DURATION;
  engine::Coroutine _closingWindowRoutine;
  engine::Coroutine _openingWindowRoutine;
  engine::Ref<UIBlocker> _blocker;
  engine::Ref<engine::ui::Animator> _animator;
  WindowReference _backWindowRef;

 private:
  UIBlocker* FindBlocker();
  void BlockerOnShow();
  void BlockerOnHide();
  engine::Coroutine Transition(bool show, std::optional<float> fadeDuration);
  engine::Coroutine AnimateOpen();
  engine::Coroutine AnimateClose();
  engine::Routine WaitForOpenAnimationEnd();
  engine::Routine WaitForCloseAnimationEnd();
};

}  // namespace ca::zepho::ui
