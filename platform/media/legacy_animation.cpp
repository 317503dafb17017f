/*
 * Keeps one state per name and advances the enabled ones in each update. Play by name resets the
 * other states before enabling its target, and the default clip is played through the same lookup
 * by its name. Animation writes the private fields of its states directly, so enabling, stopping
 * and the end flag are handled here and not in AnimationState.
 */
#include "platform/media/legacy_animation.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"

namespace engine::media {

void AnimationState::SetTime(float t) {
  _time = std::max(0.f, t);
  // Without this, a state moved back from its end would still be stopped by the next update.
  _atEnd = false;
}

float AnimationState::normalizedTime() const {
  float len = length();
  return len > 0 ? _time / len : 0.f;
}

void Animation::SetClip(std::shared_ptr<const AnimationClip> clip) {
  _clip = std::move(clip);
  // A state that already has this name keeps its own clip, and Play() then runs that one.
  if (_clip && !GetState(_clip->name)) AddClip(_clip, _clip->name);
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, const std::string& name) {
  if (!clip) return;
  if (auto* existing = GetState(name)) {
    // Only the clip changes; time, speed, wrap mode and the enabled flag carry over.
    existing->_clip = std::move(clip);
    return;
  }
  _states.push_back(std::make_unique<AnimationState>(name, std::move(clip)));
}

AnimationState* Animation::GetState(const std::string& name) {
  for (auto& s : _states)
    if (s->_name == name) return s.get();
  return nullptr;
}

bool Animation::Play() { return _clip && Play(_clip->name); }

bool Animation::Play(const std::string& name) {
  AnimationState* target = GetState(name);
  if (!target) return false;
  for (auto& s : _states)
    if (s.get() != target) StopState(*s);
  if (target->_atEnd) target->SetTime(0);
  target->_enabled = true;
  return true;
}

void Animation::StopState(AnimationState& s) {
  s._enabled = false;
  s._atEnd = false;
  s._time = 0;
}

void Animation::Stop() {
  for (auto& s : _states) StopState(*s);
}

void Animation::Stop(const std::string& name) {
  if (auto* s = GetState(name)) StopState(*s);
}

bool Animation::isPlaying() const {
  return std::any_of(_states.begin(), _states.end(), [](const auto& s) { return s->_enabled; });
}

bool Animation::IsPlaying(const std::string& name) const {
  for (const auto& s : _states)
    if (s->_name == name) return s->_enabled;
  return false;
}

void Animation::Update() {
  for (auto& sp : _states) {
    AnimationState& s = *sp;
    if (!s._enabled) continue;
    if (s._atEnd) {
      StopState(s);
      continue;
    }
    float len = s.length();
    s._time += Time::deltaTime() * s._speed;
    if (s._time < len) continue;
    switch (s._wrapMode) {
      case WrapMode::Loop:
        // At length 2, a time of 2.5 wraps to 0.5. A zero length is held at 0 because fmod by zero
        // gives NaN.
        s._time = len > 0 ? std::fmod(s._time, len) : 0.f;
        break;
      case WrapMode::ClampForever:
        // The end flag stays unset, so the state remains enabled until something stops it.
        s._time = len;
        break;
      case WrapMode::Once:
        s._time = len;
        s._atEnd = true;
        break;
    }
  }
}

}  // namespace engine::media
