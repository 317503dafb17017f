#pragma once
// The animation part of a media: plays a clip on the legacy animation component of this
// object from the controller's requests and tells the controller when it has played
// through. It never starts by itself and reports no start.
#include <memory>

#include "framework/media/listener_set.h"
#include "framework/media/media_controller.h"
#include "framework/media/media_player.h"
#include "platform/engine/object.h"
#include "platform/media/legacy_animation.h"

namespace ca::zepho::media {

class AnimationHandler : public engine::Behaviour, public IMediaPlayer {
 public:
  void Awake() override;
  void Init(MediaController* player, std::shared_ptr<const engine::media::AnimationClip> clip);
  void Update() override;

  float Duration() override;
  float CurrentTime() override;
  bool IsPlaying() override;
  void Play() override;
  void Stop() override;
  // Stops where it is: the legacy animation has no pause, and its stop rewinds.
  void Pause();
  void MoveTo(float time) override;
  void EndMedia() override;

  engine::media::Animation* animation() const { return _animation.get(); }

 private:
  engine::media::AnimationState* ClipState() const;

  engine::Ref<engine::media::Animation> _animation;
  engine::Ref<MediaController> _controller;
  std::shared_ptr<const engine::media::AnimationClip> _clip;
  ListenerSet _listeners;
};

}  // namespace ca::zepho::media
