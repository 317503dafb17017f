#pragma once
// The streaming media-player package, as state: it opens a media by address or absolute
// path, plays, pauses, seeks and reaches the end, with its audio volume, a media cache and
// an optional feedback overlay. Nothing is fetched or decoded; playback runs on the engine's
// video player on the same object, so time moves by the frame's scaled time.
//
// What a real player learns from a stream's header (its length, whether it has audio) the
// stand-in takes from a table of known streams that tests and the host fill. A stream the
// table does not know plays as a live stream: its length stays unknown (0), it has no seekable
// range and it never finishes.
//
// Timing: once opened, the media information is known `prepareFrames` updates later (3 by
// default, the engine player's preparation); a seek lands a couple of updates later and the
// player reports seeking until then.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/media/video_player.h"

namespace engine::media {

struct StreamInfo {
  double duration = 0;  // seconds
  bool hasAudio = true;
};

struct TimeRange {
  double startTime = 0;
  double duration = 0;
};

// The player's download cache of streamed media.
class MediaCache {
 public:
  void AddToCache(const std::string& url) { _cached.insert(url); }
  bool IsCached(const std::string& url) const { return _cached.count(url) > 0; }
  void CancelDownloadToCache(const std::string& url) { _cancelled.push_back(url); }
  void RemoveFromCache(const std::string& url) {
    _cached.erase(url);
    _removed.push_back(url);
  }
  // What was asked of the cache, in order.
  const std::vector<std::string>& cancelled() const { return _cancelled; }
  const std::vector<std::string>& removed() const { return _removed; }

 private:
  std::set<std::string> _cached;
  std::vector<std::string> _cancelled;
  std::vector<std::string> _removed;
};

class MediaPlayer : public Behaviour {
 public:
  static void RegisterStream(const std::string& url, StreamInfo info);
  static void ClearStreams();

  void Awake() override;

  // Opens a media; with autoPlay it starts once its information is known. False for an
  // empty address.
  bool OpenMedia(const std::string& pathOrUrl, bool autoPlay);
  void CloseMedia();
  const std::string& mediaPath() const { return _path; }

  // A media is open and can be driven.
  bool HasControl() const { return !_path.empty(); }
  bool HasMediaInfo() const;
  bool HasAudio() const;
  void Play();
  void Pause();
  void Seek(double seconds);
  bool IsPlaying() const;
  bool IsPaused() const;
  bool IsFinished() const { return _finished; }
  bool IsSeeking() const { return _seeking; }
  // The stream waits for data (scripted by tests and the host).
  bool IsStalled() const { return _stalled; }
  void SetStalled(bool stalled);
  double CurrentTime() const;
  // 0 until the media has reported it.
  double Duration() const;
  TimeRange GetSeekableTimeRange() const;

  float audioVolume() const { return _audioVolume; }
  void SetAudioVolume(float volume);
  bool looping() const { return _looping; }
  void SetLooping(bool looping);
  MediaCache* Cache() { return _cacheEnabled ? &_cache : nullptr; }
  void SetCacheEnabled(bool enabled) { _cacheEnabled = enabled; }

  VideoPlayer* videoPlayer() const { return _video.get(); }

 private:
  static std::map<std::string, StreamInfo>& Streams();
  void Hook();

  Ref<VideoPlayer> _video;
  std::string _path;
  bool _hasAudio = false;
  bool _finished = false;
  bool _seeking = false;
  bool _stalled = false;
  bool _resumeAfterStall = false;
  float _audioVolume = 1.f;
  bool _looping = false;
  bool _cacheEnabled = true;
  bool _hooked = false;
  MediaCache _cache;
};

// The package's feedback overlay over the video: a play or pause icon flashed on demand
// and the stall indicator.
class MediaPlayerOverlay : public Behaviour {
 public:
  enum class Feedback { None, Play, Pause };
  void Reset() { _stallShown = false; }
  void TriggerFeedback(Feedback feedback) {
    _last = feedback;
    ++_feedbackCount;
  }
  void ShowStalled(bool shown) { _stallShown = shown; }

  Feedback lastFeedback() const { return _last; }
  int feedbackCount() const { return _feedbackCount; }
  bool stallShown() const { return _stallShown; }

 private:
  Feedback _last = Feedback::None;
  int _feedbackCount = 0;
  bool _stallShown = false;
};

}  // namespace engine::media
