/*
 * Moves a playing timeline on by the scaled frame time and sends the signals it passes. Play and
 * Stop both advance a counter, which lets Update notice that a receiver restarted or stopped the
 * timeline.
 */
#include "platform/render/timeline_director.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace engine::render {

void TimelineDirector::AddSignal(double seconds, GameObject* receiver, engine::ui::AnimationEvent event) {
  Signal signal{seconds, receiver, std::move(event)};
  // A signal goes after those already at the same time, so ties fire in the order added.
  auto at = std::upper_bound(_signals.begin(), _signals.end(), seconds,
                             [](double t, const Signal& s) { return t < s.time; });
  _signals.insert(at, std::move(signal));
}

void TimelineDirector::Play() {
  ++_plays;
  _time = 0;
  _state = State::Playing;
}

void TimelineDirector::Stop() {
  ++_plays;
  _time = 0;
  _state = State::Paused;
}

void TimelineDirector::Update() {
  if (_state != State::Playing) return;
  double from = _time;
  _time += Time::deltaTime();
  bool ends = _time >= _duration;
  // Copied out first, since a receiver may add signals while these are being sent.
  std::vector<Signal> due;
  for (const auto& s : _signals)
    if (s.time >= from && (s.time < _time || (ends && s.time <= _duration))) due.push_back(s);
  unsigned plays = _plays;
  for (const auto& s : due) {
    if (IsDestroyed() || plays != _plays) return;
    if (GameObject* receiver = s.receiver.get()) engine::ui::SendAnimationEvent(*receiver, s.event);
  }
  if (!ends || plays != _plays) return;
  // Stopping before raising the event lets a listener call Play without having it undone.
  Stop();
  _stopped.Invoke();
}

}  // namespace engine::render
