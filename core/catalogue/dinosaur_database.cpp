/*
 * Loads the dinosaur series, finds dinosaurs by scanned marker and keeps the player's unlock
 * records in a JSON file. LoadDinos empties the shared lists, loads the four current series one by
 * one, then the legacy series, and reads the save last, because records are matched against the
 * loaded dinosaurs. The lists and records are static, so all instances of the component see the
 * same state. Getters answer from the records in memory, while setters change a record and write
 * the whole file at once.
 */
#include "core/catalogue/dinosaur_database.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "core/catalogue/text_order.h"
#include "core/progress/local_file.h"
#include "core/weekly/dino_of_the_week.h"
#include "core/weekly/mission_of_the_week.h"
#include "platform/content/addressables.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/prefs.h"

namespace ca::zepho {
namespace {

using SerieHandle = engine::content::AsyncOperationHandle<std::shared_ptr<Serie>>;

// Series loaded in this run, by their reference's runtime key. Their load handles stay open:
// the assets stay loaded for the whole run.
std::map<std::string, SerieHandle>& LoadedSeries() {
  static std::map<std::string, SerieHandle> loaded;
  return loaded;
}

// Null means that no load of this key has completed in this run. The pointer is borrowed from the
// stored handle.
Serie* LoadedSerie(const std::string& key) {
  auto it = LoadedSeries().find(key);
  return it == LoadedSeries().end() ? nullptr : it->second.Result().get();
}

const bool kResets = [] {
  engine::Engine::onReset().Add([] { DinosaurDatabase::ResetForTests(); });
  return true;
}();

// The order of the series decides between several matches. The cast passes over null entries and
// dinosaurs of another type.
template <typename T, typename Pred>
T* FirstIn(const Serie* serie, Pred pred) {
  if (!serie) return nullptr;
  for (DinosaurBase* d : serie->_dinosaurs2()) {
    auto* typed = dynamic_cast<T*>(d);
    if (typed && pred(typed)) return typed;
  }
  return nullptr;
}

// Looks for the size's name inside the marker name. A size without a name must be refused first,
// because searching for an empty text succeeds in every string.
bool SizeIn(const DinosaurUpdated* d, const std::string& vuMarkName) {
  std::string size = VumarkSizeName(d->_vumarkSize);
  return !size.empty() && vuMarkName.find(size) != std::string::npos;
}

}  // namespace

void DinosaurDatabase::ApplyEditorFields(const nlohmann::json& doc) {
  // A missing or non-text member gives an empty GUID, so applying a document replaces all four
  // references and keeps none from an earlier one.
  auto guid = [&doc](const char* name) {
    auto it = doc.find(name);
    return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  _emberfallRef = SerieReference(guid("_emberfallRef"));
  _dinoOrvinetRef = SerieReference(guid("_dinoOrvinetRef"));
  _vanteloRef = SerieReference(guid("_vanteloRef"));
  _wildmereRef = SerieReference(guid("_wildmereRef"));
  _legacySeriesRefs.clear();
  if (auto it = doc.find("_legacySeriesRefs"); it != doc.end() && it->is_array()) {
    for (const auto& g : *it) {
      if (g.is_string()) _legacySeriesRefs.emplace_back(g.get<std::string>());
    }
  }
}

void DinosaurDatabase::Awake() { _filePath = engine::Application::persistentDataPath() / FILE_NAME; }

// Before Awake, and after ResetForTests, the path is worked out afresh on each call and not
// stored.
std::filesystem::path DinosaurDatabase::FilePath() {
  return _filePath.empty() ? engine::Application::persistentDataPath() / FILE_NAME : _filePath;
}

// The order matters to listeners: the load callback runs and the component's coroutines are
// stopped before the text is reported.
void DinosaurDatabase::OnSerieLoadFailed(const std::string& text) {
  if (_onDinoLoadFailed) _onDinoLoadFailed();
  if (_stepFailed) _stepFailed(text);
}

engine::Routine DinosaurDatabase::LoadDinos(std::function<void()> callback,
                                            std::function<void(const std::string&)> stepFailed) {
  // The failure handler is stored and can run long after this call, so it tests the reference
  // before it touches the component.
  engine::Ref<DinosaurDatabase> self(this);
  _onDinoLoadFailed = [callback, self] {
    if (callback) callback();
    if (self) self->StopAllCoroutines();
  };
  _stepFailed = std::move(stepFailed);

  // Emptied before the first wait, so a repeated load starts over and does not append to the
  // previous lists. LoadedSeries is left alone, which lets the repeat reuse series that are
  // already in memory.
  _emberfall = _orvinet = _vantelo = _wildmere = nullptr;
  _allSeries.clear();
  _legacySeries.clear();
  _allDinos.clear();
  _allUpdatedDinos.clear();
  _unlockedDinos.clear();

  // Each load is awaited before the next begins, so dinosaurs are offered to _allDinos in a fixed
  // order: emberfall, orvinet, vantelo, wildmere, then legacy. The assigning lambdas need no
  // capture, since the series pointers are static.
  co_await LoadSerie(
      _emberfallRef, [](Serie* s) { _emberfall = s; }, false);
  co_await LoadSerie(
      _dinoOrvinetRef, [](Serie* s) { _orvinet = s; }, false);
  co_await LoadSerie(
      _vanteloRef, [](Serie* s) { _vantelo = s; }, false);
  co_await LoadSerie(
      _wildmereRef, [](Serie* s) { _wildmere = s; }, true);
  co_await LoadLegacy();

  // This list runs in the reverse of the load order, wildmere first, and a series that is null
  // adds nothing.
  for (Serie* s : {_wildmere, _vantelo, _orvinet, _emberfall}) {
    if (s) _allUpdatedDinos.insert(_allUpdatedDinos.end(), s->_dinosaurs2().begin(), s->_dinosaurs2().end());
  }
  // Has to come last: UpdateDinoUnlocked searches _allDinos and _allSeries, and a record that
  // finds no dinosaur there is dropped.
  LoadUnlocked();
}

engine::Routine DinosaurDatabase::LoadSerie(SerieReference serieRef, std::function<void(Serie*)> assign,
                                            bool timeRestricted) {
  const std::string key = serieRef.RuntimeKey();
  Serie* serie = LoadedSerie(key);
  // A series already in memory skips the request but still goes through the steps at the end,
  // because LoadDinos has emptied the lists they fill.
  if (!serie) {
    auto handle = engine::content::Addressables::LoadAssetAsync<Serie>(engine::content::ContentKey(serieRef));
    co_await handle;
    // A load that succeeds without a result counts as a failure too, so `serie` is not null
    // further down.
    if (handle.Status() != engine::content::AsyncOperationStatus::Succeeded || !handle.Result()) {
      // Reported before the release, since the message takes its text from the handle.
      OnSerieLoadFailed(fmt::format("LOAD SERIE FAIL {}", handle.OperationException()));
      handle.Release();
      co_return;
    }
    serie = handle.Result().get();
    // Storing the handle keeps the asset alive. The series pointers and _allSeries hold bare
    // pointers and own nothing.
    LoadedSeries()[key] = handle;
  }
  if (assign) assign(serie);
  _allSeries.try_emplace(key, serie);
  serie->Load(_allDinos, timeRestricted);
}

engine::Routine DinosaurDatabase::LoadLegacy() {
  // Shared with the completion handlers, which can still run after this coroutine has ended.
  auto error = std::make_shared<bool>(false);
  engine::Ref<DinosaurDatabase> self(this);
  for (const SerieReference& ref : _legacySeriesRefs) {
    const std::string key = ref.RuntimeKey();
    if (Serie* loaded = LoadedSerie(key)) {
      _legacySeries.push_back(loaded);
      _allSeries.try_emplace(key, loaded);
      continue;
    }
    try {
      auto handle = engine::content::Addressables::LoadAssetAsync<Serie>(engine::content::ContentKey(ref));
      // Legacy series arrive in the order their loads complete; the sort below fixes it.
      handle.OnCompleted([key, error, self](SerieHandle h) {
        if (h.Status() == engine::content::AsyncOperationStatus::Succeeded && h.Result()) {
          LoadedSeries()[key] = h;
          _legacySeries.push_back(h.Result().get());
          _allSeries.try_emplace(key, h.Result().get());
          return;
        }
        if (self) self->OnSerieLoadFailed("LOAD LEGACY FAIL");
        h.Release();
        *error = true;
      });
    } catch (const std::exception& e) {
      if (_onDinoLoadFailed) _onDinoLoadFailed();
      engine::Debug::LogError(e.what());
      if (_stepFailed) _stepFailed("EXCEPTION LOADING LEGACY");
      *error = true;
      break;
    }
  }
  // Waits, a frame at a time, until there is one series for each reference: with 3 references and
  // 2 arrivals it goes on waiting. A failed load never adds its series, so without the flag the
  // loop would not end.
  while (_legacySeries.size() < _legacySeriesRefs.size()) {
    if (*error) {
      OnSerieLoadFailed("LOAD LEGACY FAIL");
      co_return;
    }
    co_await engine::NextFrame();
  }
  std::stable_sort(_legacySeries.begin(), _legacySeries.end(), [](Serie* a, Serie* b) { return a->_id < b->_id; });
  // Indexed after the sort, so _allDinos takes the legacy dinosaurs in order of series id and not
  // of arrival. TryGetDino searches the legacy series in the same order.
  for (Serie* s : _legacySeries) s->Load(_allDinos, false);
}

// Empties the legacy list alone. _allSeries and the open handles stay, so a later LoadDinos finds
// these series already loaded.
void DinosaurDatabase::ResetCrash() { _legacySeries.clear(); }

// The marker name picks the toy line: the emberfall text is tried first, then the one shared by
// wildmere, vantelo and orvinet, and any other name means legacy. Current dinosaurs must match in
// both number and size, legacy ones in number alone. On a miss `dino` is null and the answer
// false.
bool DinosaurDatabase::TryGetDino(std::uint64_t id, const std::string& vuMarkName, DinosaurBase*& dino) {
  dino = nullptr;
  auto containsAndSize = [&](const DinosaurUpdated* d) { return d->ContainsMarker(id) && SizeIn(d, vuMarkName); };
  if (vuMarkName.find(DB_EMBERFALL) != std::string::npos) {
    dino = FirstIn<DinosaurEmberfall>(_emberfall, containsAndSize);
  } else if (vuMarkName.find(DB_ORVINET_VANTELO) != std::string::npos) {
    // The three lines share one marker text, so this order settles a number and size that occur in
    // more than one of them.
    dino = FirstIn<DinosaurWildmere>(_wildmere, containsAndSize);
    // Marker 54 is shared: a vantelo dinosaur carrying the reserved number 999 answers for it.
    if (!dino)
      dino = FirstIn<DinosaurVantelo>(_vantelo, [&](const DinosaurVantelo* d) {
        // For id 54 a dinosaur listing 999 is accepted at its place in the series, so one that
        // lists 54 itself wins only if it stands earlier. The size must match in both cases.
        return SizeIn(d, vuMarkName) && (d->ContainsMarker(id) || (id == 54 && d->ContainsMarker(DUPLICATE)));
      });
    if (!dino) dino = FirstIn<DinosaurOrvinet>(_orvinet, containsAndSize);
  } else {
    for (Serie* s : _legacySeries) {
      dino = FirstIn<DinosaurBase>(s, [id](const DinosaurBase* d) { return d->ContainsMarker(id); });
      if (dino) break;
    }
  }
  return dino != nullptr;
}

// Having no record is the normal state of a dinosaur nobody has touched; the getters then answer
// false or None.
UnlockedDino* DinosaurDatabase::GetRecord(const DinosaurBase* dino) {
  auto* r = Lookup(_unlockedDinos, dino);
  return r ? r->get() : nullptr;
}

// `dino` must not be null; the setters check that before they call. A new record is not saved
// here, so the caller has to write the file.
UnlockedDino& DinosaurDatabase::RecordOrCreate(DinosaurBase* dino) {
  if (UnlockedDino* r = GetRecord(dino)) return *r;
  auto made = dino->GetUnlockType().Create(dino->_vuforiaIDs, dino->_toyIDs);
  // For a moment `record` and `made` own the same object, and the release below ends that. If the
  // cast fails, `made` keeps its object and destroys it, and a plain UnlockedDino takes its place.
  std::unique_ptr<UnlockedDino> record(dynamic_cast<UnlockedDino*>(made.get()));
  if (record)
    made.release();
  else
    record = std::make_unique<UnlockedDino>(dino->_vuforiaIDs, dino->_toyIDs);
  // Taken before the move. Moving the unique_ptr does not move the record, so the reference
  // returned stays good while the map holds it.
  UnlockedDino* out = record.get();
  _unlockedDinos.try_emplace(dino, std::move(record));
  return *out;
}

bool DinosaurDatabase::GetUnlocked(const DinosaurBase* dino) {
  const UnlockedDino* r = GetRecord(dino);
  return r && r->_unlocked;
}

// The dinosaur of the week is open without a record, and so is the mission's dinosaur if the
// caller asks for that. Neither is written to the file, so the access ends when the week's choice
// changes.
bool DinosaurDatabase::GetCurrentlyUnlocked(const DinosaurBase* dino, bool overrideDinoUnlock) {
  if (!dino) return false;
  if (DinoOfTheWeek::Current() == dino) return true;
  if (overrideDinoUnlock && MissionOfTheWeek::IsOrvinetDino(dino)) return true;
  return GetUnlocked(dino);
}

void DinosaurDatabase::SetUnlocked(DinosaurBase* dino) {
  if (!dino) return;
  RecordOrCreate(dino)._unlocked = true;
  SaveFile();
}

void DinosaurDatabase::SetLocked(DinosaurBase* dino) {
  if (!dino) return;
  // Without a record there is nothing to lock: a new record would be locked anyway.
  if (UnlockedDino* r = GetRecord(dino)) r->_unlocked = false;
  SaveFile();
}

bool DinosaurDatabase::GetWishlisted(const DinosaurUpdated* dino) {
  auto* r = dynamic_cast<const UnlockedUpdatedDino*>(GetRecord(dino));
  return r && r->_wishlisted;
}

void DinosaurDatabase::SetWishlisted(DinosaurUpdated* dino, bool wishlisted) {
  if (!dino) return;
  // Wishing for a dinosaur without a record creates one that is still locked. If the record's
  // class has no wishlist, the value is dropped.
  if (auto* r = dynamic_cast<UnlockedUpdatedDino*>(&RecordOrCreate(dino))) r->_wishlisted = wishlisted;
  SaveFile();
}

std::vector<DinosaurUpdated*> DinosaurDatabase::GetAllWishlisted() {
  std::vector<DinosaurUpdated*> out;
  for (const auto& [dino, record] : _unlockedDinos) {
    auto* r = dynamic_cast<const UnlockedUpdatedDino*>(record.get());
    auto* d = dynamic_cast<DinosaurUpdated*>(const_cast<DinosaurBase*>(dino));
    if (r && d && r->_wishlisted) out.push_back(d);
  }
  auto serieName = [](const DinosaurUpdated* d) {
    Serie* s = d->_serie();
    return s ? s->name() : std::string();
  };
  // Series and paddock names ascend but _masterRefName descends, so within one paddock "B" comes
  // before "A". Equal entries keep the order of the map.
  std::stable_sort(out.begin(), out.end(), [&](const DinosaurUpdated* a, const DinosaurUpdated* b) {
    if (int c = InvariantCompare(serieName(a), serieName(b))) return c < 0;
    if (int c = InvariantCompare(a->PaddockName(), b->PaddockName())) return c < 0;
    return InvariantCompare(a->_masterRefName, b->_masterRefName) > 0;
  });
  return out;
}

bool DinosaurDatabase::GetCageBroken(const legacy::DinosaurCageBreak* dino) {
  auto* r = dynamic_cast<const UnlockedCageBreakDino*>(GetRecord(dino));
  return r && r->_isCageBroken;
}

void DinosaurDatabase::SetCageBroken(legacy::DinosaurCageBreak* dino, bool broken) {
  if (!dino) return;
  if (auto* r = dynamic_cast<UnlockedCageBreakDino*>(&RecordOrCreate(dino))) r->_isCageBroken = broken;
  SaveFile();
}

// None stands for three cases: no record, a record of another class, and a record without a
// trophy.
UnlockedOrvinetDino::Trophy DinosaurDatabase::GetOrvinetTrophy(const DinosaurOrvinet* dino) {
  auto* r = dynamic_cast<const UnlockedOrvinetDino*>(GetRecord(dino));
  return r ? r->_trophy : UnlockedOrvinetDino::Trophy::None;
}

UnlockedOrvinetDino::NurturingBadge DinosaurDatabase::GetNurturingBadge(const DinosaurOrvinet* dino) {
  auto* r = dynamic_cast<const UnlockedOrvinetDino*>(GetRecord(dino));
  return r ? r->_badge : UnlockedOrvinetDino::NurturingBadge::None;
}

void DinosaurDatabase::SetOrvinetTrophy(DinosaurOrvinet* dino, UnlockedOrvinetDino::Trophy trophy) {
  if (!dino) return;
  if (auto* r = dynamic_cast<UnlockedOrvinetDino*>(&RecordOrCreate(dino))) r->_trophy = trophy;
  SaveFile();
}

void DinosaurDatabase::SetNurturingBadge(DinosaurOrvinet* dino, UnlockedOrvinetDino::NurturingBadge badge) {
  if (!dino) return;
  if (auto* r = dynamic_cast<UnlockedOrvinetDino*>(&RecordOrCreate(dino))) r->_badge = badge;
  SaveFile();
}

// Replaces the file with the records in memory, so changes belong after LoadDinos has read the old
// ones. The display text is just a label: loading ignores it and matches by the marker ids and
// product codes inside the record, so a renamed dinosaur keeps its progress.
void DinosaurDatabase::SaveFile() {
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  for (const auto& [dino, record] : _unlockedDinos) {
    AddRecordMember(doc, dino->DisplayText(), RecordToJson(*record, UnlockedDino::Class(), true));
  }
  LocalFile::Write(FilePath(), doc);
}

// Leaves a file with an empty object, so the next start finds a save and does not take itself for
// a new installation.
void DinosaurDatabase::ResetSave() {
  _unlockedDinos.clear();
  SaveFile();
}

void DinosaurDatabase::LockAllDinos() { ResetSave(); }

void DinosaurDatabase::UnlockAllDinos() {
  for (const auto& [id, dino] : _allDinos) SetUnlocked(dino);
}

// Tries the index first and the full series second. Without a match the result is false and
// `dinoUnlock` is null.
bool DinosaurDatabase::UpdateDinoUnlocked(const std::vector<std::uint64_t>& vuforiaIDs,
                                          const std::vector<std::string>& toyIDs, DinosaurBase*& dinoUnlock) {
  dinoUnlock = nullptr;
  for (const auto& [id, dino] : _allDinos) {
    if (UnlockedToy::Matches(dino->_vuforiaIDs, dino->_toyIDs, vuforiaIDs, toyIDs)) {
      dinoUnlock = dino;
      return true;
    }
  }
  // The index keeps one dinosaur per short id; a dinosaur of another line that shares it
  // is found in its own series, so its record is not dropped on reload.
  for (const auto& [key, serie] : _allSeries) {
    if (!serie) continue;
    for (DinosaurBase* dino : serie->_dinosaurs2()) {
      if (dino && UnlockedToy::Matches(dino->_vuforiaIDs, dino->_toyIDs, vuforiaIDs, toyIDs)) {
        dinoUnlock = dino;
        return true;
      }
    }
  }
  return false;
}

void DinosaurDatabase::LoadUnlocked() {
  std::error_code ec;
  // A missing file leaves `ec` clear, while a failed check sets it. In the second case the legacy
  // pass is not marked as done, because a save may exist after all.
  if (!std::filesystem::exists(FilePath(), ec)) {
    if (ec) return;
    // The one-time legacy pass carries the older lines over for installations that already
    // kept unlocks. A new installation has none to carry: it is marked done now, or its
    // first unlock file would grant every legacy dinosaur at the next start.
    if (!engine::PlayerPrefs::HasKey(ALL_UNLOCK)) engine::PlayerPrefs::SetString(ALL_UNLOCK, ALL_UNLOCK);
    return;
  }
  _unlockedDinos.clear();

  // Every record is read before any is kept, so a file rejected half-way leaves nothing behind.
  std::vector<std::unique_ptr<UnlockedDino>> records;
  LocalFile::Read(FilePath(), [&records](const nlohmann::json& doc) {
    // A JSON null is taken as an empty save.
    if (doc.is_null()) return;
    if (!doc.is_object()) throw std::invalid_argument("the unlock file is not a JSON object");
    for (const auto& [member, value] : doc.items()) {
      auto record = RecordFromJson(value, UnlockedDino::Class());
      // The cast relies on RecordFromJson returning the class passed to it or one derived from it.
      records.emplace_back(static_cast<UnlockedDino*>(record.release()));
    }
  });
  for (auto& record : records) {
    DinosaurBase* dino = nullptr;
    // A record without a dinosaur is passed over, and the next save leaves it out of the file.
    if (!UpdateDinoUnlocked(record->_vuforiaIDs, record->_toyIDs, dino)) continue;
    // Legacy dinosaurs count as unlocked for everybody; their records are not kept.
    if (dynamic_cast<legacy::DinosaurLegacy*>(dino)) continue;
    if (!_unlockedDinos.try_emplace(dino, std::move(record)).second) {
      engine::Debug::LogWarning("The unlock file holds a second record for " + dino->DisplayText() +
                                "; the first one is kept");
    }
  }

  if (engine::PlayerPrefs::HasKey(ALL_UNLOCK)) return;
  for (Serie* s : _legacySeries) {
    for (DinosaurBase* d : s->_dinosaurs2()) SetUnlocked(d);
  }
  // Written after the loop, so a pass that was cut short runs again at the next start. Repeating
  // it changes nothing, since it just sets the same flags.
  engine::PlayerPrefs::SetString(ALL_UNLOCK, ALL_UNLOCK);
}

// Also runs on each engine reset, through kResets.
void DinosaurDatabase::ResetForTests() {
  (void)kResets;
  _filePath.clear();
  _emberfall = _orvinet = _vantelo = _wildmere = nullptr;
  _allSeries.clear();
  _legacySeries.clear();
  _allDinos.clear();
  _allUpdatedDinos.clear();
  _unlockedDinos.clear();
  // Comes after the lists, whose bare pointers refer to the assets these handles hold.
  LoadedSeries().clear();
}

}  // namespace ca::zepho
