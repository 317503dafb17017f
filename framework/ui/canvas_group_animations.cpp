/*
 * Show and Hide take the same path: they settle the previous fade, store the new callback, then
 * either jump to the end state or start a coroutine that moves the alpha once a frame. Both routes
 * finish in EndShow or EndHide, which set the final alpha and input flags, run the stored callback
 * and set the object's active state. One callback at a time is pending, in _callback. Awake has to
 * run before a show or a hide, since the fades and end steps use _canvasGroup without testing it.
 */
#include "framework/ui/canvas_group_animations.h"

#include "framework/kit/component_extensions.h"
#include "platform/engine/engine.h"

namespace ca::zepho::ui {

using engine::ui::CanvasGroup;

void CanvasGroupAnimations::Awake() {
  _canvasGroup = ComponentExtensions::GetOrAddComponent<CanvasGroup>(gameObject());
  _canvasGroup->SetAlpha(0);
  _canvasGroup->SetInteractable(false);
  _canvasGroup->SetBlocksRaycasts(false);
}

float CanvasGroupAnimations::_alpha() const { return _canvasGroup ? _canvasGroup->alpha() : 0.f; }

void CanvasGroupAnimations::InvokeAndCleanCallback() {
  // The callback leaves the field before it runs, so one that itself calls Show or Hide can store
  // a new callback without having it wiped here, and none runs twice.
  Action cb = std::move(_callback);
  _callback = nullptr;
  if (cb) cb();
}

void CanvasGroupAnimations::StopPrevious() {
  if (!_hasRoutine) return;
  InvokeAndCleanCallback();
  StopCoroutine(_routine);
}

engine::Coroutine CanvasGroupAnimations::Show(Action callback, float duration) {
  StopPrevious();
  _callback = std::move(callback);
  if (duration == 0) {
    EndShow();
    return {};
  }
  // Activation comes before the hierarchy test, which would otherwise fail on the object's own
  // inactive state and not only on a hidden parent.
  gameObject()->SetActive(true);
  // Under a hidden parent nothing fades: the group is shown at once, as a hide there is.
  if (!gameObject()->activeInHierarchy()) {
    EndShow();
    return {};
  }
  _routine = StartCoroutine(FadeIn(duration));
  _hasRoutine = true;
  return _routine;
}

engine::Coroutine CanvasGroupAnimations::Hide(Action callback, float duration) {
  StopPrevious();
  _callback = std::move(callback);
  if (duration == 0 || !gameObject()->activeInHierarchy()) {
    EndHide();
    return {};
  }
  _routine = StartCoroutine(FadeOut(duration));
  _hasRoutine = true;
  return _routine;
}

engine::Routine CanvasGroupAnimations::FadeIn(float duration) {
  _canvasGroup->SetBlocksRaycasts(true);
  _canvasGroup->SetInteractable(false);
  // Progress is picked up from the current alpha: at alpha 0.4 and duration 0.5, t starts at 0.2
  // and 0.3 seconds remain. At alpha 1 the loop is skipped and EndShow runs without waiting a
  // frame.
  float t = _canvasGroup->alpha() * duration;
  while (t < duration) {
    _canvasGroup->SetAlpha(t / duration);
    co_await engine::NextFrame();
    t += engine::Time::deltaTime();
  }
  EndShow();
}

engine::Routine CanvasGroupAnimations::FadeOut(float duration) {
  // A fading window still swallows touches.
  _canvasGroup->SetBlocksRaycasts(true);
  _canvasGroup->SetInteractable(false);
  float t = _canvasGroup->alpha() * duration;
  while (t > 0) {
    _canvasGroup->SetAlpha(t / duration);
    co_await engine::NextFrame();
    t -= engine::Time::deltaTime();
  }
  EndHide();
}

void CanvasGroupAnimations::EndShow() {
  _canvasGroup->SetAlpha(1);
  _canvasGroup->SetInteractable(true);
  _canvasGroup->SetBlocksRaycasts(true);
  InvokeAndCleanCallback();
  gameObject()->SetActive(true);
}

void CanvasGroupAnimations::EndHide() {
  _canvasGroup->SetAlpha(0);
  _canvasGroup->SetInteractable(false);
  _canvasGroup->SetBlocksRaycasts(false);
  InvokeAndCleanCallback();
  gameObject()->SetActive(false);
}

}  // namespace ca::zepho::ui
