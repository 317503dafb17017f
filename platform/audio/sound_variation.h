#pragma once
// One playing instance of a sound group: the variation the manager chose, how long it
// lasts and how far it has played. It ends by itself after its length (real time, paused
// while its bus is paused) or when it is stopped; either way `soundFinished` is raised once.
#include <memory>
#include <string>

#include "platform/engine/event.h"

namespace engine::audio {

class SoundVariation {
 public:
  // The names are shared with the sound group, so that starting a sound copies no text.
  SoundVariation(std::shared_ptr<const std::string> group, int index, float length, float volume, float delay,
                 std::shared_ptr<const std::string> bus);

  const std::string& groupName() const { return *_group; }
  int variationIndex() const { return _index; }
  float length() const { return _length; }
  float volume() const { return _volume; }
  const std::string& busName() const { return *_bus; }
  // Seconds played so far (the delay not included).
  float elapsed() const { return _elapsed; }
  bool isPlaying() const { return !_finished; }
  // Heard: playing, past its delay, not paused by its bus, not muted by the mixer, volume above 0.
  bool audible() const;

  // Raised once, when the variation ends or is stopped.
  Event<>& soundFinished() { return _soundFinished; }

  void Stop();
  // Advances by `dt` seconds; ends the variation when its length is reached.
  void Advance(float dt);

 private:
  void Finish();
  std::shared_ptr<const std::string> _group;
  int _index;
  float _length;
  float _volume;
  float _delayLeft;
  std::shared_ptr<const std::string> _bus;
  float _elapsed = 0.f;
  bool _finished = false;
  Event<> _soundFinished;
};

}  // namespace engine::audio
