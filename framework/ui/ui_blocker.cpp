/*
 * Fades a layer's image and turns taps on it into its window's back action. Set() takes over a
 * window that starts opening, and SetVisibility() handles later changes for that same window. Both
 * go through StartLerp(), which stops the running fade first, so two fades never write the image's
 * colour together. The fade also switches the button and the touch target.
 */
#include "framework/ui/ui_blocker.h"

#include <algorithm>

#include "framework/ui/canvas_group_animations.h"
#include "platform/engine/engine.h"
#include "platform/ui/rect_transform.h"

namespace ca::zepho::ui {

using engine::Color;

void UIBlocker::Awake() {
  auto* rt = gameObject()->AddComponent<engine::ui::RectTransform>();
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta({0, 0});
  rt->SetAnchoredPosition({0, 0});
  _image = gameObject()->AddComponent<engine::ui::Image>();
  _image->SetColor(Color::clear());
  _image->SetRaycastTarget(false);
  _button = gameObject()->AddComponent<engine::ui::Button>();
  // No tint transition, because the button's target is the same image whose colour LerpRoutine()
  // writes.
  _button->SetTransition(engine::ui::Selectable::Transition::None);
  _button->SetTargetGraphic(_image.get());
  _button->onClick().Add([this] { OnClick(); });
}

float UIBlocker::GetWindowTransitionDuration(const Window* window) {
  if (window && window->animateTransition() && window->overrideTransitionDuration()) return window->transitionDuration();
  return FADE_DURATION;
}

Color UIBlocker::GetCorrectNoAlphaColor() const {
  const Window* w = _window.get();
  if (w && w->attachBlocker() && w->_OverrideBlockerColor()) {
    // Dropping only the alpha keeps the tint steady while the opacity changes: {1, 0, 0, 0.5}
    // gives {1, 0, 0, 0}.
    Color c = w->_BlockerColor();
    c.a = 0;
    return c;
  }
  return Color::clear();
}

void UIBlocker::Set(Window* window) {
  if (!window) return;
  // _visible still holds the state from before this call, so touches stay blocked when one dimming
  // window follows another.
  _image->SetRaycastTarget(window->attachBlocker() && _visible);
  Window* previous = _window.get();
  _visible = window->attachBlocker();
  _window = window;
  float duration = GetWindowTransitionDuration(window);
  Color end = window->attachBlocker() ? window->_BlockerColor() : Color::clear();
  Color start;
  if (previous) {
    start = _image->color();
    // A change of window spans both transitions: 0.15 for the old one plus 0.25 for the new one
    // gives 0.4 s.
    duration += GetWindowTransitionDuration(previous);
  } else {
    start = window->_OverrideBlockerColor() ? GetCorrectNoAlphaColor() : Color::clear();
  }
  StartLerp(start, end, duration, window->attachBlocker());
}

void UIBlocker::SetVisibility(bool visible) {
  Window* w = _window.get();
  if (!w || _locked || (_closing && _visible == visible)) return;
  _visible = visible;
  // While closing, either change of visibility fades to clear and ends without blocking touches.
  if (!visible || _closing) StartLerp(_image->color(), GetCorrectNoAlphaColor(), FADE_DURATION, false);
  else StartLerp(_image->color(), w->_BlockerColor(), FADE_DURATION, w->attachBlocker());
}

void UIBlocker::StartLerp(Color start, Color end, float duration, bool block) {
  StopCoroutine(_currentRoutine);
  _currentRoutine = StartCoroutine(LerpRoutine(start, end, duration, block));
}

engine::Routine UIBlocker::LerpRoutine(Color start, Color end, float duration, bool block) {
  _button->SetInteractable(false);
  if (block) _image->SetRaycastTarget(true);
  float t = 0;
  while (true) {
    // Testing for the end before dividing lets a zero duration set the final colour at once.
    if (t >= duration) {
      _image->SetColor(end);
      _button->SetInteractable(true);
      _image->SetRaycastTarget(block);
      co_return;
    }
    _image->SetColor(start + (end - start) * std::clamp(t / duration, 0.f, 1.f));
    co_await engine::NextFrame();
    t += engine::Time::deltaTime();
  }
}

void UIBlocker::OnClick() {
  Window* w = _window.get();
  if (!w || !w->attachBlocker() || !w->blockerBackOnClick()) return;
  auto* fader = w->_CanvasGroupAnimations();
  if (!fader || !fader->_CanvasGroup() || !fader->_CanvasGroup()->interactable()) return;
  w->BackButton();
}

}  // namespace ca::zepho::ui
