#pragma once
// Plays one piece of media made of up to four parts (a video, an audio clip, a legacy
// animation clip and SubRip caption text), each played by its own handler on this object or
// its children. The controller coordinates them only through its events: handlers listen
// for its requests (start, pause, seek, move, end) and report back through it (started,
// loaded, ended). It also hides the media bar while the media plays untouched.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "framework/media/media_player.h"
#include "framework/media/stream_video_clip.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/media/media_assets.h"

namespace ca::zepho::media {

class VideoHandler;
class AudioHandler;
class AnimationHandler;
class ClosedCaptioner;

// One part handed to SetMediaClips; a string is caption text. Empty parts (none, a null
// clip, an empty string) are skipped.
using MediaClip = std::variant<std::monostate, StreamVideoClip, std::shared_ptr<const engine::media::AnimationClip>,
                               std::shared_ptr<const engine::media::AudioClip>, std::string>;

class MediaController : public engine::Behaviour {
 public:
  engine::Event<> OnMediaPause;    // request to pause
  engine::Event<> OnMediaStart;    // request to start
  engine::Event<> OnMediaEnded;    // the media reached its end
  engine::Event<> OnMediaStarted;  // the media has started
  engine::Event<> OnMediaLoaded;   // the media is ready
  engine::Event<> OnMediaSeek;     // a seek begins
  engine::Event<float> OnFrameChanged;  // request to go to a time, in seconds
  engine::Event<bool> HideUI;           // true hides the media bar, false shows it

  void Awake() override;
  void Update() override;

  void SetMediaClips(bool autoPlay, const std::vector<MediaClip>& clips);
  void Play();
  void Pause();
  void Seek();
  // `currentTime` is a fraction of the media, 0 to 1.
  void SetMediaTo(float currentTime);

  float CurrentTime();
  float Duration();
  // The played fraction; 0 while the length is not known.
  float GetCurrentTimeRatio();
  static std::string GetTimeStringFromSecond(float seconds);
  // "mm:ss / mm:ss": the time at the fraction `current` of the media, or the present time.
  std::string GetFormatedTime(std::optional<float> current = std::nullopt);

  void TriggerStartEvent(engine::Object* source = nullptr);
  void TriggerEndEvent(engine::Object* source = nullptr);
  void MediaLoaded();

  const std::string& Captions() const { return _captions; }
  void SetCaptions(std::string text) { _captions = std::move(text); }
  bool isPlaying() const { return _isPlaying; }
  bool hidden() const { return _hidden; }
  std::int32_t hideDelay() const { return _hideDelay; }
  void SetHideDelay(std::int32_t seconds) { _hideDelay = seconds; }
  // The handler whose time and length stand for the media; none once it is destroyed.
  IMediaPlayer* primary() const;

 private:
  void Halt(engine::Event<>& request);
  void SetPrimary(engine::Behaviour* handler, IMediaPlayer* player);

  bool _isPlaying = false;
  std::int32_t _hideDelay = 2;
  std::string _captions;
  engine::Ref<VideoHandler> _video;
  engine::Ref<AudioHandler> _audio;
  engine::Ref<AnimationHandler> _animation;
  engine::Ref<ClosedCaptioner> _cc;
  IMediaPlayer* _primary = nullptr;
  engine::Ref<engine::Behaviour> _primaryHandler;  // keeps _primary's liveness
  bool _hidden = false;
  float _hideTimer = 0;
};

}  // namespace ca::zepho::media
