/*
 * Moves a play position through one clip, update by update, with a flag that keeps the source
 * playing for one more update after the length is reached.
 */
#include "platform/media/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"

namespace engine::media {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  _clip = std::move(clip);
  Stop();
}

void AudioSource::Play() {
  if (!_clip) return;
  if (_atEnd) {
    _atEnd = false;
    _time = 0;
  }
  _playing = true;
}

void AudioSource::Pause() { _playing = false; }

void AudioSource::Stop() {
  _playing = false;
  _atEnd = false;
  _time = 0;
}

void AudioSource::SetTime(float seconds) {
  if (!_clip) return;
  _time = std::clamp(seconds, 0.f, _clip->length);
  _atEnd = false;
}

void AudioSource::Update() {
  if (!_playing || !_clip) return;
  float len = _clip->length;
  if (_atEnd) {
    _atEnd = false;
    // True only when looping was switched on after the end, since a looping source wraps below
    // without setting the flag.
    if (_loop && len > 0) {
      _time = 0;
    } else {
      Stop();
      return;
    }
  }
  _time += Time::deltaTime();
  if (_time >= len) {
    if (_loop && len > 0) {
      // Keeps the overshoot: at length 2, a position of 2.3 becomes 0.3.
      _time = std::fmod(_time, len);
    } else {
      _time = len;
      _atEnd = true;
    }
  }
}

}  // namespace engine::media
