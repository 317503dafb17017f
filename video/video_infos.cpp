/*
 * Animates the info bar's layout padding and the description panel's mask and viewport, with one
 * routine for each. SetUp parks the viewport below its open position and records the bar's rect,
 * which a later fold measures. Both toggles stop their own running routine, flip a flag at once
 * and start a new routine from the current layout values, so the flags tell the target state, not
 * the finished one.
 */
#include "video/video_infos.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/ui/layout_rebuilder.h"

namespace ca::zepho {

using engine::ui::RectTransform;

float VideoInfos::Height(const engine::Ref<RectTransform>& r) {
  auto* rect = r.get();
  return rect ? rect->rect().height : 0.f;
}

void VideoInfos::Start() { StartCoroutine(SetUp()); }

engine::Routine VideoInfos::SetUp() {
  // The layout has its sizes two frames in.
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  if (auto* layout = _videoBarLayoutGroup.get()) _selfRectTransform = layout->rectTransform();
  // With a viewport 600 high and a hud bar 100 high the closed position is y = -700, the same end
  // point AnimateDescription uses when closing.
  if (auto* viewport = _viewportRectTransform.get())
    viewport->SetAnchoredPosition(
        {viewport->anchoredPosition().x, -Height(_viewportRectTransform) - Height(_hudBarRectTransform)});
  for (const auto& group : _activesOnOpen)
    if (auto* g = group.get()) g->SetAlpha(0);
}

void VideoInfos::ToggleVideoInfoBar(bool open) {
  if (open == _videoBarOpened) return;
  auto* layout = _videoBarLayoutGroup.get();
  if (!layout) return;
  StopCoroutine(_toggleInfoBarRoutine);
  engine::ui::RectOffset padding = layout->padding();
  int topEnd = 0, bottomEnd = 0;
  if (!open) {
    // A bar 300 high with a spacing of 20 folds to top = -320 and bottom = 20; unfolding returns
    // both to 0.
    topEnd = static_cast<int>(-Height(_selfRectTransform) - static_cast<float>(_spacingNeedClosed));
    bottomEnd = _spacingNeedClosed;
  }
  _videoBarOpened = open;
  _toggleInfoBarRoutine = StartCoroutine(AnimateBar(padding.top, padding.bottom, topEnd, bottomEnd));
}

engine::Routine VideoInfos::AnimateBar(int topStart, int bottomStart, int topEnd, int bottomEnd) {
  for (float t = 0; t < _transitionDuration; t += engine::Time::deltaTime()) {
    float b = std::clamp(_curve.Evaluate(t / _transitionDuration), 0.f, 1.f);
    if (auto* layout = _videoBarLayoutGroup.get()) {
      // The padding is read afresh each frame, so only top and bottom change and the left and
      // right values stay as they are.
      engine::ui::RectOffset padding = layout->padding();
      padding.top = static_cast<int>(static_cast<float>(topStart) + b * static_cast<float>(topEnd - topStart));
      padding.bottom =
          static_cast<int>(static_cast<float>(bottomStart) + b * static_cast<float>(bottomEnd - bottomStart));
      layout->SetPadding(padding);
      engine::ui::LayoutRebuilder::MarkLayoutForRebuild(layout->rectTransform());
    }
    co_await engine::NextFrame();
  }
}

void VideoInfos::ToggleVideoDescription() {
  StopCoroutine(_toggleDescriptionRoutine);
  _videoDescriptionOpened = !_videoDescriptionOpened;
  _toggleDescriptionRoutine = StartCoroutine(AnimateDescription(_videoDescriptionOpened));
}

engine::Routine VideoInfos::AnimateDescription(bool open) {
  float viewportHeight = Height(_viewportRectTransform), barHeight = Height(_hudBarRectTransform);
  float maskStart = _maskRectTransform ? _maskRectTransform->offsetMin().y : 0.f;
  float maskEnd = open ? viewportHeight : -barHeight;
  float viewportStart = _viewportRectTransform ? _viewportRectTransform->anchoredPosition().y : 0.f;
  float viewportEnd = open ? 0.f : -viewportHeight - barHeight;
  auto& shown = open ? _activesOnOpen : _activesOnClose;
  auto& hidden = open ? _activesOnClose : _activesOnOpen;
  auto apply = [&](float fade, float move) {
    for (const auto& g : shown)
      if (auto* group = g.get()) group->SetAlpha(fade);
    for (const auto& g : hidden)
      if (auto* group = g.get()) group->SetAlpha(1.f - fade);
    if (auto* mask = _maskRectTransform.get())
      mask->SetOffsetMin({mask->offsetMin().x, maskStart + move * (maskEnd - maskStart)});
    if (auto* viewport = _viewportRectTransform.get())
      viewport->SetAnchoredPosition(
          {viewport->anchoredPosition().x, viewportStart + move * (viewportEnd - viewportStart)});
  };
  for (float t = 0; t < _descriptionTransitionDuration; t += engine::Time::deltaTime()) {
    // With the default 0.15 and 0.3 seconds, t = 0.15 gives a fade of 1 and a move of 0.5. A fade
    // duration of 0 skips the division and shows the groups at once.
    float fade = _buttonFadeTransitionDuration > 0 ? std::clamp(t / _buttonFadeTransitionDuration, 0.f, 1.f) : 1.f;
    apply(fade, std::clamp(t / _descriptionTransitionDuration, 0.f, 1.f));
    co_await engine::NextFrame();
  }
  // The last t applied in the loop is below the full duration, so this call lands exactly on the
  // end values.
  apply(1.f, 1.f);
  for (const auto& g : shown)
    if (auto* group = g.get()) group->SetInteractable(true);
}

void VideoInfos::OnDescriptionScrollValueChanged(engine::Vector2 /*value*/) {
  // The running check stops a pull during the opening animation from toggling the panel shut. With
  // the default tolerance y = -81 closes it and y = -80 does not.
  if (!_videoDescriptionOpened || _toggleDescriptionRoutine.IsRunning()) return;
  auto* content = _scrollContent.get();
  if (content && content->anchoredPosition().y < _scrollRectDragTolerance) ToggleVideoDescription();
}

}  // namespace ca::zepho
