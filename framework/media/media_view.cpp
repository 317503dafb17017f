/*
 * Connects the widgets of the media bar to a MediaController. Button clicks become requests to the
 * controller, and its events switch the buttons, slide the bar and clear the texts. Once the media
 * has reported itself loaded, Update copies time, captions and progress into the widgets each
 * frame. Dragging the slider reverses that flow: the media halts, the time text follows the
 * slider, and the release sends the chosen position back.
 */
#include "framework/media/media_view.h"

#include "platform/engine/engine.h"
#include "platform/ui/event_trigger.h"

namespace ca::zepho::media {

using engine::ui::PointerEventData;

// Needs a controller that is not null. Call it before the media finishes loading, because Update
// stays idle until OnMediaLoaded has been heard here. Clearing the old listeners first lets Init
// be called again, also with another controller.
void MediaView::Init(MediaController* controller) {
  _listeners.Clear();
  _controller = controller;
  _listeners.Add(controller, controller->OnMediaEnded, this, [this] { ResetMediaBar(); });
  _listeners.Add(controller, controller->OnMediaLoaded, this, [this] { _mediaLoaded = true; });
  controller->SetHideDelay(_hideDelay);

  if (_playButton) _listeners.Add(_playButton.get(), _playButton->onClick(), this, [this] { Play(); });
  if (_pauseButton) _listeners.Add(_pauseButton.get(), _pauseButton->onClick(), this, [this] { Stop(); });
  if (_closedCaptionButton)
    _listeners.Add(_closedCaptionButton.get(), _closedCaptionButton->onClick(), this, [this] { ToggleCaptions(); });
  _listeners.Add(controller, controller->OnMediaPause, this, [this] { TogglePlayStopVisual(); });
  _listeners.Add(controller, controller->OnMediaStarted, this, [this] { TogglePlayStopVisual(); });
  _listeners.Add(controller, controller->OnMediaEnded, this, [this] { TogglePlayStopOnEndReached(); });

  if (_timeSlider) {
    auto* trigger = _timeSlider->GetComponent<engine::ui::EventTrigger>();
    if (!trigger) trigger = _timeSlider->gameObject()->AddComponent<engine::ui::EventTrigger>();
    _listeners.Add(trigger, trigger->onPointerDown(), this, [this](PointerEventData& e) { OnDragStart(e); });
    _listeners.Add(trigger, trigger->onPointerUp(), this, [this](PointerEventData& e) { OnDragEnd(e); });
  }
  if (_mediaBarParent && _fade) StartCoroutine(ListenForHide());
}

// The bar's laid-out position is only final after a frame.
engine::Routine MediaView::ListenForHide() {
  co_await engine::NextFrame();
  // The controller or the bar may have been destroyed during the wait, so both are checked again.
  if (!_controller || !_mediaBarParent) co_return;
  _listeners.Add(_controller.get(), _controller->HideUI, this, [this](bool state) { SlideMediaBar(state); });
  _initPos = _mediaBarParent->anchoredPosition();
  // Hidden means lower by the bar's own height: with y at 10 and a height of 80 it rests at -70.
  _hidingPos = _initPos - engine::Vector2(0, _mediaBarParent->rect().height);
}

void MediaView::Update() {
  if (!_controller || !_mediaLoaded) return;
  if (_time) {
    // Stays empty unless a drag is under way, which makes GetFormatedTime use the present time
    // instead of the slider's fraction.
    std::optional<float> under;
    if (_isDragging && _timeSlider) under = _timeSlider->value();
    _time->SetText(_controller->GetFormatedTime(under));
  }
  if (_captions) _captions->SetText(_controller->Captions());
  // Skipped during a drag, or the playback position would pull the handle away from the finger.
  if (!_isDragging && _timeSlider) _timeSlider->SetValue(_controller->GetCurrentTimeRatio());
}

void MediaView::Play() {
  if (_controller) _controller->OnMediaStart.Invoke();
}

void MediaView::Stop() {
  if (_controller) _controller->Pause();
}

// Switches the object that holds the button, not the button itself. A button without a parent is
// left as it is.
void MediaView::ShowParent(engine::ui::Button* button, bool shown) {
  if (!button) return;
  if (auto* parent = button->gameObject()->parentObject()) parent->SetActive(shown);
}

void MediaView::TogglePlayStopVisual() {
  bool playing = _controller && _controller->isPlaying();
  ShowParent(_playButton.get(), !playing);
  ShowParent(_pauseButton.get(), playing);
}

void MediaView::TogglePlayStopOnEndReached() {
  ShowParent(_playButton.get(), true);
  ShowParent(_pauseButton.get(), false);
}

void MediaView::ToggleCaptions() {
  _showCaption = !_showCaption;
  if (_captionsContainer) _captionsContainer->SetActive(_showCaption);
}

void MediaView::ResetMediaBar() {
  if (_time) _time->SetText("");
  if (_captions) _captions->SetText("");
  if (_timeSlider) _timeSlider->SetValue(0);
}

// The controller sends false on each pause, seek and end, so a repeated state is dropped. A slide
// still running is stopped first, or two routines would move the bar in turn.
void MediaView::SlideMediaBar(bool state) {
  if (state == _hidden) return;
  _hidden = state;
  if (_hideRoutine) StopCoroutine(_hideRoutine);
  _hideRoutine = StartCoroutine(Slide(state ? _hidingPos : _initPos));
}

// Moves in a straight line from wherever the bar is now, so a slide cut short turns back without a
// jump. At 0.15 s of 0.3 s it is halfway. A duration of 0 skips the loop, and with it the
// division, and places the bar at once.
engine::Routine MediaView::Slide(engine::Vector2 to) {
  engine::Ref<engine::ui::RectTransform> bar = _mediaBarParent;
  if (!bar) co_return;
  const engine::Vector2 from = bar->anchoredPosition();
  float elapsed = 0;
  while (elapsed < _fadeDuration) {
    bar->SetAnchoredPosition(engine::Vector2::Lerp(from, to, elapsed / _fadeDuration));
    co_await engine::NextFrame();
    if (!bar) co_return;
    elapsed += engine::Time::deltaTime();
  }
  bar->SetAnchoredPosition(to);
}

void MediaView::OnDragStart(PointerEventData& /*eventData*/) {
  _isDragging = true;
  // Has to be read before Seek, which clears the playing flag.
  _restartPlay = _controller && _controller->isPlaying();
  if (_restartPlay) _controller->Seek();
}

void MediaView::OnDragEnd(PointerEventData& /*eventData*/) {
  if (_controller) {
    // The move is sent before the restart, so playback resumes from the new position. Media that
    // was paused when the drag began stays paused.
    if (_timeSlider) _controller->SetMediaTo(_timeSlider->value());
    if (_restartPlay) _controller->OnMediaStart.Invoke();
  }
  _isDragging = false;
  _restartPlay = false;
}

}  // namespace ca::zepho::media
