/*
 * Plays a clip on the object's animation component as the controller's events ask. Awake finds the
 * component, Init binds clip and controller and subscribes, and Update reports the end back to the
 * controller, whose OnMediaEnded event leads to EndMedia. Time and length are read from the clip's
 * state, so without a component or clip they are 0.
 */
#include "framework/media/animation_handler.h"

#include "platform/engine/log.h"

namespace ca::zepho::media {

void AnimationHandler::Awake() { _animation = GetComponent<engine::media::Animation>(); }

void AnimationHandler::Init(MediaController* player, std::shared_ptr<const engine::media::AnimationClip> clip) {
  // Dropping the earlier subscriptions first keeps a repeated Init from handling each event twice.
  _listeners.Clear();
  _clip = std::move(clip);
  _controller = player;
  if (!_animation) {
    engine::Debug::LogError("AnimationHandler: no animation on '" + gameObject()->Path() +
                            "', the animation is left out");
    return;
  }
  _animation->SetClip(_clip);
  _listeners.Add(player, player->OnMediaStart, this, [this] { Play(); });
  _listeners.Add(player, player->OnMediaPause, this, [this] { Pause(); });
  // A seek only halts playback here; the new position comes with OnFrameChanged.
  _listeners.Add(player, player->OnMediaSeek, this, [this] { Pause(); });
  _listeners.Add(player, player->OnFrameChanged, this, [this](float t) { MoveTo(t); });
  _listeners.Add(player, player->OnMediaEnded, this, [this] { EndMedia(); });
}

// Looks the state up by clip name on every call. Callers must expect null, which stands for no
// component, no clip or no state under that name.
engine::media::AnimationState* AnimationHandler::ClipState() const {
  return _animation && _clip ? _animation->GetState(_clip->name) : nullptr;
}

void AnimationHandler::Update() {
  if (!_controller) return;
  auto* state = ClipState();
  // The animation holds its last frame at normalised time 1 while still playing: that is
  // the frame the end is seen in.
  if (state && _animation->isPlaying() && state->normalizedTime() >= 1.f) _controller->TriggerEndEvent(this);
}

float AnimationHandler::Duration() {
  auto* state = ClipState();
  return state ? state->length() : 0.f;
}

float AnimationHandler::CurrentTime() {
  auto* state = ClipState();
  return state ? state->time() : 0.f;
}

bool AnimationHandler::IsPlaying() { return _animation && _animation->isPlaying(); }

void AnimationHandler::Play() {
  if (_animation) _animation->Play();
}

void AnimationHandler::Stop() {
  if (_animation) _animation->Stop();
}

void AnimationHandler::Pause() {
  auto* state = ClipState();
  // The time has to be read before Stop, which rewinds, and is written back after it.
  float time = state ? state->time() : 0.f;
  Stop();
  if (state) state->SetTime(time);
}

void AnimationHandler::MoveTo(float time) {
  if (auto* state = ClipState()) state->SetTime(time);
}

void AnimationHandler::EndMedia() {
  if (auto* state = ClipState()) state->SetTime(0);
  Stop();
}

}  // namespace ca::zepho::media
