#pragma once
// What the user does during one visit of a soundscape theme, counted for analytics: presses
// per sound (outside and during a recording), recordings saved and played back, seconds
// with the music on and off. It gives the "recording" event's detail and the "game_end"
// summary as JSON, and numbers recordings across visits with a preference key per theme
// (the theme's analytics name).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/object.h"

namespace ca::zepho {

struct SoundTDData {
  std::int32_t sound_id = 0;
  std::string sound_name;
  std::int32_t uses = 0;
  SoundTDData() = default;
  SoundTDData(std::int32_t id, std::string name, std::int32_t count) : sound_id(id), sound_name(std::move(name)), uses(count) {}
};

struct RecordTDData {
  std::int32_t recording_id = 0;
  std::int32_t played = 0;
  std::int32_t stopped = 0;
  std::int32_t completed = 0;
  RecordTDData() = default;
  RecordTDData(std::int32_t id, std::int32_t p, std::int32_t s, std::int32_t c)
      : recording_id(id), played(p), stopped(s), completed(c) {}
  void SetData(std::int32_t p, std::int32_t s, std::int32_t c) {
    played = p;
    stopped = s;
    completed = c;
  }
  bool operator==(const RecordTDData&) const = default;
};

struct RuvUdedozTDData {
  std::int32_t recordings_made = 0;
  std::int32_t music_on_sec = 0;
  std::int32_t music_off_sec = 0;
  std::vector<SoundTDData> sounds;
  std::vector<RecordTDData> recordings;
  RuvUdedozTDData(std::int32_t made, std::int32_t on, std::int32_t off, std::vector<SoundTDData> s,
                  std::vector<RecordTDData> r)
      : recordings_made(made), music_on_sec(on), music_off_sec(off), sounds(std::move(s)), recordings(std::move(r)) {}
  std::string ToJson() const;
};

class RuvUdedozTDHelper : public engine::Behaviour {
 public:
  // Once per sound button: its index and sound group name.
  void Init(std::int32_t index, const std::string& name);
  void MusicToggled();
  void RecordSaved();
  void OnPlaylistStarted();
  void OnPlaylistStopped();
  void OnPlaylistCompleted();
  void SoundClicked(const std::string& soundName);
  void SoundRecordClicked(const std::string& soundName);
  // A recording starts: the presses of the recording are counted from zero.
  void ResetData();
  // The visit's summary; closes the current music period.
  std::string GetJSON();
  // The presses of the current recording, by sound index.
  std::string GetRecordJSON() const;

  std::int32_t _RecordID() const { return _recordID; }

  // ---- counters (the play button and the window update the playback ones directly) ----
  std::int32_t _recordID = -1;
  std::int32_t _gameEndRecordID = 0;
  std::int32_t _musicOnSec = 0;
  std::int32_t _musicOffSec = 0;
  std::int32_t _recordPlayed = 0;
  std::int32_t _recordStopped = 0;
  std::int32_t _recordCompleted = 0;
  bool _musicToggle = false;
  bool _playButtonToggled = false;
  double _themeTimer = 0;
  std::map<std::string, SoundTDData> _allSound;
  std::map<std::string, SoundTDData> _allSoundRecord;
  std::vector<RecordTDData> _recordings;

 private:
  // The preference key of the theme: its analytics name.
  static std::string Key();
  void StoreRecordID() const;
  static std::vector<SoundTDData> ById(const std::map<std::string, SoundTDData>& sounds);
};

}  // namespace ca::zepho
