#pragma once
// A series: one toy line or wave, with its dinosaurs, its toys and its dinosaur card window.
//
// The authored list of dinosaurs is turned at start-up into the runtime list the app walks
// (`_dinosaurs2`): sorted, and for the time-restricted line limited to what the backend's
// schedule has released. Load also indexes the runtime list by marker id; the first
// dinosaur with a given id wins, across every series loaded before.
#include <cstdint>
#include <string>
#include <vector>

#include "core/catalogue/asset_link.h"
#include "core/catalogue/content_references.h"
#include "core/catalogue/filters.h"
#include "core/catalogue/ordered_map.h"
#include "framework/kit/asset_references.h"
#include "framework/ui/window_reference.h"

namespace ca::zepho {

class DinosaurBase;
class Toy;

// The catalogue's index of dinosaurs by marker id, in the order they were added.
using DinosaurIndex = OrderedMap<std::string, DinosaurBase*>;

class Serie : public DinoFilter {
 public:
  void FromJson(const nlohmann::json& doc) override;

  // Builds `_dinosaurs2` and adds its dinosaurs to `dinosDictionnary` under their marker ids.
  void Load(DinosaurIndex& dinosDictionnary, bool timeRestricted);
  // How many entries of the runtime list are stored as unlocked (weekly features aside).
  std::int32_t GetUnlockedDinoCount() const;

  const std::vector<DinosaurBase*>& _dinosaurs2() const { return _runtimeDinosaurs; }
  // The authored toys, in order.
  std::vector<Toy*> _toys2() const;
  // The authored dinosaurs, in order (entries that name nothing are left out).
  std::vector<DinosaurBase*> EditorDinosaurs() const;

  std::int32_t _id = 0;
  AssetReferenceAtlasedSprite _sprite;
  // The series' dinosaur card window.
  ui::WindowReference _dinoWindowRef;

 private:
  std::vector<DinosaurBase*> LoadTimeRestricted() const;
  std::vector<DinosaurBase*> LoadSorted() const;

  std::vector<AssetLink<Toy>> _toys;
  std::vector<AssetLink<DinosaurBase>> _dinosaurs;
  std::vector<DinosaurBase*> _runtimeDinosaurs;
};

class SerieReference : public ScriptableObjectReference<Serie> {
 public:
  using ScriptableObjectReference<Serie>::ScriptableObjectReference;
};

}  // namespace ca::zepho
