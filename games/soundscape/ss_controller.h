#pragma once
// The visual state of the soundscape window's two controls: the blockers that keep
// recording and playback apart, their busy spin wheels and the pulse that invites playing
// a recording.
#include <functional>

#include "games/soundscape/ss_play_button.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/ui/image.h"

namespace ca::zepho {

class SSController : public engine::Behaviour {
 public:
  void Init(std::function<void()> callback, SSPlayButton* sSPlayButton);
  // The play button's action: playback starts or is stopped by the user.
  void TogglePlayWithStopSound();
  // Playback ended by itself.
  void TogglePlay();
  // Second in the record button's chain: recording starts or stops.
  void ToggleRecord();
  void ToggleUI(engine::GameObject* spinWheel);
  void SetAlphaPlayButton(float value);
  engine::Routine BlockerDelay();
  // Playback runs: the play spin wheel shows.
  bool IsPlaying() const;

  // Template settings.
  engine::Ref<engine::GameObject> _pulse;
  engine::Ref<engine::GameObject> _playBlocker;
  engine::Ref<engine::GameObject> _recordSpinWheel;
  engine::Ref<engine::GameObject> _playSpinWheel;
  engine::Ref<engine::GameObject> _recordBlocker;
  engine::Ref<engine::ui::Image> _playButton;

  std::function<void()> _stopAllSound;
  engine::Ref<SSPlayButton> _sSPlayButton;

 private:
  bool HasPlayList() const;
  static void Flip(const engine::Ref<engine::GameObject>& object);
  static void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
};

}  // namespace ca::zepho
