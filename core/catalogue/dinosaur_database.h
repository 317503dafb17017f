#pragma once
// The catalogue of dinosaurs and the store of what the user has unlocked.
//
// At start-up it loads the series of the four current toy lines and of the legacy line
// through the content system, indexes every dinosaur by its marker id and reads the unlock
// file; afterwards it resolves scanned markers, answers unlock, wishlist, trophy and badge
// questions, and rewrites the whole unlock file after every change.
//
// It is a component of the start-up scene (which holds the series references), but every
// table is static: the tables outlive that scene, are filled once per run, and are emptied
// when the engine is reset. The tables hold the content assets, which live for the run.
//
// "DinoUnlocks.bin": one JSON object, scrambled; a member per record, named after the
// dinosaur asset's display text (ignored on reading), whose value is the record with
// "$type" for every class other than UnlockedDino.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/catalogue/dinosaur.h"
#include "core/catalogue/legacy_content.h"
#include "core/catalogue/ordered_map.h"
#include "core/catalogue/serie.h"
#include "core/catalogue/unlock_records.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace ca::zepho {

class DinosaurDatabase : public engine::Behaviour {
 public:
  // A reserved marker number: see TryGetDino.
  static constexpr std::uint64_t DUPLICATE = 999;
  // The preference key (and value) of the one-time legacy unlock.
  static inline const std::string ALL_UNLOCK = "AllUnlock";
  static inline std::string DB_EMBERFALL = "Vobo3";
  static inline std::string DB_ORVINET_VANTELO = "Vobo22";
  static inline const std::string FILE_NAME = "DinoUnlocks.bin";
  static inline std::filesystem::path _filePath;

  // The tables, re-created by every LoadDinos.
  static inline Serie* _emberfall = nullptr;
  static inline Serie* _orvinet = nullptr;
  static inline Serie* _vantelo = nullptr;
  static inline Serie* _wildmere = nullptr;
  static inline OrderedMap<std::string, Serie*> _allSeries;
  static inline std::vector<Serie*> _legacySeries;
  static inline DinosaurIndex _allDinos;
  static inline std::vector<DinosaurBase*> _allUpdatedDinos;
  static inline OrderedMap<const DinosaurBase*, std::unique_ptr<UnlockedDino>> _unlockedDinos;

  // Set in the start-up scene.
  SerieReference _emberfallRef;
  SerieReference _dinoOrvinetRef;
  SerieReference _vanteloRef;
  SerieReference _wildmereRef;
  std::vector<SerieReference> _legacySeriesRefs;
  // Reads the references from their authored form: {"_emberfallRef": "<guid>", ...,
  // "_legacySeriesRefs": ["<guid>", ...]}.
  void ApplyEditorFields(const nlohmann::json& doc);

  void Awake() override;

  // Start-up: loads every series, then the unlock file. `callback` runs when a series
  // fails to load; `stepFailed` receives the failure texts of the start-up step.
  engine::Routine LoadDinos(std::function<void()> callback, std::function<void(const std::string&)> stepFailed = {});
  engine::Routine LoadSerie(SerieReference serieRef, std::function<void(Serie*)> assign, bool timeRestricted);
  engine::Routine LoadLegacy();
  static void LoadUnlocked();
  static void ResetCrash();

  // Resolves a scanned marker: its number and the template name the tracking reported.
  static bool TryGetDino(std::uint64_t id, const std::string& vuMarkName, DinosaurBase*& dino);
  static bool GetUnlocked(const DinosaurBase* dino);
  // Unlocked, or the dinosaur of the week, or (with the override) in the mission of the week.
  static bool GetCurrentlyUnlocked(const DinosaurBase* dino, bool overrideDinoUnlock);
  static void SetUnlocked(DinosaurBase* dino);
  static void SetLocked(DinosaurBase* dino);
  static bool GetWishlisted(const DinosaurUpdated* dino);
  static void SetWishlisted(DinosaurUpdated* dino, bool wishlisted);
  static std::vector<DinosaurUpdated*> GetAllWishlisted();
  static bool GetCageBroken(const legacy::DinosaurCageBreak* dino);
  static void SetCageBroken(legacy::DinosaurCageBreak* dino, bool broken);
  static UnlockedOrvinetDino::Trophy GetOrvinetTrophy(const DinosaurOrvinet* dino);
  static UnlockedOrvinetDino::NurturingBadge GetNurturingBadge(const DinosaurOrvinet* dino);
  static void SetOrvinetTrophy(DinosaurOrvinet* dino, UnlockedOrvinetDino::Trophy trophy);
  static void SetNurturingBadge(DinosaurOrvinet* dino, UnlockedOrvinetDino::NurturingBadge badge);
  static void SaveFile();
  static void ResetSave();
  static void LockAllDinos();
  static void UnlockAllDinos();
  // The first dinosaur of the index sharing a marker number and a product code, else the
  // first of the loaded series (the index holds one dinosaur per short id).
  static bool UpdateDinoUnlocked(const std::vector<std::uint64_t>& vuforiaIDs, const std::vector<std::string>& toyIDs,
                                 DinosaurBase*& dinoUnlock);

  // The unlock file's path (the persistent data folder's, until the component sets it).
  static std::filesystem::path FilePath();
  // The record of a dinosaur, or none.
  static UnlockedDino* GetRecord(const DinosaurBase* dino);
  // Empty tables and no path (a new run in tests).
  static void ResetForTests();

 private:
  static UnlockedDino& RecordOrCreate(DinosaurBase* dino);
  void OnSerieLoadFailed(const std::string& text);

  std::function<void()> _onDinoLoadFailed;
  std::function<void(const std::string&)> _stepFailed;
};

}  // namespace ca::zepho
