/*
 * Runs a window's show and hide transitions and its reaction to the back key. Show() and Hide()
 * meet in Transition(), which first updates the layer's blocker, then either drives the animator
 * or hands over to the canvas group fader. On the animator path a bool starts the animation and a
 * routine polls for the idle state, so the returned coroutine ends when the animation does.
 * Opening and closing themselves are passed to UI.
 */
#include "framework/ui/window.h"

#include "framework/kit/coroutine_utility.h"
#include "framework/ui/canvas_group_animations.h"
#include "framework/ui/ui.h"
#include "framework/ui/ui_blocker.h"
#include "framework/ui/window_scaler.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace ca::zepho::ui {

using engine::ui::Animator;

const int Window::WINDOW_TRANSITION = Animator::StringToHash("Open");
const int Window::IDLE_OPEN_ANIMATION = Animator::StringToHash("IdleOpen");
const int Window::IDLE_CLOSE_ANIMATION = Animator::StringToHash("IdleClose");

namespace {
constexpr const char* kIdleOpen = "IdleOpen";
constexpr const char* kIdleClose = "IdleClose";
}  // namespace

void Window::Awake() {
  _canvasGroupAnimations = GetComponent<CanvasGroupAnimations>();
  _animator = GetComponent<Animator>();
  _scaler = GetComponent<WindowScaler>();
}

void Window::Init(const std::any& /*parameter*/) {}

WindowHandlePtr Window::BackButton() {
  switch (_backBehaviour) {
    case BackBehaviour::OpenDONOTUSE: return UI::Open<Window>(_backWindowRef, {}, {}, true, false);
    case BackBehaviour::Close: return UI::Close(this, {}, false);
    default: return nullptr;
  }
}

// This query also writes: once the behaviour is Custom, the base BackButton() falls to its default
// case and returns null.
bool Window::_IsBackOverriden() {
  if (!DeclaresBackButton()) return false;
  _backBehaviour = BackBehaviour::Custom;
  return true;
}

float Window::_TransitionDuration() const {
  return _OverrideTransitionDuration() ? _transitionDuration : UI::DEFAULT_FADE_DURATION;
}

// Empty without a manager, without layer content, or for a value outside the list; with four
// names, 0 to 3 are accepted.
std::string Window::_LayerName() const {
  UI* ui = UI::Instance();
  if (!ui || !ui->_uiContent()) return "";
  auto names = ui->_uiContent()->GetWindowLayers();
  if (_windowLayer < 0 || _windowLayer >= static_cast<int>(names.size())) return "";
  return names[static_cast<size_t>(_windowLayer)];
}

CanvasGroupAnimations* Window::_CanvasGroupAnimations() const { return _canvasGroupAnimations.get(); }
WindowScaler* Window::_Scaler() const { return _scaler.get(); }
UIBlocker* Window::_Blocker() const { return _blocker.get(); }

WindowHandlePtr Window::Close(Action callback) { return UI::Close(this, std::move(callback), false); }

// Looks under the parent, inactive objects included, since the blocker sits beside the window and
// not inside it. The window must therefore have its parent before it is first shown. A failed
// search is not remembered, so the next call tries again.
UIBlocker* Window::FindBlocker() {
  if (!_blocker) {
    if (engine::Transform* parent = transform()->parent())
      _blocker = parent->gameObject()->GetComponentInChildren<UIBlocker>(true);
  }
  return _blocker.get();
}

void Window::BlockerOnShow() {
  if (!_attachBlocker) return;
  if (UIBlocker* b = FindBlocker()) {
    // UIBlocker::SetVisibility() ignores calls while locked, so the lock has to come off before
    // the blockers are updated.
    b->SetLockState(false);
    UI::SetBlockers();
  }
}

void Window::BlockerOnHide() {
  if (!_attachBlocker) return;
  if (UIBlocker* b = FindBlocker()) {
    // The fade-out must be requested before locking, or it would be ignored; the lock then keeps
    // later calls from bringing the blocker back while this window is hidden.
    if (b->_Visible()) b->SetVisibility(false);
    b->SetLockState(true);
    UI::SetBlockers();
  }
}

engine::Coroutine Window::Show() { return Transition(true, std::nullopt); }
engine::Coroutine Window::Show(float fadeDuration) { return Transition(true, fadeDuration); }
engine::Coroutine Window::Hide() { return Transition(false, std::nullopt); }
engine::Coroutine Window::Hide(float fadeDuration) { return Transition(false, fadeDuration); }

// An animator plays the transition whenever there is one; otherwise the canvas group fades
// over the given duration, or over the window's own when it animates its transitions, or
// changes at once.
engine::Coroutine Window::Transition(bool show, std::optional<float> fadeDuration) {
  if (show) BlockerOnShow();
  else BlockerOnHide();
  if (_animator) return show ? AnimateOpen() : AnimateClose();
  CanvasGroupAnimations* fader = _canvasGroupAnimations.get();
  // Without an animator or a fader there is nothing to play, and the caller gets an empty
  // coroutine.
  if (!fader) return {};
  // Show(0.4) fades over 0.4 s whatever the settings. Show() takes 0 s unless _animateTransition
  // is set, then 0.15 s, or _transitionDuration if that is overridden too.
  float duration = fadeDuration ? *fadeDuration : (_AnimateTransition() ? _TransitionDuration() : 0.f);
  return show ? fader->Show({}, duration) : fader->Hide({}, duration);
}

engine::Coroutine Window::AnimateOpen() {
  gameObject()->SetActive(true);
  _animator->SetBool(WINDOW_TRANSITION, true);
  // A repeated Show() replaces the earlier wait, so two open waits do not run side by side.
  CoroutineUtility::SafeStopCoroutine(this, &_openingWindowRoutine);
  _openingWindowRoutine = StartCoroutine(WaitForOpenAnimationEnd());
  return _openingWindowRoutine;
}

engine::Coroutine Window::AnimateClose() {
  _animator->SetBool(WINDOW_TRANSITION, false);
  CoroutineUtility::SafeStopCoroutine(this, &_closingWindowRoutine);
  // A window whose object is already inactive is hidden; it has nothing left to play.
  if (!gameObject()->activeInHierarchy()) return {};
  _closingWindowRoutine = StartCoroutine(WaitForCloseAnimationEnd());
  return _closingWindowRoutine;
}

// An animator that never reaches its idle state would hold its layer for ever; it is
// reported once after a few seconds, and the wait goes on.
namespace {
struct StuckWatch {
  float elapsed = 0;
  bool reported = false;
  void Tick(const Window* w, const char* state) {
    // Unscaled time keeps the warning delay independent of the game's time scale.
    elapsed += engine::Time::unscaledDeltaTime();
    if (reported || elapsed < Window::ANIMATION_WARNING_SECONDS) return;
    reported = true;
    engine::Debug::LogWarning("The window '" + w->name() + "' has not reached its animation state \"" + state +
                              "\" after " + std::to_string(static_cast<int>(Window::ANIMATION_WARNING_SECONDS)) +
                              " s; its layer waits for it.");
  }
};
}  // namespace

engine::Routine Window::WaitForOpenAnimationEnd() {
  // The group is made visible at once, so that the opening animation can be seen while it plays.
  if (auto* fader = _canvasGroupAnimations.get()) fader->Show({}, 0);
  // The animator gets a frame to act on the bool set in AnimateOpen() before its state is read.
  co_await engine::NextFrame();
  StuckWatch watch;
  while (true) {
    Animator* a = _animator.get();
    // A vanished animator ends the wait too, as no idle state could be reached any more.
    if (!a || a->GetCurrentAnimatorStateInfo(0).IsName(kIdleOpen)) break;
    co_await engine::NextFrame();
    watch.Tick(this, kIdleOpen);
  }
  _openingWindowRoutine = engine::Coroutine();
}

engine::Routine Window::WaitForCloseAnimationEnd() {
  StuckWatch watch;
  while (true) {
    Animator* a = _animator.get();
    if (!a || a->GetCurrentAnimatorStateInfo(0).IsName(kIdleClose)) {
      // The group is hidden only here, after the closing animation, because hiding it earlier
      // would cut the animation off. If the animator is already idle, this happens on the first
      // pass, without waiting a frame.
      if (auto* fader = _canvasGroupAnimations.get()) fader->Hide({}, 0);
      co_return;
    }
    co_await engine::NextFrame();
    watch.Tick(this, kIdleClose);
  }
}

}  // namespace ca::zepho::ui
