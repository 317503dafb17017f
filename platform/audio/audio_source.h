#pragma once
// A sound source on an object: whether it plays, and how often it was started.
#include "platform/engine/object.h"

namespace engine::audio {

class AudioSource : public Behaviour {
 public:
  bool playOnAwake = false;

  void Awake() override {
    if (playOnAwake) Play();
  }
  void Play() {
    _isPlaying = true;
    ++_playCount;
  }
  void Stop() { _isPlaying = false; }
  bool isPlaying() const { return _isPlaying; }
  int playCount() const { return _playCount; }

 private:
  bool _isPlaying = false;
  int _playCount = 0;
};

}  // namespace engine::audio
