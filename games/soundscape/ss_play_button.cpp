/*
 * Replays a recorded list as a chain of coroutines: PlayRecord schedules one entry,
 * PlaySoundRecord waits, presses the button, advances _index and calls PlayRecord again. Past the
 * last entry it listens for the sounds still running, and CloseUI ends the playback when the last
 * one closes. _isPlaying is the shared switch that PlayRecord and CloseUI check before going on.
 */
#include "games/soundscape/ss_play_button.h"

#include "platform/engine/log.h"
#include "platform/ui/button.h"

namespace ca::zepho {

void SSPlayButton::Init(std::function<void()> onPlay, std::function<void()> playlistStop,
                        std::vector<engine::Ref<SSButton>> sSButtons, std::vector<AudioRecord> audioRecords,
                        RuvUdedozTDHelper* tDHelper) {
  _onPlay = std::move(onPlay);
  _onPlaylistStopped = std::move(playlistStop);
  _sSButtons = std::move(sSButtons);
  _audioList = std::move(audioRecords);
  _tDHelper = tDHelper;
  // A repeated Init replaces the data but must not bind the click twice, which would start and
  // stop on one press.
  if (!_clickBound) {
    if (auto* button = GetComponent<engine::ui::Button>()) {
      button->onClick().AddScoped(this, [this] { TogglePlayList(); });
      _clickBound = true;
    }
  }
}

// Ids are positions in _sSButtons; one outside the list gives null, as can an empty reference.
SSButton* SSPlayButton::Button(int id) const {
  if (id < 0 || id >= static_cast<int>(_sSButtons.size())) return nullptr;
  return _sSButtons[static_cast<size_t>(id)].get();
}

void SSPlayButton::StopScheduled() {
  if (_scheduled) StopCoroutine(_scheduled);
  _scheduled = {};
}

void SSPlayButton::TogglePlayList() {
  auto* counters = _tDHelper.get();
  if (!_isPlaying) {
    if (counters) counters->OnPlaylistStarted();
    _isPlaying = true;
    if (_onPlay) _onPlay();
    PlayRecord();
    return;
  }
  if (counters) counters->OnPlaylistStopped();
  // Cleared before _onPlay, so a sound closing during that call is not counted as a completed
  // playlist.
  _isPlaying = false;
  if (_onPlay) _onPlay();
  StopScheduled();
  _index = 0;
}

void SSPlayButton::PlayRecord() {
  if (!_isPlaying) {
    StopScheduled();
    _index = 0;
    return;
  }
  if (_index < static_cast<int>(_audioList.size())) {
    const AudioRecord entry = _audioList[static_cast<size_t>(_index)];
    // Delays add up: entries with 0.5 and 1.25 seconds are pressed 0.5 and 1.75 seconds after the
    // start.
    _scheduled = StartCoroutine(PlaySoundRecord(entry._iD, entry._time, entry._indexVariation));
    return;
  }
  // The end comes when every sound still playing after the last press has finished.
  for (int i = 0; i < static_cast<int>(_sSButtons.size()); ++i) {
    SSButton* button = Button(i);
    if (!button || !button->_IsPlaying()) continue;
    ++_musiqueButtonOnCount;
    // Listeners are filed under the button's position but looked up in CloseUI by the id the event
    // carries, so the two must match.
    _closeListeners[i].push_back(button->_onMusiqueButtonClosed.AddScoped(this, [this](int id) { CloseUI(id); }));
  }
  _index = 0;
}

engine::Routine SSPlayButton::PlaySoundRecord(int id, float time, int index) {
  engine::WaitForSeconds wait{time};
  co_await wait;
  if (SSButton* button = Button(id)) {
    button->PlayPlaylist(index);
  } else {
    // The progress file can be edited by hand: a press of a button the theme does not
    // have is left out and the rest of the recording plays on.
    engine::Debug::LogWarning("Soundscape playback: no sound button " + std::to_string(id) +
                              " for this theme; the press is skipped");
  }
  ++_index;
  PlayRecord();
}

void SSPlayButton::CloseUI(int index) {
  --_musiqueButtonOnCount;
  auto it = _closeListeners.find(index);
  if (it != _closeListeners.end() && !it->second.empty()) {
    if (SSButton* button = Button(index)) button->_onMusiqueButtonClosed.Remove(it->second.back());
    it->second.pop_back();
  }
  // With three sounds left, the first two closes return here and the third ends the playback.
  if (_musiqueButtonOnCount > 0) return;
  if (_isPlaying) {
    if (auto* counters = _tDHelper.get()) counters->OnPlaylistCompleted();
    if (_onPlaylistStopped) _onPlaylistStopped();
  }
  _isPlaying = false;
}

}  // namespace ca::zepho
