#pragma once
// The order of the scroll map's cages and their binding to the road's slots. The prices and
// dinosaurs come in groups from the game list; the first time a group is seen its dinosaurs
// are shuffled once (its designated last dinosaur always closing it) and the order is saved
// with the player's progress, so every later visit shows the same road.
#include <map>
#include <string>
#include <vector>

#include "games/runner/cage_data.h"
#include "platform/engine/object.h"

namespace ca::zepho {
class DinosaurVantelo;
}

namespace ca::zepho::runner {

class ScrollPath;

class CageController : public engine::Behaviour {
 public:
  // The road's end is this far beyond the slot after the last cage bound, and the end
  // decoration this far before that slot.
  static constexpr float PATH_END_OFFSET = 80.f;
  static constexpr float END_DECO_OFFSET = 30.f;

  engine::Ref<ScrollPath> _path;
  engine::Ref<engine::Transform> _endDeco;

  // Builds, saves and binds the cages; whether the first cage of the road is open (false
  // when there is no cage).
  bool Init();
  void AddData(const std::map<std::string, Data>& unlock, DinosaurVantelo* dino);

  const std::vector<CageData*>& _cageDatas() const { return _cages; }

 private:
  void SaveNewGroups(std::map<std::string, Data>& table);
  void BindSlots();

  std::vector<CageData*> _cages;
};

}  // namespace ca::zepho::runner
