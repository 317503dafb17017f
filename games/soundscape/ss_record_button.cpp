/*
 * Turns button presses into a list of AudioRecord entries and saves it when recording stops. A
 * click while idle opens the popup, whose callback runs _onRecord; a click while recording runs
 * _onRecord directly. That chain toggles the recording first and then calls the function given to
 * Init.
 */
#include "games/soundscape/ss_record_button.h"

#include "core/analytics/analytics.h"
#include "core/progress/game_progress.h"
#include "framework/ui/ui.h"
#include "games/soundscape/mm_window.h"
#include "games/soundscape/record_popup_data.h"
#include "platform/ui/button.h"

namespace ca::zepho {

void SSRecordButton::Init(std::function<void()> onRecord, SSPlayButton* playButton, bool recordSaved,
                          RuvUdedozTDHelper* ruvUdedozTDHelper) {
  _playButton = playButton;
  _tDHelper = ruvUdedozTDHelper;
  _recordSaved = recordSaved;
  // The own toggle comes first so that the next function already sees the new list in the play
  // button.
  _onRecord = [this, next = std::move(onRecord)] {
    ToggleRecord();
    if (next) next();
  };
  if (!_clickBound) {
    if (auto* button = GetComponent<engine::ui::Button>()) {
      button->onClick().AddScoped(this, [this] { Record(); });
      _clickBound = true;
    }
  }
}

void SSRecordButton::Record() {
  if (!_isRecording) {
    // Taken when the popup opens, so the duration sent to analytics includes the time spent in the
    // popup.
    _recordTimer = Analytics::Now();
    engine::Ref<SSRecordButton> self(this);
    RecordPopupData data{[self] {
                           if (auto* b = self.get(); b && b->_onRecord) b->_onRecord();
                         },
                         _recordSaved};
    ui::UI::Open(_recordPopup, std::any(data));
    return;
  }
  // Remembered before the toggle, for the next popup's data.
  if (!_recordSaved && !_audioList.empty()) _recordSaved = true;
  if (_onRecord) _onRecord();
}

void SSRecordButton::ToggleRecord() {
  if (!_isRecording) {
    _isRecording = true;
    _startTime = Analytics::Now();
    _audioList.clear();
    if (auto* counters = _tDHelper.get()) counters->ResetData();
    return;
  }
  _isRecording = false;
  // A recording without presses keeps the one saved before.
  if (_audioList.empty()) return;
  if (auto* counters = _tDHelper.get()) {
    Analytics::RuvUdedozRecord(counters->_RecordID(), Analytics::GetFinalTime(_recordTimer, 0),
                               counters->GetRecordJSON());
    counters->RecordSaved();
  }
  if (auto* play = _playButton.get()) play->SetAudioList(_audioList);
  GameProgress::SaveSoundScapeRecord(ThemeTitle(), _audioList);
}

void SSRecordButton::RecordSound(int id, int indexVariation, const std::string& soundName) {
  auto* counters = _tDHelper.get();
  if (!_isRecording) {
    if (counters) counters->SoundClicked(soundName);
    return;
  }
  if (counters) counters->SoundRecordClicked(soundName);
  _audioList.push_back(AudioRecord{id, GetFinalTime(_startTime), indexVariation});
  // Restarting the clock makes each time a gap: presses 2.0 and 3.5 seconds after the start are
  // stored as 2.0 and 1.5.
  _startTime = Analytics::Now();
}

// The subtraction is done in double and only the small difference is narrowed to float, which
// keeps the fractions.
float SSRecordButton::GetFinalTime(double timeBefore) { return static_cast<float>(Analytics::Now() - timeBefore); }

std::string SSRecordButton::ThemeTitle() const {
  if (auto* window = GetComponentInParent<MMWindow>(true)) return window->_titleName();
  return "";
}

}  // namespace ca::zepho
