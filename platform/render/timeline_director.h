#pragma once
// A timeline director as state: a timeline of a given length that plays from its start
// in scaled time and stops by itself at its end. Its signals call, when the timeline's time
// passes them, the named function of their receiver object's components, as clip events
// do: each update fires, in time order, those from the time it had (included) to the time
// it reaches (excluded), the end included. What else the timeline drives is called by the
// content that authored it.
#include <string>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/ui/animator.h"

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

  // A signal at `seconds` calling `event.functionName` on `receiver` (event.time is unused).
  void AddSignal(double seconds, GameObject* receiver, engine::ui::AnimationEvent event);

  void Update() override;

 private:
  struct Signal {
    double time;
    Ref<GameObject> receiver;
    engine::ui::AnimationEvent event;
  };
  std::vector<Signal> _signals;  // in time order
  unsigned _plays = 0;
  double _duration = 0;
  double _time = 0;
  State _state = State::Paused;
  Event<> _stopped;
};

}  // namespace engine::render
