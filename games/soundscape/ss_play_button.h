#pragma once
// The soundscape window's play button: replays the theme's recording press by press, each
// after its recorded delay counted from the press before, with the recorded variation. The
// playback ends by itself once every sound still playing after the last press has finished.
#include <functional>
#include <map>
#include <vector>

#include "games/soundscape/audio_record.h"
#include "games/soundscape/ruv_udedoz_td_helper.h"
#include "games/soundscape/ss_button.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace ca::zepho {

class SSPlayButton : public engine::Behaviour {
 public:
  void Init(std::function<void()> onPlay, std::function<void()> playlistStop, std::vector<engine::Ref<SSButton>> sSButtons,
            std::vector<AudioRecord> audioRecords, RuvUdedozTDHelper* tDHelper);
  // The button's click: starts or stops the playback.
  void TogglePlayList();
  void PlayRecord();
  engine::Routine PlaySoundRecord(int id, float time, int index);
  void CloseUI(int index);

  const std::vector<AudioRecord>& _AudioList() const { return _audioList; }
  void SetAudioList(const std::vector<AudioRecord>& list) { _audioList = list; }
  bool _IsPlaying() const { return _isPlaying; }

  std::function<void()> _onPlay;
  std::function<void()> _onPlaylistStopped;
  std::vector<AudioRecord> _audioList;
  std::vector<engine::Ref<SSButton>> _sSButtons;
  int _musiqueButtonOnCount = 0;
  bool _isPlaying = false;
  int _index = 0;
  engine::Ref<RuvUdedozTDHelper> _tDHelper;

 private:
  SSButton* Button(int id) const;
  void StopScheduled();
  engine::Coroutine _scheduled;
  std::map<int, std::vector<engine::ListenerId>> _closeListeners;
  bool _clickBound = false;
};

}  // namespace ca::zepho
