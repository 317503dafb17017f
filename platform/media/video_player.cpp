/*
 * Runs preparation and seeks as countdowns and playback as a clock, all moved on by Update. An
 * update serves the first of these that is active, in the order preparation, seek, playback. Play
 * on an unprepared player only records the wish and asks for preparation; Update begins playback
 * when the countdown ends. Fields are written before the matching event is raised, so handlers see
 * the new state.
 */
#include "platform/media/video_player.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace engine::media {

void VideoPlayer::SetSource(VideoSource source) {
  // Setting the same kind again keeps the preparation, whereas SetClip and SetUrl drop it even for
  // an equal value.
  if (_source == source) return;
  _source = source;
  Unprepare();
}

void VideoPlayer::SetClip(std::shared_ptr<const VideoClip> clip) {
  _clip = std::move(clip);
  _source = VideoSource::VideoClip;
  Unprepare();
}

void VideoPlayer::SetUrl(std::string url) {
  _url = std::move(url);
  _source = VideoSource::Url;
  Unprepare();
}

bool VideoPlayer::HasContent() const {
  return _source == VideoSource::VideoClip ? static_cast<bool>(_clip) : !_url.empty();
}

// A new source needs a new preparation; whatever played stops.
void VideoPlayer::Unprepare() {
  _preparing = false;
  _prepared = false;
  _playWhenPrepared = false;
  _playing = false;
  _paused = false;
  _time = 0;
  _pendingSeek.reset();
}

void VideoPlayer::Prepare() {
  if (_prepared || _preparing) return;
  if (!HasContent()) {
    Debug::LogWarning("VideoPlayer: nothing to prepare, the source is empty");
    errorReceived.Invoke(this, "No source to prepare");
    return;
  }
  _preparing = true;
  // At least one, so completion comes from an update and not from inside this call.
  _prepareLeft = std::max(1, _prepareFrames);
}

void VideoPlayer::Play() {
  if (!_prepared) {
    _playWhenPrepared = true;
    Prepare();
    return;
  }
  BeginPlayback();
}

void VideoPlayer::BeginPlayback() {
  // A repeated Play on a running player raises no second started event.
  if (_playing) return;
  double len = length();
  if (!_isLooping && len > 0 && _time >= len) _time = 0;  // played to the end: start over
  _playing = true;
  _paused = false;
  started.Invoke(this);
}

void VideoPlayer::Pause() {
  // Cancels a Play that waits for preparation; the preparation itself goes on.
  _playWhenPrepared = false;
  if (!_playing) return;
  _playing = false;
  _paused = true;
}

void VideoPlayer::Stop() {
  _playWhenPrepared = false;
  _playing = false;
  _paused = false;
  _time = 0;
  _pendingSeek.reset();
}

void VideoPlayer::SetTime(double seconds) {
  double len = length();
  seconds = std::max(0.0, seconds);
  if (len > 0) seconds = std::min(seconds, len);
  if (!_prepared || _seekFrames <= 0) {
    // Nothing decoded yet (or an instant decoder): the position is simply where play begins.
    _time = seconds;
    _pendingSeek.reset();
    if (_prepared) seekCompleted.Invoke(this);
    return;
  }
  // A newer seek replaces the waiting one and restarts the countdown, so the two raise a single
  // seekCompleted.
  _pendingSeek = seconds;
  _seekLeft = _seekFrames;
}

double VideoPlayer::length() const {
  if (_source == VideoSource::VideoClip && _clip) return _clip->length;
  return 0;
}

void VideoPlayer::Update() {
  if (_preparing) {
    if (--_prepareLeft > 0) return;
    _preparing = false;
    _prepared = true;
    if (_targetTexture) _targetTexture->Create();
    prepareCompleted.Invoke(this);
    // Both flags are read after the event because a handler may have paused the player or changed
    // its source.
    if (_playWhenPrepared && _prepared) {
      _playWhenPrepared = false;
      BeginPlayback();
    }
    return;
  }
  if (_pendingSeek) {
    if (--_seekLeft > 0) return;
    _time = *_pendingSeek;
    _pendingSeek.reset();
    seekCompleted.Invoke(this);
    return;
  }
  if (!_playing) return;
  _time += Time::deltaTime();
  double len = length();
  if (len <= 0 || _time < len) return;
  if (_isLooping) {
    // The length is above 0 here. With length 10, a time of 12.5 becomes 2.5.
    _time = std::fmod(_time, len);
  } else {
    _time = len;
    _playing = false;
  }
  loopPointReached.Invoke(this);
}

}  // namespace engine::media
