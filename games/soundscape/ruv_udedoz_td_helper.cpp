/*
 * Counts presses, playbacks and music time during a theme visit and turns them into JSON. Init
 * registers the sounds and must run before presses count; the click and playlist methods then only
 * raise counters. The playback counters belong to the newest recording until RecordSaved or
 * GetJSON writes them into its row in _recordings. The recording number is stored on each save, so
 * that numbering goes on in the next visit.
 */
#include "games/soundscape/ruv_udedoz_td_helper.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/analytics/analytics.h"
#include "platform/engine/prefs.h"

namespace ca::zepho {

namespace {

// Members in declaration order, as the events carry them.
nlohmann::ordered_json ToJson(const SoundTDData& s) {
  return {{"sound_id", s.sound_id}, {"sound_name", s.sound_name}, {"uses", s.uses}};
}

nlohmann::ordered_json ToJson(const RecordTDData& r) {
  return {{"recording_id", r.recording_id}, {"played", r.played}, {"stopped", r.stopped}, {"completed", r.completed}};
}

}  // namespace

std::string RuvUdedozTDData::ToJson() const {
  nlohmann::ordered_json out;
  out["recordings_made"] = recordings_made;
  out["music_on_sec"] = music_on_sec;
  out["music_off_sec"] = music_off_sec;
  out["sounds"] = nlohmann::ordered_json::array();
  for (const auto& s : sounds) out["sounds"].push_back(ca::zepho::ToJson(s));
  out["recordings"] = nlohmann::ordered_json::array();
  for (const auto& r : recordings) out["recordings"].push_back(ca::zepho::ToJson(r));
  return out.dump();
}

std::string RuvUdedozTDHelper::Key() { return Analytics::_gameStr; }

void RuvUdedozTDHelper::StoreRecordID() const { engine::PlayerPrefs::SetInt(Key(), _recordID); }

void RuvUdedozTDHelper::Init(std::int32_t index, const std::string& name) {
  _recordID = -1;
  _gameEndRecordID = 0;
  // try_emplace leaves an entry that already exists alone, so a repeated name keeps its first
  // index and its count.
  _allSound.try_emplace(name, index, name, 0);
  _allSoundRecord.try_emplace(name, index, name, 0);
  _themeTimer = Analytics::Now();
  // A stored number replaces the -1. Without one, the first save raises -1 to 0, so numbering
  // starts at 0.
  if (engine::PlayerPrefs::HasKey(Key())) _recordID = engine::PlayerPrefs::GetInt(Key());
}

void RuvUdedozTDHelper::SoundClicked(const std::string& soundName) {
  if (auto it = _allSound.find(soundName); it != _allSound.end()) it->second.uses++;
}

void RuvUdedozTDHelper::SoundRecordClicked(const std::string& soundName) {
  if (auto it = _allSoundRecord.find(soundName); it != _allSoundRecord.end()) it->second.uses++;
}

void RuvUdedozTDHelper::ResetData() {
  for (auto& [name, sound] : _allSoundRecord) sound.uses = 0;
}

void RuvUdedozTDHelper::OnPlaylistStarted() {
  _playButtonToggled = true;
  _recordPlayed++;
}

void RuvUdedozTDHelper::OnPlaylistStopped() { _recordStopped++; }

void RuvUdedozTDHelper::OnPlaylistCompleted() { _recordCompleted++; }

void RuvUdedozTDHelper::MusicToggled() {
  // The elapsed seconds go to the state being left, so they are added before the flag flips. A
  // false _musicToggle means the music was on.
  std::int32_t seconds = Analytics::GetFinalTime(_themeTimer, 0);
  (_musicToggle ? _musicOffSec : _musicOnSec) += seconds;
  _musicToggle = !_musicToggle;
  _themeTimer = Analytics::Now();
}

void RuvUdedozTDHelper::RecordSaved() {
  // The latest recording was played since the last save, so its counters are closed first. With
  // _recordID 4 and counts 2, 1, 1, row 4 receives 2, 1, 1 and a zeroed row 5 follows.
  if (_playButtonToggled) {
    RecordTDData closing(_recordID, _recordPlayed, _recordStopped, _recordCompleted);
    _recordPlayed = _recordStopped = _recordCompleted = 0;
    _recordID++;
    StoreRecordID();
    // An empty list means that the played recording has no row from this visit yet, so it gets one
    // under its old number.
    if (_recordings.empty())
      _recordings.push_back(closing);
    else
      _recordings.back().SetData(closing.played, closing.stopped, closing.completed);
    _recordings.emplace_back(_recordID, 0, 0, 0);
  } else {
    if (!_recordings.empty()) {
      _recordings.back().SetData(_recordPlayed, _recordStopped, _recordCompleted);
      _recordPlayed = _recordStopped = _recordCompleted = 0;
    }
    _recordID++;
    StoreRecordID();
    _recordings.emplace_back(_recordID, 0, 0, 0);
  }
  StoreRecordID();
  _playButtonToggled = false;
  _gameEndRecordID++;
}

std::vector<SoundTDData> RuvUdedozTDHelper::ById(const std::map<std::string, SoundTDData>& sounds) {
  std::vector<SoundTDData> out;
  for (const auto& [name, sound] : sounds) out.push_back(sound);
  // The map is ordered by name, so the rows are sorted again by button index; equal ids stay in
  // name order.
  std::stable_sort(out.begin(), out.end(), [](const SoundTDData& a, const SoundTDData& b) { return a.sound_id < b.sound_id; });
  return out;
}

std::string RuvUdedozTDHelper::GetRecordJSON() const {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (const auto& s : ById(_allSoundRecord)) out.push_back(ToJson(s));
  return out.dump();
}

std::string RuvUdedozTDHelper::GetJSON() {
  // SetData overwrites and the counters are not cleared here, so writing them again does not count
  // a playback twice.
  if (_playButtonToggled) {
    if (!_recordings.empty())
      _recordings.back().SetData(_recordPlayed, _recordStopped, _recordCompleted);
    else
      _recordings.emplace_back(_recordID, _recordPlayed, _recordStopped, _recordCompleted);
  }
  // Books the running period before the totals are read. It also flips the music flag and restarts
  // the timer, so this method is not a plain read.
  MusicToggled();
  std::int32_t on = _musicOnSec > 0 ? _musicOnSec : Analytics::GetFinalTime(_themeTimer, 0);
  return RuvUdedozTDData(_gameEndRecordID, on, _musicOffSec, ById(_allSound), _recordings).ToJson();
}

}  // namespace ca::zepho
