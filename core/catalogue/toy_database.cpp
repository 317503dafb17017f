/*
 * Keeps the toys' unlock records in static memory, backed by one file. LoadUnlockedToys takes the
 * toy list from the emberfall series and then ties each stored record to a toy by marker numbers
 * and product codes, so that series must be set beforehand. SetToyUnlocked changes a record and
 * saves at once. TryGetToy works apart from the store and resolves a scanned marker straight from
 * the series.
 */
#include "core/catalogue/toy_database.h"

#include "core/catalogue/dinosaur_database.h"
#include "core/progress/local_file.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace ca::zepho {
namespace {
// Initialising this constant registers the reset hook, so an engine reset also clears the static
// state here.
const bool kResets = [] {
  engine::Engine::onReset().Add([] { ToyDatabase::ResetForTests(); });
  return true;
}();
}  // namespace

void ToyDatabase::Awake() { _filePath = engine::Application::persistentDataPath() / FILE_NAME; }

std::filesystem::path ToyDatabase::FilePath() {
  // Before Awake has run, or after a reset, the same path is worked out on the spot.
  return _filePath.empty() ? engine::Application::persistentDataPath() / FILE_NAME : _filePath;
}

void ToyDatabase::LoadUnlockedToys() {
  _allToys.clear();
  // The list must be filled before LoadUnlocked, which searches it; without the series it stays
  // empty and no record finds a toy.
  if (Serie* emberfall = DinosaurDatabase::_emberfall) _allToys = emberfall->_toys2();
  LoadUnlocked();
}

void ToyDatabase::Remember(Toy* toy) {
  if (auto* v = dynamic_cast<Vehicle2022*>(toy)) _vehicle2022 = v;
  if (auto* o = dynamic_cast<Outpost*>(toy)) _outpost = o;
}

void ToyDatabase::LoadUnlocked() {
  _unlockedToys.clear();
  std::error_code ec;
  if (!std::filesystem::exists(FilePath(), ec)) return;

  std::vector<std::unique_ptr<UnlockedToy>> records;
  LocalFile::Read(FilePath(), [&records](const nlohmann::json& doc) {
    // A null document counts as an empty store, while other non-objects are refused.
    if (doc.is_null()) return;
    if (!doc.is_object()) throw std::invalid_argument("the toy unlock file is not a JSON object");
    for (const auto& [member, value] : doc.items()) records.push_back(RecordFromJson(value, UnlockedToy::Class()));
  });
  for (auto& record : records) {
    Toy* toy = nullptr;
    // A record that fits no known toy does not enter _unlockedToys, and Save writes only what is
    // in there.
    if (!UpdateToyUnlocked(record->_vuforiaIDs, record->_toyIDs, toy)) continue;
    Remember(toy);
    if (!_unlockedToys.try_emplace(toy, std::move(record)).second) {
      engine::Debug::LogWarning("The toy unlock file holds a second record for " + toy->DisplayText() +
                                "; the first one is kept");
    }
  }
}

bool ToyDatabase::UpdateToyUnlocked(const std::vector<std::uint64_t>& vuforiaIDs,
                                    const std::vector<std::string>& toyIDs, Toy*& toyUnlock) {
  toyUnlock = nullptr;
  // When several toys match, the first in _allToys wins.
  for (Toy* toy : _allToys) {
    if (UnlockedToy::Matches(toy->_vuforiaIDs, toy->_toyIDs, vuforiaIDs, toyIDs)) {
      toyUnlock = toy;
      return true;
    }
  }
  return false;
}

bool ToyDatabase::TryGetToy(std::uint64_t id, const std::string& vuMarkName, QuorvaneScannable*& quorvaneScannable) {
  quorvaneScannable = nullptr;
  if (vuMarkName.find(DinosaurDatabase::DB_EMBERFALL) == std::string::npos) return false;
  Serie* emberfall = DinosaurDatabase::_emberfall;
  if (!emberfall) return false;
  for (Toy* toy : emberfall->_toys2()) {
    std::string size = VumarkSizeName(toy->_vumarkSize);
    // The template name must also contain the size name, which tells apart toys that share a
    // number but differ in size. The empty check is needed because find reports an empty text as
    // present in every name.
    if (toy->ContainsMarker(id) && !size.empty() && vuMarkName.find(size) != std::string::npos) {
      quorvaneScannable = toy;
      return true;
    }
  }
  return false;
}

bool ToyDatabase::GetToyUnlocked(const Toy* unlockedToy) {
  auto* r = Lookup(_unlockedToys, unlockedToy);
  // A toy without a record counts as locked.
  return r && (*r)->_unlocked;
}

// The pointer is set by Remember, when a matching record is loaded or the toy is unlocked; until
// then the answer is false.
bool ToyDatabase::GetVehicleUnlock() { return _vehicle2022 && GetToyUnlocked(_vehicle2022); }
bool ToyDatabase::GetOutpostUnlock() { return _outpost && GetToyUnlocked(_outpost); }

void ToyDatabase::SetToyUnlocked(Toy* unlockedToy) {
  if (!unlockedToy) return;
  auto* r = Lookup(_unlockedToys, unlockedToy);
  if (!r) {
    _unlockedToys.try_emplace(unlockedToy,
                              unlockedToy->GetUnlockType().Create(unlockedToy->_vuforiaIDs, unlockedToy->_toyIDs));
    // Looks the record up again, since r was null and must now point to the new entry.
    r = Lookup(_unlockedToys, unlockedToy);
  }
  (*r)->_unlocked = true;
  Remember(unlockedToy);
  Save();
}

// Rewrites the whole file from memory rather than adding to it.
void ToyDatabase::Save() {
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  for (const auto& [toy, record] : _unlockedToys) {
    AddRecordMember(doc, toy->DisplayText(), RecordToJson(*record, UnlockedToy::Class(), false));
  }
  LocalFile::Write(FilePath(), doc);
}

void ToyDatabase::ResetForTests() {
  (void)kResets;
  _filePath.clear();
  _unlockedToys.clear();
  _allToys.clear();
  _vehicle2022 = nullptr;
  _outpost = nullptr;
}

}  // namespace ca::zepho
