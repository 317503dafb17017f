/*
 * Holds the widgets, timings and drag state that tie a media bar to its controller. Set the parts
 * first and then call Init, which attaches listeners to the parts present at that moment. After
 * that the bar is driven by events and by Update.
 */
#pragma once
// The media bar: play and pause buttons, a caption toggle, a time slider, a time text and
// the caption text, on a bar that slides away while the media plays untouched.
#include <cstdint>

#include "framework/media/listener_set.h"
#include "framework/media/media_controller.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/event_data.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace ca::zepho::media {

class MediaView : public engine::Behaviour {
 public:
  // Editor-set parts, any of which may be missing.
  void SetPlayButton(engine::ui::Button* b) { _playButton = b; }
  void SetPauseButton(engine::ui::Button* b) { _pauseButton = b; }
  void SetClosedCaptionButton(engine::ui::Button* b) { _closedCaptionButton = b; }
  void SetCaptionsContainer(engine::GameObject* o) { _captionsContainer = o; }
  void SetCaptionsText(engine::ui::Text* t) { _captions = t; }
  void SetTimeSlider(engine::ui::Slider* s) { _timeSlider = s; }
  void SetTimeText(engine::ui::Text* t) { _time = t; }
  // Read by Init. Without it, or without a bar, HideUI is not listened for and the bar stays in
  // place.
  void SetFade(bool fade) { _fade = fade; }
  void SetMediaBarParent(engine::ui::RectTransform* bar) { _mediaBarParent = bar; }
  // Read while a slide runs, so a change needs no new Init. Zero or less moves the bar at once.
  void SetFadeDuration(float seconds) { _fadeDuration = seconds; }
  // Handed to the controller by Init, so a later change waits for the next Init.
  void SetHideDelay(std::int32_t seconds) { _hideDelay = seconds; }

  void Init(MediaController* controller);
  void Update() override;

  void Play();
  void Stop();
  void ToggleCaptions();
  void ResetMediaBar();
  // True slides the bar out, false brings it back.
  void SlideMediaBar(bool state);
  void OnDragStart(engine::ui::PointerEventData& eventData);
  void OnDragEnd(engine::ui::PointerEventData& eventData);
  void TogglePlayStopVisual();
  void TogglePlayStopOnEndReached();

  bool isDragging() const { return _isDragging; }
  bool hidden() const { return _hidden; }
  bool mediaLoaded() const { return _mediaLoaded; }
  bool showCaption() const { return _showCaption; }
  engine::Vector2 initPos() const { return _initPos; }
  engine::Vector2 hidingPos() const { return _hidingPos; }

 private:
  engine::Routine ListenForHide();
  engine::Routine Slide(engine::Vector2 to);
  static void ShowParent(engine::ui::Button* button, bool shown);

  engine::Ref<engine::ui::Button> _playButton;
  engine::Ref<engine::ui::Button> _pauseButton;
  engine::Ref<engine::ui::Button> _closedCaptionButton;
  engine::Ref<engine::GameObject> _captionsContainer;
  engine::Ref<engine::ui::Text> _captions;
  engine::Ref<engine::ui::Slider> _timeSlider;
  engine::Ref<engine::ui::Text> _time;
  bool _fade = false;
  engine::Ref<engine::ui::RectTransform> _mediaBarParent;
  float _fadeDuration = 0.3f;
  std::int32_t _hideDelay = 2;
  bool _isDragging = false;
  bool _hidden = false;
  bool _mediaLoaded = false;
  // Starts false, so the first toggle activates the captions container.
  bool _showCaption = false;
  // Whether the media was playing when the drag began, and so has to be started again on release.
  bool _restartPlay = false;
  // Both positions are zero until ListenForHide measures the bar, one frame after Init.
  engine::Vector2 _initPos{0, 0};
  engine::Vector2 _hidingPos{0, 0};
  // The latest slide, kept so that the next one can stop it.
  engine::Coroutine _hideRoutine;
  engine::Ref<MediaController> _controller;
  ListenerSet _listeners;
};

}  // namespace ca::zepho::media
