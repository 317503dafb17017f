#include "platform/render/timeline_director.h"

#include "platform/engine/engine.h"

namespace engine::render {

void TimelineDirector::Play() {
  _time = 0;
  _state = State::Playing;
}

void TimelineDirector::Stop() {
  _time = 0;
  _state = State::Paused;
}

void TimelineDirector::Update() {
  if (_state != State::Playing) return;
  _time += Time::deltaTime();
  if (_time < _duration) return;
  Stop();
  _stopped.Invoke();
}

}  // namespace engine::render
