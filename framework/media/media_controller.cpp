/*
 * Hands each clip of a media to the child handler that can play it, picks one handler as the clock
 * for all time and length queries, and turns calls into events that the handlers and the media bar
 * listen for. Requests go out through the events. The playing flag turns true when a handler
 * reports back through TriggerStartEvent, and false on pause, seek or end. Update reads that flag
 * to decide when the bar may hide. Awake has to run before SetMediaClips, because it finds the
 * handlers.
 */
#include "framework/media/media_controller.h"

#include <cmath>

#include <fmt/format.h>

#include "framework/media/animation_handler.h"
#include "framework/media/audio_handler.h"
#include "framework/media/closed_captioner.h"
#include "framework/media/video_handler.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"

namespace ca::zepho::media {

using engine::Debug;

void MediaController::Awake() {
  _video = GetComponentInChildren<VideoHandler>();
  _audio = GetComponentInChildren<AudioHandler>();
  _animation = GetComponentInChildren<AnimationHandler>();
  _cc = GetComponentInChildren<ClosedCaptioner>();
}

namespace {
// Merges the lambdas into one callable, so std::visit picks the one whose parameter matches the
// held type. A new alternative in MediaClip that no lambda accepts stops the build.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

void ReportMissing(const char* part, const char* handler) {
  Debug::LogWarning(fmt::format("MediaController: no {} for the {} part, it is left out", handler, part));
}
}  // namespace

// Within one list the order of clips does not decide who leads: video takes the lead from the
// others, animation takes it from audio, and audio takes it when nobody leads. With {audio,
// animation} audio leads first and is then replaced; with {animation, audio} the animation stays.
void MediaController::SetMediaClips(bool autoPlay, const std::vector<MediaClip>& clips) {
  for (const MediaClip& clip : clips) {
    std::visit(Overloaded{
                   [](const std::monostate&) {},
                   [&](const StreamVideoClip& svc) {
                     if (!_video) return ReportMissing("video", "VideoHandler");
                     _video->Init(this, svc, autoPlay);
                     SetPrimary(_video.get(), _video.get());
                   },
                   [&](const std::shared_ptr<const engine::media::AnimationClip>& anim) {
                     if (!anim) return;
                     if (!_animation) return ReportMissing("animation", "AnimationHandler");
                     _animation->Init(this, anim);
                     // The cast matters: the interface is a separate base of the handler, so the
                     // pointers can be compared once both are IMediaPlayer.
                     if (!primary() || primary() == static_cast<IMediaPlayer*>(_audio.get()))
                       SetPrimary(_animation.get(), _animation.get());
                   },
                   [&](const std::shared_ptr<const engine::media::AudioClip>& audio) {
                     if (!audio) return;
                     if (!_audio) return ReportMissing("audio", "AudioHandler");
                     _audio->Init(this, audio, autoPlay);
                     if (!primary()) SetPrimary(_audio.get(), _audio.get());
                   },
                   [&](const std::string& text) {
                     if (text.empty()) return;
                     if (!_cc) return ReportMissing("caption", "ClosedCaptioner");
                     _cc->Init(this, text);
                   },
               },
               clip);
  }
}

// The timer runs while the media plays with the bar shown, and a touch restarts it. With a delay
// of 2 and frames of 0.5 s, the fourth frame reaches 2.0, which is not yet over the limit, and the
// fifth hides the bar.
void MediaController::Update() {
  if (engine::Input::touchCount() > 0) {
    if (_hidden) {
      _hidden = false;
      HideUI.Invoke(false);
    }
    _hideTimer = 0;
  }
  if (_isPlaying && !_hidden) {
    _hideTimer += engine::Time::deltaTime();
    if (_hideTimer > static_cast<float>(_hideDelay)) {
      _hideTimer = 0;
      _hidden = true;
      HideUI.Invoke(true);
    }
  }
}

void MediaController::Play() { OnMediaStart.Invoke(); }

// The flag is cleared before the request goes out, since listeners such as
// MediaView::TogglePlayStopVisual read isPlaying() inside the call.
void MediaController::Halt(engine::Event<>& request) {
  _hidden = false;
  _isPlaying = false;
  request.Invoke();
  HideUI.Invoke(false);
}

void MediaController::Pause() { Halt(OnMediaPause); }

void MediaController::Seek() { Halt(OnMediaSeek); }

void MediaController::SetMediaTo(float currentTime) {
  // Without a known length no time can be computed from a fraction; moving to 0 would
  // rewind a stream whenever its slider is touched.
  float duration = Duration();
  // Written as a negation so that NaN is refused along with zero and negative lengths. With a
  // length of 120, a fraction of 0.25 asks for second 30.
  if (!(duration > 0)) return;
  OnFrameChanged.Invoke(duration * currentTime);
}

// Both arguments are the same object: the first tells whether it still exists, the second is the
// face to call.
void MediaController::SetPrimary(engine::Behaviour* handler, IMediaPlayer* player) {
  _primaryHandler = handler;
  _primary = player;
}

IMediaPlayer* MediaController::primary() const { return _primaryHandler ? _primary : nullptr; }

float MediaController::CurrentTime() {
  IMediaPlayer* p = primary();
  return p ? p->CurrentTime() : 0.f;
}

float MediaController::Duration() {
  IMediaPlayer* p = primary();
  return p ? p->Duration() : 0.f;
}

float MediaController::GetCurrentTimeRatio() {
  float duration = Duration();
  if (!(duration > 0) || !std::isfinite(duration)) return 0.f;
  return CurrentTime() / duration;
}

std::string MediaController::GetTimeStringFromSecond(float seconds) {
  // Rounding to whole milliseconds comes before the cut to seconds, so 59.9996 shows as 01:00 and
  // 59.9994 as 00:59. NaN and infinity count as 0, as converting them to an integer is undefined.
  double ms = std::isfinite(seconds) ? std::round(static_cast<double>(seconds) * 1000.0) : 0.0;
  auto total = static_cast<long long>(ms);
  long long minutes = (total / 60000) % 60;
  long long secs = (total / 1000) % 60;
  return fmt::format("{:02}:{:02}", minutes, secs);
}

std::string MediaController::GetFormatedTime(std::optional<float> current) {
  float duration = Duration();
  float time = current ? duration * *current : CurrentTime();
  return GetTimeStringFromSecond(time) + " / " + GetTimeStringFromSecond(duration);
}

// Sets the flag first, because the bar chooses its button from isPlaying() while OnMediaStarted is
// being raised.
void MediaController::TriggerStartEvent(engine::Object* /*source*/) {
  _isPlaying = true;
  OnMediaStarted.Invoke();
}

void MediaController::TriggerEndEvent(engine::Object* /*source*/) {
  _hidden = false;
  _isPlaying = false;
  HideUI.Invoke(false);
  OnMediaEnded.Invoke();
}

void MediaController::MediaLoaded() { OnMediaLoaded.Invoke(); }

}  // namespace ca::zepho::media
