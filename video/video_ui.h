#pragma once
// The controls over the video: play and pause (with a short fade of the sound), a time
// slider that seeks, the time text ("current / total") and controls that fade out after a
// while without a touch. A tap on the video toggles play and pause only while the controls
// are clearly visible. The end panel stops the controls from pausing while it is open.
//
// Each new media fades its sound in: whatever fade the previous one ended with (a pause
// through the fade among them) does not carry over.
#include <string>
#include <utility>

#include "platform/engine/object.h"
#include "platform/mediaplayer/media_player.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace ca::zepho {

class VideoUI : public engine::Behaviour {
 public:
  static constexpr float AUDIO_FADE_DURATION = 0.25f;

  // Authored.
  engine::Ref<engine::media::MediaPlayer> _mediaPlayer;
  float _userInactiveDuration = 3.f;
  bool _useAudioFading = true;
  engine::Ref<engine::media::MediaPlayerOverlay> _overlayManager;
  engine::Ref<engine::ui::Slider> _sliderTime;
  engine::Ref<engine::ui::EventTrigger> _videoTouch;
  engine::Ref<engine::ui::CanvasGroup> _controlsGroup;
  engine::Ref<engine::ui::CanvasGroup> _previousAndSkipGroup;
  engine::Ref<engine::ui::RectTransform> _rootRect;
  engine::Ref<engine::ui::Text> _textTimeDuration;
  engine::Ref<engine::ui::Image> _playButton;
  std::string _playSprite;
  std::string _stopSprite;

  // Cleared by the end panel while it is open.
  bool _canPause = true;

  void Awake() override;
  void Start() override;
  void Update() override;

  void TogglePlayPause();
  void Play();
  void Pause(bool skipFeedback = false);
  void ShowControls();
  void OnVideoPointerUp();
  void OnTimeSliderBeginDrag();
  void OnTimeSliderDrag();
  void OnTimeSliderEndDrag();
  void SetSpritePause();
  // (start, duration) of the seekable part, in seconds.
  std::pair<double, double> GetTimelineRange() const;
  void UpdateControlsVisibility();
  void UpdateAudioFading();
  void ApplyAudioVolume();
  void ControlsFadeIn();
  void ControlsFadeOut();
  void CreateTimelineDragEvents();
  void CreateVideoTouchEvents();

  // "mm:ss", or "h:mm:ss" from one hour on.
  static std::string FormatTime(double seconds);

  float _ControlsFade() const { return _controlsFade; }
  float _AudioFade() const { return _audioFade; }
  float _InactiveTime() const { return _inactiveTime; }
  bool _IsAudioFadingUpToPlay() const { return _isAudioFadingUpToPlay; }

 private:
  void SetControlsAlpha();
  bool ControlsShown() const;

  bool _wasPlayingBeforeTimelineDrag = false;
  bool _dragging = false;
  float _controlsFade = 1;
  float _audioVolume = 1;
  float _audioFade = 0;
  bool _isAudioFadingUpToPlay = true;
  float _audioFadeTime = 0;
  float _inactiveTime = 0;
  std::string _media;  // the media the fade belongs to
};

}  // namespace ca::zepho
