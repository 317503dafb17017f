#pragma once
// The audio part of a media: drives the audio source on this object from the controller's
// requests and tells the controller when the clip has played to its end.
#include <memory>

#include "framework/media/listener_set.h"
#include "framework/media/media_controller.h"
#include "framework/media/media_player.h"
#include "platform/engine/object.h"
#include "platform/media/audio_source.h"

namespace ca::zepho::media {

class AudioHandler : public engine::Behaviour, public IMediaPlayer {
 public:
  void Awake() override;
  void Init(MediaController* player, std::shared_ptr<const engine::media::AudioClip> clip, bool autoPlay);
  void Update() override;

  float Duration() override;
  float CurrentTime() override;
  bool IsPlaying() override;
  void Play() override;
  void Pause();
  void Stop() override;
  void MoveTo(float time) override;
  void EndMedia() override;

  engine::media::AudioSource* source() const { return _player.get(); }

 private:
  engine::Ref<engine::media::AudioSource> _player;
  engine::Ref<MediaController> _controller;
  ListenerSet _listeners;
};

}  // namespace ca::zepho::media
