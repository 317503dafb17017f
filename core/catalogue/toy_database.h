#pragma once
// The toy catalogue (the emberfall series' toys) and the toy unlock store.
//
// A toy's marker opens its game; scanning never unlocks a toy. The store is read at
// start-up and consulted by analytics; SetToyUnlocked is the write path.
//
// "ToyUnlocks.bin": one JSON object, scrambled, with a member per record named after the
// toy asset's display text (ignored on reading); records are written without "$type".
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/ordered_map.h"
#include "core/catalogue/toy.h"
#include "core/catalogue/unlock_records.h"
#include "platform/engine/object.h"

namespace ca::zepho {

class ToyDatabase : public engine::Behaviour {
 public:
  static inline const std::string FILE_NAME = "ToyUnlocks.bin";

  static inline OrderedMap<const Toy*, std::unique_ptr<UnlockedToy>> _unlockedToys;
  static inline std::vector<Toy*> _allToys;

  void Awake() override;

  // Start-up, after the dinosaur catalogue: the toys of the emberfall series, then the file.
  static void LoadUnlockedToys();
  static void LoadUnlocked();
  static bool UpdateToyUnlocked(const std::vector<std::uint64_t>& vuforiaIDs, const std::vector<std::string>& toyIDs,
                                Toy*& toyUnlock);
  // Resolves a scanned marker to a toy: only emberfall templates name toys.
  static bool TryGetToy(std::uint64_t id, const std::string& vuMarkName, QuorvaneScannable*& quorvaneScannable);
  static bool GetToyUnlocked(const Toy* unlockedToy);
  static bool GetVehicleUnlock();
  static bool GetOutpostUnlock();
  static void SetToyUnlocked(Toy* unlockedToy);
  static void Save();

  static std::filesystem::path FilePath();
  static void ResetForTests();

 private:
  static void Remember(Toy* toy);
  static inline std::filesystem::path _filePath;
  static inline Vehicle2022* _vehicle2022 = nullptr;
  static inline Outpost* _outpost = nullptr;
};

}  // namespace ca::zepho
