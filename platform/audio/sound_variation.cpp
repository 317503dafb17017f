/*
 * Runs one sound as a countdown of its delay followed by a count up to its length, with both
 * frozen while its bus is paused. Reaching the length and calling Stop both go through Finish.
 */
#include "platform/audio/sound_variation.h"

#include <algorithm>

#include "platform/audio/audio_manager.h"

namespace engine::audio {

SoundVariation::SoundVariation(std::shared_ptr<const std::string> group, int index, float length, float volume,
                               float delay, std::shared_ptr<const std::string> bus)
    : _group(std::move(group)),
      _index(index),
      _length(length),
      _volume(volume),
      _delayLeft(std::max(0.f, delay)),
      _bus(std::move(bus)) {}

bool SoundVariation::audible() const {
  return !_finished && _delayLeft <= 0.f && _volume > 0.f && !AudioManager::mixerMuted() &&
         !AudioManager::IsBusPaused(*_bus);
}

void SoundVariation::Stop() { Finish(); }

void SoundVariation::Advance(float dt) {
  if (_finished || dt <= 0.f || AudioManager::IsBusPaused(*_bus)) return;
  if (_delayLeft > 0.f) {
    float used = std::min(_delayLeft, dt);
    _delayLeft -= used;
    // What the delay leaves of the frame is played: a 0.5 s delay and a 0.75 s step give 0.25 s of
    // sound.
    dt -= used;
    if (dt <= 0.f) return;
  }
  _elapsed += dt;
  if (_elapsed >= _length) {
    _elapsed = _length;
    Finish();
  }
}

void SoundVariation::Finish() {
  if (_finished) return;
  // Set before the event, so a handler that calls Stop returns at once.
  _finished = true;
  _soundFinished.Invoke();
  _soundFinished.Clear();
}

}  // namespace engine::audio
