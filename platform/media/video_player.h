#pragma once
// The engine's video player, as state: a clip or a streamed address, preparation, play,
// pause, stop, seek and the end of the clip, with the player's events. Nothing is decoded.
//
// Timing, in update frames of the player (each frame moves playback by the frame's scaled
// time):
//   Prepare    completes `prepareFrames` updates after the request (at least one), raising
//              prepareCompleted; Play before that prepares first and starts once prepared.
//   SetTime    on a prepared player is a seek that lands `seekFrames` updates later: until
//              then time() still reports the old position and playback holds.
//   the end    a clip source that reaches its length raises loopPointReached; without
//              looping the player stops there (not playing, time at the length), with
//              looping it wraps to the start and plays on.
// `started` is raised every time playback begins (after a pause too). A streamed address
// has no clip, so its length is unknown (0) and it plays until stopped.
// Stop rewinds to 0 and keeps the preparation.
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/media/media_assets.h"

namespace engine::media {

enum class VideoSource { VideoClip = 0, Url = 1 };

class VideoPlayer : public Behaviour {
 public:
  VideoSource source() const { return _source; }
  void SetSource(VideoSource source);
  const std::shared_ptr<const VideoClip>& clip() const { return _clip; }
  void SetClip(std::shared_ptr<const VideoClip> clip);
  const std::string& url() const { return _url; }
  void SetUrl(std::string url);

  const std::shared_ptr<RenderTexture>& targetTexture() const { return _targetTexture; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { _targetTexture = std::move(texture); }
  bool isLooping() const { return _isLooping; }
  void SetLooping(bool looping) { _isLooping = looping; }

  int prepareFrames() const { return _prepareFrames; }
  void SetPrepareFrames(int frames) { _prepareFrames = frames; }
  int seekFrames() const { return _seekFrames; }
  void SetSeekFrames(int frames) { _seekFrames = frames; }

  void Prepare();
  bool isPrepared() const { return _prepared; }
  void Play();
  void Pause();
  void Stop();
  bool isPlaying() const { return _playing; }
  bool isPaused() const { return _paused; }

  double time() const { return _time; }
  void SetTime(double seconds);
  // The clip's length; 0 for a streamed address.
  double length() const;

  Event<VideoPlayer*> prepareCompleted;
  Event<VideoPlayer*> started;
  Event<VideoPlayer*> loopPointReached;
  Event<VideoPlayer*> seekCompleted;
  Event<VideoPlayer*, const std::string&> errorReceived;

  void Update() override;

 private:
  bool HasContent() const;
  void Unprepare();
  void BeginPlayback();

  VideoSource _source = VideoSource::VideoClip;
  std::shared_ptr<const VideoClip> _clip;
  std::string _url;
  std::shared_ptr<RenderTexture> _targetTexture;
  bool _isLooping = false;
  int _prepareFrames = 3;
  int _seekFrames = 2;

  bool _preparing = false;
  int _prepareLeft = 0;
  bool _prepared = false;
  bool _playWhenPrepared = false;
  bool _playing = false;
  bool _paused = false;
  double _time = 0;
  std::optional<double> _pendingSeek;
  int _seekLeft = 0;
};

}  // namespace engine::media
