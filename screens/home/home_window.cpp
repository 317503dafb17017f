/*
 * Brings in the home window, either at once or with a fade. Init chooses by HomeIntro::_shown():
 * it sets the final state, or hides the logo and cards until Appear is called. Appear starts the
 * fade a single time, and the routine ends by counting the cards up and releasing the menu shell.
 */
#include "screens/home/home_window.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "screens/home/home_intro.h"
#include "screens/home/rotate_world_animation.h"
#include "screens/menu/menu_hud.h"
#include "screens/widgets/snap_scroll_list.h"

namespace ca::zepho::ui {

void HomeWindow::Init(const std::any& parameter) {
  Window::Init(parameter);
  _stats = GetComponentInChildren<HomeStats>(/*includeInactive=*/true);
  if (HomeIntro::_shown()) {
    ShowFinal();
    _appeared = true;
  } else {
    if (auto* logo = _serieImg.get()) logo->SetColor({0, 0, 0, 0});
    if (auto* group = _statsCanvasGroup.get()) {
      group->SetAlpha(0);
      // Alpha 0 alone would leave the unseen cards tappable.
      group->SetInteractable(false);
    }
    _appeared = false;
  }
  if (auto* hint = _actionRotate.get()) hint->Init();
}

void HomeWindow::ShowFinal() {
  if (auto* stats = _stats.get()) stats->Show();
  if (auto* group = _statsCanvasGroup.get()) {
    group->SetAlpha(1);
    group->SetInteractable(true);
  }
  if (auto* logo = _serieImg.get()) logo->SetColor(engine::Color::white());
}

void HomeWindow::Start() { StartCoroutine(ArrangeRoutine()); }

engine::Routine HomeWindow::ArrangeRoutine() {
  // The list is arranged a frame after Start, not while the window is still starting.
  co_await engine::NextFrame();
  if (auto* list = GetComponentInChildren<SnapScrollList>(/*includeInactive=*/true)) list->Arrange();
}

// Once per window: the intro's end and a skip may both ask. A window that opened on the
// final state has nothing to fade or count; it only lets the shell go.
void HomeWindow::Appear() {
  if (_appeared) {
    // During the fade a second caller must not release the shell early; AppearRoutine does that at
    // its end.
    if (!_appearRoutine.IsRunning()) MenuHUD::UnBlock();
    return;
  }
  _appeared = true;
  _appearRoutine = StartCoroutine(AppearRoutine());
}

engine::Routine HomeWindow::AppearRoutine() {
  const float duration = _spriteFadeDuration;
  for (float t = 0; t < duration; t += engine::Time::deltaTime()) {
    // At 0.25 of 0.5 seconds alpha is 0.5. A zero duration skips the loop, so nothing divides by
    // zero.
    if (auto* logo = _serieImg.get()) logo->SetColor({1, 1, 1, std::clamp(t / duration, 0.f, 1.f)});
    co_await engine::NextFrame();
  }
  if (auto* logo = _serieImg.get()) logo->SetColor(engine::Color::white());
  engine::ui::CanvasGroup* group = _statsCanvasGroup.get();
  const float from = group ? group->alpha() : 1.f;
  for (float t = 0; t < duration; t += engine::Time::deltaTime()) {
    // The reference is resolved again each frame, as the group may disappear between frames.
    if (auto* g = _statsCanvasGroup.get()) g->SetAlpha(from + (1.f - from) * std::clamp(t / duration, 0.f, 1.f));
    co_await engine::NextFrame();
  }
  if (auto* g = _statsCanvasGroup.get()) {
    g->SetAlpha(1);
    g->SetInteractable(true);
  }
  if (auto* stats = _stats.get()) stats->Animate();
  MenuHUD::UnBlock();
}

void HomeWindow::SkipIntro() {
  if (auto* rotation = engine::GameObject::FindObjectOfType<RotateWorldAnimation>()) rotation->Skip();
}

}  // namespace ca::zepho::ui
