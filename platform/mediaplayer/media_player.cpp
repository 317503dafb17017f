/*
 * Drives the VideoPlayer on the same object and adds the open path, the finished and seeking flags
 * and a stall that suspends playback. Awake finds or adds that player, and OpenMedia returns false
 * until it has. Two handlers added in Hook report the end and landed seeks back into the flags.
 * The table of known streams is shared by all instances and decides whether a path opens as a clip
 * with a duration or as an address without one.
 */
#include "platform/mediaplayer/media_player.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace engine::media {

std::map<std::string, StreamInfo>& MediaPlayer::Streams() {
  static std::map<std::string, StreamInfo> streams;
  static bool hooked = false;
  // The callback is added on first use only, so repeated lookups do not pile up handlers.
  if (!hooked) {
    hooked = true;
    Engine::onReset().Add([] { streams.clear(); });
  }
  return streams;
}

void MediaPlayer::RegisterStream(const std::string& url, StreamInfo info) { Streams()[url] = info; }
void MediaPlayer::ClearStreams() { Streams().clear(); }

void MediaPlayer::Awake() {
  _video = gameObject()->GetComponent<VideoPlayer>();
  if (!_video) _video = gameObject()->AddComponent<VideoPlayer>();
  Hook();
}

void MediaPlayer::Hook() {
  VideoPlayer* v = _video.get();
  if (!v || _hooked) return;
  _hooked = true;
  v->SetLooping(_looping);
  Ref<MediaPlayer> self(this);
  v->loopPointReached.Add([self](VideoPlayer* p) {
    // A looping player raises this event at every wrap, which must not count as finished.
    if (auto* m = self.get(); m && !p->isLooping()) m->_finished = true;
  });
  v->seekCompleted.Add([self](VideoPlayer*) {
    if (auto* m = self.get()) m->_seeking = false;
  });
}

bool MediaPlayer::OpenMedia(const std::string& pathOrUrl, bool autoPlay) {
  VideoPlayer* v = _video.get();
  if (!v || pathOrUrl.empty()) return false;
  _path = pathOrUrl;
  _finished = _seeking = _stalled = _resumeAfterStall = false;
  auto known = Streams().find(pathOrUrl);
  if (known != Streams().end()) {
    _hasAudio = known->second.hasAudio;
    // Setting a clip drops the preparation, so opening the same path again prepares anew.
    v->SetClip(std::make_shared<VideoClip>(VideoClip{pathOrUrl, known->second.duration}));
  } else {
    _hasAudio = true;
    v->SetUrl(pathOrUrl);
  }
  if (autoPlay)
    v->Play();
  else
    v->Prepare();
  return true;
}

void MediaPlayer::CloseMedia() {
  if (VideoPlayer* v = _video.get()) v->Stop();
  _path.clear();
  _finished = _seeking = _stalled = _resumeAfterStall = false;
}

bool MediaPlayer::HasMediaInfo() const {
  VideoPlayer* v = _video.get();
  // The path is checked too, because CloseMedia only stops the player, which can remain prepared.
  return HasControl() && v && v->isPrepared();
}

bool MediaPlayer::HasAudio() const { return HasMediaInfo() && _hasAudio; }

void MediaPlayer::Play() {
  VideoPlayer* v = _video.get();
  if (!v || !HasControl()) return;
  _finished = false;
  // During a stall Play is only remembered; SetStalled(false) carries it out.
  if (_stalled) {
    _resumeAfterStall = true;
    return;
  }
  v->Play();
}

void MediaPlayer::Pause() {
  // Otherwise the end of a stall would undo this pause.
  _resumeAfterStall = false;
  if (VideoPlayer* v = _video.get()) v->Pause();
}

void MediaPlayer::Seek(double seconds) {
  VideoPlayer* v = _video.get();
  if (!v || !HasControl()) return;
  _finished = false;
  // An unprepared player takes the new time without raising seekCompleted, so nothing would clear
  // the flag.
  _seeking = v->isPrepared() && v->seekFrames() > 0;
  v->SetTime(seconds);
}

bool MediaPlayer::IsPlaying() const {
  VideoPlayer* v = _video.get();
  return v && (v->isPlaying() || _resumeAfterStall);
}

bool MediaPlayer::IsPaused() const { return HasControl() && !IsPlaying(); }

void MediaPlayer::SetStalled(bool stalled) {
  // A second true would find the player already paused and lose the wish to resume.
  if (stalled == _stalled) return;
  _stalled = stalled;
  VideoPlayer* v = _video.get();
  if (!v) return;
  if (stalled) {
    // Read before the pause, which clears it. The pause goes to the video player directly because
    // this class's own Pause would reset the flag.
    _resumeAfterStall = v->isPlaying();
    v->Pause();
  } else if (_resumeAfterStall) {
    _resumeAfterStall = false;
    v->Play();
  }
}

double MediaPlayer::CurrentTime() const {
  VideoPlayer* v = _video.get();
  return v ? v->time() : 0;
}

double MediaPlayer::Duration() const {
  VideoPlayer* v = _video.get();
  return HasMediaInfo() ? v->length() : 0;
}

TimeRange MediaPlayer::GetSeekableTimeRange() const { return {0, Duration()}; }

void MediaPlayer::SetAudioVolume(float volume) { _audioVolume = std::clamp(volume, 0.f, 1.f); }

void MediaPlayer::SetLooping(bool looping) {
  _looping = looping;
  if (VideoPlayer* v = _video.get()) v->SetLooping(looping);
}

}  // namespace engine::media
