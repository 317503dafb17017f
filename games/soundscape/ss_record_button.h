#pragma once
// The soundscape window's record button: after the user confirms in the record popup it
// captures the presses of the sound buttons with their spacing; stopping a recording that
// has presses saves it as the theme's recording and hands it to the play button.
#include <functional>
#include <string>
#include <vector>

#include "framework/ui/window_reference.h"
#include "games/soundscape/audio_record.h"
#include "games/soundscape/ruv_udedoz_td_helper.h"
#include "games/soundscape/ss_play_button.h"
#include "platform/engine/object.h"

namespace ca::zepho {

class SSRecordButton : public engine::Behaviour {
 public:
  void Init(std::function<void()> onRecord, SSPlayButton* playButton, bool recordSaved,
            RuvUdedozTDHelper* ruvUdedozTDHelper);
  // The button's click.
  void Record();
  // First in the record chain: starts or stops the recording.
  void ToggleRecord();
  // Every press of a sound button.
  void RecordSound(int id, int indexVariation, const std::string& soundName);
  // Seconds (with fractions) from `timeBefore` to now, on the analytics clock.
  static float GetFinalTime(double timeBefore);

  bool _IsRecording() const { return _isRecording; }

  // Template settings.
  ui::WindowReference _recordPopup;

  std::function<void()> _onRecord;
  double _startTime = 0;
  double _recordTimer = 0;
  engine::Ref<RuvUdedozTDHelper> _tDHelper;
  engine::Ref<SSPlayButton> _playButton;
  std::vector<AudioRecord> _audioList;
  bool _isRecording = false;
  bool _recordSaved = false;

 private:
  // The theme's title as the window shows it: the key of its saved recording.
  std::string ThemeTitle() const;
  bool _clickBound = false;
};

}  // namespace ca::zepho
