/*
 * Runs the playback controls. Each Update notices a new media, fades the controls by idle time,
 * advances the sound fade and then refreshes the time text and slider. The play button and a tap
 * on the video meet in TogglePlayPause, which for media with sound only starts a fade-out when
 * fading is on; UpdateAudioFading pauses the media when that fade ends. _audioFadeTime and
 * _isAudioFadingUpToPlay carry the fade between frames, and _inactiveTime does the same for the
 * controls.
 */
#include "video/video_ui.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"

namespace ca::zepho {

using engine::media::MediaPlayerOverlay;

void VideoUI::Awake() {
  if (auto* media = _mediaPlayer.get()) media->SetLooping(false);
}

void VideoUI::Start() {
  // Read once as the full level that fades scale. Later the player's volume holds faded values, so
  // it could not serve as the reference.
  if (auto* media = _mediaPlayer.get()) _audioVolume = media->audioVolume();
  CreateTimelineDragEvents();
  CreateVideoTouchEvents();
}

void VideoUI::CreateTimelineDragEvents() {
  auto* slider = _sliderTime.get();
  if (!slider) return;
  auto* trigger = slider->gameObject()->GetComponent<engine::ui::EventTrigger>();
  if (!trigger) return;
  engine::Ref<VideoUI> self(this);
  trigger->onPointerDown().AddScoped(this, [self](engine::ui::PointerEventData&) {
    if (auto* ui = self.get()) ui->OnTimeSliderBeginDrag();
  });
  trigger->onPointerUp().AddScoped(this, [self](engine::ui::PointerEventData&) {
    if (auto* ui = self.get()) ui->OnTimeSliderEndDrag();
  });
  // A drag on the slider moves its value: between pointer down and up each move seeks.
  slider->onValueChanged().AddScoped(this, [self](float) {
    if (auto* ui = self.get(); ui && ui->_dragging) ui->OnTimeSliderDrag();
  });
}

void VideoUI::CreateVideoTouchEvents() {
  auto* touch = _videoTouch.get();
  if (!touch) return;
  engine::Ref<VideoUI> self(this);
  touch->onPointerUp().AddScoped(this, [self](engine::ui::PointerEventData&) {
    if (auto* ui = self.get()) ui->OnVideoPointerUp();
  });
}

// Fractions are cut off: 65.9 gives "01:05" and 3725 gives "1:02:05". Negative, infinite and NaN
// input gives "00:00".
std::string VideoUI::FormatTime(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
  auto total = static_cast<long long>(seconds);
  long long h = total / 3600, m = (total / 60) % 60, s = total % 60;
  if (h > 0) return fmt::format("{}:{:02}:{:02}", h, m, s);
  return fmt::format("{:02}:{:02}", m, s);
}

std::pair<double, double> VideoUI::GetTimelineRange() const {
  auto* media = _mediaPlayer.get();
  if (!media) return {0, 0};
  engine::media::TimeRange range = media->GetSeekableTimeRange();
  return {range.startTime, range.duration};
}

void VideoUI::Update() {
  auto* media = _mediaPlayer.get();
  if (!media) return;
  if (media->mediaPath() != _media) {
    // A new media fades in from silence.
    _media = media->mediaPath();
    _isAudioFadingUpToPlay = true;
    _audioFadeTime = 0;
  }
  UpdateControlsVisibility();
  UpdateAudioFading();
  // The fades above run even before the media's info is known; the time display below needs it.
  if (!media->HasMediaInfo()) return;
  auto [start, duration] = GetTimelineRange();
  if (auto* overlay = _overlayManager.get()) {
    overlay->Reset();
    overlay->ShowStalled(media->IsStalled());
  }
  // Time counts from the start of the seekable range: with start 10, duration 100 and a player
  // time of 35, the text shows 25 seconds and the slider stands at 0.25.
  double current = media->CurrentTime() - start;
  if (auto* text = _textTimeDuration.get()) text->SetText(FormatTime(current) + " / " + FormatTime(duration));
  // During a seek the slider is left alone, so it does not jump back to the old time.
  if (auto* slider = _sliderTime.get(); slider && !media->IsSeeking()) {
    float value = duration > 0 ? static_cast<float>(std::clamp(current / duration, 0.0, 1.0)) : 0.f;
    // Setting it silently keeps playback progress from firing onValueChanged, which would seek
    // during a drag.
    slider->SetValueWithoutNotify(value);
  }
  if (media->IsFinished()) {
    media->Pause();
    SetSpritePause();
  }
}

void VideoUI::UpdateControlsVisibility() {
  // Idle time uses the unscaled clock, so it also counts while game time is slowed or stopped.
  _inactiveTime += engine::Time::unscaledDeltaTime();
  if (_inactiveTime >= _userInactiveDuration)
    ControlsFadeOut();
  else
    ControlsFadeIn();
}

bool VideoUI::ControlsShown() const {
  auto* controls = _controlsGroup.get();
  return controls && controls->gameObject()->activeSelf();
}

void VideoUI::SetControlsAlpha() {
  // The fifth power makes the controls vanish early in the fade: 0.9 gives an alpha of about 0.59,
  // and 0.5 only 0.03.
  float alpha = std::pow(_controlsFade, 5.f);
  if (auto* controls = _controlsGroup.get()) controls->SetAlpha(alpha);
  if (auto* group = _previousAndSkipGroup.get()) group->SetAlpha(alpha);
}

void VideoUI::ControlsFadeIn() {
  if (!ControlsShown()) {
    if (auto* controls = _controlsGroup.get()) controls->gameObject()->SetActive(true);
    if (auto* group = _previousAndSkipGroup.get()) group->gameObject()->SetActive(true);
  }
  // Fading in takes an eighth of a second from 0 to 1; fading out, at a rate of 3, takes a third.
  _controlsFade = std::min(1.f, _controlsFade + engine::Time::deltaTime() * 8.f);
  SetControlsAlpha();
}

void VideoUI::ControlsFadeOut() {
  if (!ControlsShown()) return;
  _controlsFade = std::max(0.f, _controlsFade - engine::Time::deltaTime() * 3.f);
  SetControlsAlpha();
  if (std::pow(_controlsFade, 5.f) <= 0.f) {
    if (auto* controls = _controlsGroup.get()) controls->gameObject()->SetActive(false);
    if (auto* group = _previousAndSkipGroup.get()) group->gameObject()->SetActive(false);
  }
}

void VideoUI::UpdateAudioFading() {
  auto* media = _mediaPlayer.get();
  if (_audioFadeTime < AUDIO_FADE_DURATION) {
    _audioFadeTime = std::min(AUDIO_FADE_DURATION, _audioFadeTime + engine::Time::deltaTime());
    // The pause a fade towards it asked for comes when the fade is over (once).
    if (_audioFadeTime >= AUDIO_FADE_DURATION && !_isAudioFadingUpToPlay) Pause(true);
  }
  if (!media || !media->IsPlaying()) return;
  // After 0.1 of the 0.25 seconds f is 0.4, so the volume factor is 0.4 towards play and 0.6
  // towards pause.
  float f = std::clamp(_audioFadeTime / AUDIO_FADE_DURATION, 0.f, 1.f);
  _audioFade = _isAudioFadingUpToPlay ? f : 1.f - f;
  ApplyAudioVolume();
}

void VideoUI::ApplyAudioVolume() {
  if (auto* media = _mediaPlayer.get()) media->SetAudioVolume(_audioFade * _audioVolume);
}

void VideoUI::TogglePlayPause() {
  auto* media = _mediaPlayer.get();
  if (!_canPause || !media || !media->HasControl()) return;
  // With fading off or no sound there is nothing to fade, so the state switches at once.
  if (!_useAudioFading || !media->HasAudio()) {
    if (media->IsPlaying())
      Pause(false);
    else
      Play();
    return;
  }
  if (media->IsPlaying()) {
    // Feedback is shown at the press, because the real pause comes later through Pause(true),
    // which skips it.
    if (auto* overlay = _overlayManager.get()) overlay->TriggerFeedback(MediaPlayerOverlay::Feedback::Pause);
    _isAudioFadingUpToPlay = false;
  } else {
    _isAudioFadingUpToPlay = true;
    Play();
  }
  _audioFadeTime = 0;
}

void VideoUI::Play() {
  if (auto* overlay = _overlayManager.get()) overlay->TriggerFeedback(MediaPlayerOverlay::Feedback::Play);
  if (auto* media = _mediaPlayer.get()) media->Play();
  if (auto* button = _playButton.get()) button->SetSprite(_stopSprite);
}

void VideoUI::Pause(bool skipFeedback) {
  if (!skipFeedback)
    if (auto* overlay = _overlayManager.get()) overlay->TriggerFeedback(MediaPlayerOverlay::Feedback::Pause);
  SetSpritePause();
  if (auto* media = _mediaPlayer.get()) media->Pause();
}

void VideoUI::SetSpritePause() {
  if (auto* button = _playButton.get()) button->SetSprite(_playSprite);
}

void VideoUI::ShowControls() {
  _inactiveTime = 0;
  ControlsFadeIn();
}

void VideoUI::OnVideoPointerUp() {
  auto* controls = _controlsGroup.get();
  // The alpha test ignores taps on controls that are nearly gone; ControlsShown also guarantees
  // that the pointer is not null.
  if (ControlsShown() && controls->alpha() >= 0.5f) TogglePlayPause();
}

void VideoUI::OnTimeSliderBeginDrag() {
  _dragging = true;
  auto* media = _mediaPlayer.get();
  // Must be recorded before the pause below, since OnTimeSliderEndDrag resumes only a video that
  // was playing.
  _wasPlayingBeforeTimelineDrag = media && media->IsPlaying();
  if (_wasPlayingBeforeTimelineDrag) media->Pause();
  OnTimeSliderDrag();
}

void VideoUI::OnTimeSliderDrag() {
  auto* media = _mediaPlayer.get();
  auto* slider = _sliderTime.get();
  if (media && slider) {
    auto [start, duration] = GetTimelineRange();
    // The reverse of the mapping in Update: the slider's 0 to 1 becomes a time within the seekable
    // range.
    media->Seek(start + duration * slider->value());
  }
  _inactiveTime = 0;
  ControlsFadeIn();
}

void VideoUI::OnTimeSliderEndDrag() {
  _dragging = false;
  if (_wasPlayingBeforeTimelineDrag) {
    if (auto* media = _mediaPlayer.get()) media->Play();
    _wasPlayingBeforeTimelineDrag = false;
  }
}

}  // namespace ca::zepho
