#pragma once
// The video part of a media: drives the engine's video player on this object from the
// controller's requests, reports its preparation, start and end back to the controller,
// and fades the cover away once the video is ready.
#include "framework/media/listener_set.h"
#include "framework/media/media_controller.h"
#include "framework/media/media_player.h"
#include "framework/media/stream_video_clip.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/media/video_player.h"
#include "platform/ui/image.h"

namespace ca::zepho::media {

class VideoHandler : public engine::Behaviour, public IMediaPlayer {
 public:
  // Editor-set.
  void SetBlocker(engine::ui::Image* blocker) { _blocker = blocker; }
  void SetFadeDuration(float seconds) { _fadeDuration = seconds; }
  void SetFadeOut(bool fadeOut) { _fadeOut = fadeOut; }
  bool fadeOut() const { return _fadeOut; }

  float Duration() override;
  bool IsPlaying() override;
  // Right after a seek, the requested time (the player reports the old one until it lands).
  float CurrentTime() override;
  void Awake() override;
  virtual void Init(MediaController* player, const StreamVideoClip& svc, bool autoPlay);
  void OnDestroy() override;
  void Play() override;
  virtual void Pause();
  void Stop() override;
  void MoveTo(float time) override;
  virtual bool VideoTimeAsReachRequestedSeekTime();
  void EndMedia() override;

  engine::media::VideoPlayer* player() const { return _player.get(); }

 private:
  void OnPrepared();
  engine::Routine FadeOutCover();

  engine::Ref<engine::ui::Image> _blocker;
  float _fadeDuration = 1.f;
  bool _fadeOut = false;
  engine::Ref<MediaController> _controller;
  double _seekTime = 0;
  double _timeBeforeSeek = 0;
  bool _isSeeking = false;
  bool _autoPlay = false;
  engine::Ref<engine::media::VideoPlayer> _player;
  ListenerSet _listeners;
};

}  // namespace ca::zepho::media
