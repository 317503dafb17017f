/*
 * Keeps the mini-games' progress as one record in memory, mirrored to a JSON file through
 * LocalFile. The accessors go through _data(), which loads the record on first use, so callers
 * need no load of their own. The setters change the record and then call SaveGame, which writes it
 * whole. ParseGameData and ToJson must agree on the member names, because a name that is not found
 * is read as its default without an error.
 */
#include "core/progress/game_progress.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/progress/local_file.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"

namespace ca::zepho {
namespace {

const bool kResets = [] {
  engine::Engine::onReset().Add([] { GameProgress::ResetForTests(); });
  return true;
}();

// The exception ends the parse at the first bad member; LocalFile::Read catches it and moves the
// file aside.
[[noreturn]] void Malformed(const std::string& what) { throw std::invalid_argument("Games.bin: " + what); }

// An integer member within [lo, hi]; absent members keep their value.
template <typename T>
void ReadInt(const nlohmann::json& in, const char* name, T& out, std::int64_t lo, std::int64_t hi) {
  auto it = in.find(name);
  if (it == in.end() || it->is_null()) return;
  if (!it->is_number_integer()) Malformed(std::string("'") + name + "' is not an integer");
  // The JSON parser holds non-negative integers as unsigned. Comparing before the cast keeps a
  // value above the int64 maximum from turning negative and passing as small. `hi` itself must not
  // be negative, or its own cast would wrap.
  if (it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(hi))
    Malformed(std::string("'") + name + "' is out of range");
  std::int64_t v =
      it->is_number_unsigned() ? static_cast<std::int64_t>(it->get<std::uint64_t>()) : it->get<std::int64_t>();
  if (v < lo || v > hi) Malformed(std::string("'") + name + "' is out of range");
  out = static_cast<T>(v);
}

void ReadBool(const nlohmann::json& in, const char* name, bool& out) {
  auto it = in.find(name);
  if (it == in.end() || it->is_null()) return;
  if (!it->is_boolean()) Malformed(std::string("'") + name + "' is not true or false");
  out = it->get<bool>();
}

// A null result means the member is absent or null, and the caller keeps its defaults; another
// type throws. The pointer refers into `in` and is valid only as long as that document.
const nlohmann::json* ObjectMember(const nlohmann::json& in, const char* name) {
  auto it = in.find(name);
  if (it == in.end() || it->is_null()) return nullptr;
  if (!it->is_object()) Malformed(std::string("'") + name + "' is not an object");
  return &*it;
}

constexpr std::int64_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();

GameProgress::GameData ParseGameData(const nlohmann::json& doc) {
  GameProgress::GameData data;
  if (doc.is_null()) return data;
  if (!doc.is_object()) Malformed("not a JSON object");
  if (const auto* records = ObjectMember(doc, "_soundScapeRecord")) {
    for (const auto& [theme, list] : records->items()) {
      if (!list.is_array()) Malformed("the recording of '" + theme + "' is not a list");
      std::vector<AudioRecord> presses;
      for (const auto& press : list) {
        if (!press.is_object()) Malformed("a press of '" + theme + "' is not an object");
        AudioRecord r;
        ReadInt(press, "_iD", r._iD, kIntMin, kIntMax);
        if (auto t = press.find("_time"); t != press.end() && !t->is_null()) {
          if (!t->is_number()) Malformed("a press time of '" + theme + "' is not a number");
          r._time = t->get<float>();
        }
        ReadInt(press, "_indexVariation", r._indexVariation, kIntMin, kIntMax);
        presses.push_back(r);
      }
      data._soundScapeRecord[theme] = std::move(presses);
    }
  }
  ReadBool(doc, "_tutoCompleted", data._tutoCompleted);
  ReadBool(doc, "_restartTuto", data._restartTuto);
  // The balance is unsigned, hence the lower bound 0: a stored -1 is rejected instead of wrapping
  // to 4294967295.
  ReadInt(doc, "_currency", data._currency, 0, std::numeric_limits<std::uint32_t>::max());
  ReadInt(doc, "_distance", data._distance, kIntMin, kIntMax);
  if (const auto* cages = ObjectMember(doc, "_cageData")) {
    for (const auto& [name, cage] : cages->items()) {
      if (!cage.is_object()) Malformed("the cage '" + name + "' is not an object");
      runner::Data d;
      ReadInt(cage, "_index", d._index, kIntMin, kIntMax);
      ReadBool(cage, "_unlock", d._unlock);
      data._cageData[name] = d;
    }
  }
  return data;
}

nlohmann::ordered_json ToJson(const GameProgress::GameData& data) {
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  // ordered_json keeps its members in a vector, so adding a member to `doc` can invalidate this
  // reference. Fill `records` completely before the next member is added.
  auto& records = doc["_soundScapeRecord"] = nlohmann::ordered_json::object();
  for (const auto& [theme, list] : data._soundScapeRecord) {
    auto& out = records[theme] = nlohmann::ordered_json::array();
    for (const auto& r : list) {
      out.push_back({{"_iD", r._iD}, {"_time", r._time}, {"_indexVariation", r._indexVariation}});
    }
  }
  doc["_tutoCompleted"] = data._tutoCompleted;
  doc["_restartTuto"] = data._restartTuto;
  doc["_currency"] = data._currency;
  doc["_distance"] = data._distance;
  auto& cages = doc["_cageData"] = nlohmann::ordered_json::object();
  for (const auto& [name, d] : data._cageData) cages[name] = {{"_index", d._index}, {"_unlock", d._unlock}};
  return doc;
}

}  // namespace

std::filesystem::path GameProgress::FilePath() {
  // Resolved once and then cached; a path set beforehand is used for both reading and writing.
  if (_filePath.empty()) _filePath = engine::Application::persistentDataPath() / FILE_NAME;
  return _filePath;
}

void GameProgress::LoadLocalFiles() {
  GameData data;
  // `data` is assigned only after ParseGameData has returned, so a file rejected halfway leaves
  // the defaults rather than a partly filled record. The result is ignored because a missing or
  // unreadable file also ends in a usable record.
  LocalFile::Read(FilePath(), [&data](const nlohmann::json& doc) { data = ParseGameData(doc); });
  _gameData = std::move(data);
}

GameProgress::GameData& GameProgress::_data() {
  if (!_gameData) LoadLocalFiles();
  return *_gameData;
}

std::map<std::string, std::vector<AudioRecord>>& GameProgress::_soundScapeRecord() { return _data()._soundScapeRecord; }

std::vector<AudioRecord> GameProgress::GetSoundScapeRecord(const std::string& theme) {
  std::error_code ec;
  // The load comes before the existence check because it may move a rejected file aside, and the
  // check must see that.
  auto& records = _soundScapeRecord();
  if (!std::filesystem::exists(FilePath(), ec)) return {};
  auto it = records.find(theme);
  return it == records.end() ? std::vector<AudioRecord>{} : it->second;
}

void GameProgress::SaveSoundScapeRecord(const std::string& theme, std::vector<AudioRecord> soundScapeRecord) {
  _soundScapeRecord()[theme] = std::move(soundScapeRecord);
  SaveGame();
}

bool GameProgress::_IsRunnerTutorialDone() { return _data()._tutoCompleted; }
bool GameProgress::_restartTuto() { return _data()._restartTuto; }

void GameProgress::SetTutoRestart(bool restart) {
  _data()._restartTuto = restart;
  SaveGame();
}

void GameProgress::SetRunnerTutoDone(bool isDone) {
  _data()._tutoCompleted = isDone;
  SaveGame();
}

// The sum is taken in 64 bits so that it can leave the balance's range before it is clamped: 100
// with -250 gives -150 and ends at 0, while 4294967290 with 10 ends at 4294967295.
std::uint32_t GameProgress::Adjusted(std::uint32_t balance, std::int64_t delta) {
  std::int64_t v = static_cast<std::int64_t>(balance) + delta;
  return static_cast<std::uint32_t>(std::clamp<std::int64_t>(v, 0, std::numeric_limits<std::uint32_t>::max()));
}

void GameProgress::SaveRunnerInfo(std::int32_t dist, std::int32_t currency) {
  auto& d = _data();
  d._currency = Adjusted(d._currency, currency);
  if (dist > d._distance) d._distance = dist;
  SaveGame();
}

std::int32_t GameProgress::GetDistance() { return _data()._distance; }
std::uint32_t GameProgress::GetCurrency() { return _data()._currency; }

void GameProgress::SetCurrency(std::int32_t currency) {
  _data()._currency = Adjusted(_data()._currency, currency);
  SaveGame();
}

std::map<std::string, runner::Data>& GameProgress::GetCagesData() { return _data()._cageData; }

// The table arrives by value, so a caller may pass the live one from GetCagesData: it is copied
// before the member is replaced.
void GameProgress::SaveCageData(std::map<std::string, runner::Data> cageData) {
  _data()._cageData = std::move(cageData);
  SaveGame();
}

bool GameProgress::GetCageUnlock(const runner::CageData* ID) {
  if (!ID) return false;
  auto& cages = _data()._cageData;
  // find, unlike operator[], adds no entry for an unknown cage, which the next save would write
  // out.
  auto it = cages.find(ID->name());
  return it != cages.end() && it->second._unlock;
}

bool GameProgress::SetCageUnlock(std::int32_t currency, const runner::CageData* ID) {
  if (!ID) return false;
  auto& d = _data();
  // Looked up before the balance moves, so a refusal changes nothing. With a balance of 500 and
  // `currency` -200, a purchase leaves 300.
  auto it = d._cageData.find(ID->name());
  if (it == d._cageData.end()) return false;
  d._currency = Adjusted(d._currency, currency);
  it->second._unlock = true;
  SaveGame();
  return true;
}

std::int32_t GameProgress::GetTotalCageUnlock() {
  std::int32_t n = 0;
  for (const auto& [name, d] : _data()._cageData) {
    if (d._unlock) ++n;
  }
  return n;
}

void GameProgress::SaveGame() { LocalFile::Write(FilePath(), ToJson(_data())); }

void GameProgress::ResetForTests() {
  (void)kResets;
  // With path and record both dropped, the next access resolves the path again and reloads from
  // disk.
  _filePath.clear();
  _gameData.reset();
}

}  // namespace ca::zepho
