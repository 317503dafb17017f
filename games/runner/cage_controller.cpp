/*
 * Turns the game list's groups into one ordered road of cages. Init loads the saved table, lets
 * SaveNewGroups add records for new groups, collects the cages that have a record, sorts them by
 * saved index and passes them to BindSlots. The order of these steps matters: AddData drops a cage
 * without a record, so new groups must enter the table first. Each record is copied into its cage
 * asset, which is where the sort and Init's result read it.
 */
#include "games/runner/cage_controller.h"

#include <algorithm>

#include "core/catalogue/dinosaur.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/progress/game_progress.h"
#include "core/weekly/game_list_settings.h"
#include "framework/kit/collection_extensions.h"
#include "games/runner/cage.h"
#include "games/runner/scroll_path.h"

namespace ca::zepho::runner {

namespace {

DinosaurVantelo* FindDino(const std::string& id) {
  DinosaurBase* const* dino = Lookup(DinosaurDatabase::_allDinos, id);
  return dino ? dynamic_cast<DinosaurVantelo*>(*dino) : nullptr;
}

bool InCatalogue(const std::string& id) { return Lookup(DinosaurDatabase::_allDinos, id) != nullptr; }

CageData* CageOf(const std::string& id) {
  DinosaurVantelo* dino = FindDino(id);
  return dino ? dino->_cageData.get() : nullptr;
}

}  // namespace

void CageController::AddData(const std::map<std::string, Data>& unlock, DinosaurVantelo* dino) {
  CageData* cage = dino ? dino->_cageData.get() : nullptr;
  if (!cage) return;
  auto it = unlock.find(cage->name());
  if (it == unlock.end()) return;
  cage->_info = it->second;
  _cages.push_back(cage);
}

void CageController::SaveNewGroups(std::map<std::string, Data>& table) {
  // Road index of the current group's first cage: a new group of 3 cages at 0 takes 0 to 2, and
  // the next group starts at 3.
  std::int32_t base = 0;
  for (const ScrollMapData& group : GameListSettings::GetPrice()) {
    if (group._vumarkID.empty() || !InCatalogue(group._vumarkID.front())) continue;
    // The first cage stands for its whole group: once it has a record, the group is not shuffled
    // again.
    if (CageData* first = CageOf(group._vumarkID.front()); first && table.count(first->name())) {
      base += static_cast<std::int32_t>(group._cost.size());
      continue;
    }
    std::vector<CageData*> order;
    for (const std::string& id : group._vumarkID)
      if (CageData* cage = CageOf(id)) order.push_back(cage);
    CollectionExtensions::Shuffle(order);
    if (!group._lastDino.empty())
      if (CageData* last = CageOf(group._lastDino)) order.push_back(last);
    // An existing record is left as it is by try_emplace, so it keeps its index and unlock state.
    for (size_t k = 0; k < order.size(); ++k)
      table.try_emplace(order[k]->name(), Data(base + static_cast<std::int32_t>(k)));
    GameProgress::SaveCageData(table);
    base += static_cast<std::int32_t>(order.size());
  }
}

void CageController::BindSlots() {
  std::vector<Cage*> slots = GetComponentsInChildren<Cage>(true);
  // Counts on across groups, so slots and sorted cages pair up one to one while the prices come
  // group by group.
  size_t i = 0;
  for (const ScrollMapData& group : GameListSettings::GetPrice()) {
    for (std::int32_t cost : group._cost) {
      if (i >= slots.size() || i >= _cages.size()) continue;
      slots[i]->Init(_cages[i], cost);
      ++i;
      // The slot after the last cage bound ends the road; with no slot left the road keeps
      // the end it has.
      if (i >= slots.size()) continue;
      // Redone after each binding, so the last cage bound decides: with the next slot at z 200,
      // the road ends at 280 and the decoration stands at 170.
      float z = slots[i]->transform()->position().z;
      if (auto* path = _path.get(); path && path->_waypoints.size() > 1) {
        path->_waypoints[1].z = z + PATH_END_OFFSET;
        path->InvalidateDistanceCache();
      }
      if (auto* deco = _endDeco.get()) {
        engine::Vector3 p = deco->position();
        deco->SetPosition({p.x, p.y, z - END_DECO_OFFSET});
      }
    }
  }
}

bool CageController::Init() {
  std::map<std::string, Data> table = GameProgress::GetCagesData();
  SaveNewGroups(table);
  _cages.clear();
  for (const ScrollMapData& group : GameListSettings::GetPrice()) {
    for (const std::string& id : group._vumarkID)
      if (InCatalogue(id)) AddData(table, FindDino(id));
    if (!group._lastDino.empty() && InCatalogue(group._lastDino)) AddData(table, FindDino(group._lastDino));
  }
  std::stable_sort(_cages.begin(), _cages.end(),
                   [](const CageData* a, const CageData* b) { return a->_info._index < b->_info._index; });
  BindSlots();
  return !_cages.empty() && _cages.front()->_info._unlock;
}

}  // namespace ca::zepho::runner
