#pragma once
// A timeline director as state: a timeline of a given length that plays from its start
// in scaled time and stops by itself at its end. What the timeline drives (animations,
// signals) is called by the content that authored it.
#include "platform/engine/event.h"
#include "platform/engine/object.h"

namespace engine::render {

class TimelineDirector : public Behaviour {
 public:
  enum class State { Paused = 0, Playing = 1 };

  // The timeline's length in seconds.
  double duration() const { return _duration; }
  void SetDuration(double seconds) { _duration = seconds < 0 ? 0 : seconds; }
  double time() const { return _time; }
  State state() const { return _state; }

  // From the start.
  void Play();
  // Back to the start, not playing.
  void Stop();
  // Raised when the timeline reaches its end while playing.
  Event<>& stopped() { return _stopped; }

  void Update() override;

 private:
  double _duration = 0;
  double _time = 0;
  State _state = State::Paused;
  Event<> _stopped;
};

}  // namespace engine::render
