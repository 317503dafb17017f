/*
 * Turns a series' authored links into the dinosaur list the app works with. FromJson stores the
 * links, EditorDinosaurs resolves them to pointers, and Load orders those through
 * LoadTimeRestricted or LoadSorted into _runtimeDinosaurs, then indexes that list by marker id.
 * GetUnlockedDinoCount walks the same list, so it gives 0 until Load has run. The lists hold plain
 * pointers and do not delete what they point to.
 */
#include "core/catalogue/serie.h"

#include <algorithm>

#include "core/available_dino_settings.h"
#include "core/catalogue/asset_fields.h"
#include "core/catalogue/dinosaur.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/catalogue/text_order.h"
#include "core/catalogue/toy.h"

namespace ca::zepho {

void Serie::FromJson(const nlohmann::json& doc) {
  fields::Read(doc, "_id", _id);
  fields::ReadSprite(doc, "_sprite", _sprite);
  fields::ReadWindow(doc, "_dinoWindowRef", _dinoWindowRef);
  fields::ReadLinks(doc, "_toys", _toys);
  fields::ReadLinks(doc, "_dinosaurs", _dinosaurs);
}

std::vector<Toy*> Serie::_toys2() const {
  std::vector<Toy*> out;
  for (const auto& t : _toys) {
    // A link that resolves to nothing is skipped, so positions here can differ from those in
    // _toys.
    if (Toy* toy = t.get()) out.push_back(toy);
  }
  return out;
}

std::vector<DinosaurBase*> Serie::EditorDinosaurs() const {
  std::vector<DinosaurBase*> out;
  for (const auto& d : _dinosaurs) {
    if (DinosaurBase* dino = d.get()) out.push_back(dino);
  }
  return out;
}

// Released groups in schedule order, each sorted by name; then everything by paddock.
std::vector<DinosaurBase*> Serie::LoadTimeRestricted() const {
  std::vector<DinosaurBase*> editor = EditorDinosaurs();
  std::vector<DinosaurBase*> result;
  for (const auto& group : AvailableDinoSettings::_availableVuforiaIDs) {
    std::vector<DinosaurBase*> picked;
    for (DinosaurBase* d : editor) {
      // picked starts empty for each group, so this drops repeats within one group only.
      if (std::find(picked.begin(), picked.end(), d) != picked.end()) continue;
      // LoadSorted makes no such prefab check.
      if (!d->_prefabRef.RuntimeKeyIsValid()) continue;
      if (std::find(group.begin(), group.end(), d->GetVuforiaID()) == group.end()) continue;
      picked.push_back(d);
    }
    std::stable_sort(picked.begin(), picked.end(), [](DinosaurBase* a, DinosaurBase* b) {
      return InvariantCompare(a->_masterRefName, b->_masterRefName) < 0;
    });
    result.insert(result.end(), picked.begin(), picked.end());
  }
  // The sort must be stable to keep group order inside a paddock: with Zed in the first group and
  // Ann in the second, both in one paddock, Zed stays ahead. LoadSorted would put Ann first.
  std::stable_sort(result.begin(), result.end(), [](DinosaurBase* a, DinosaurBase* b) {
    return InvariantCompare(a->PaddockName(), b->PaddockName()) < 0;
  });
  return result;
}

// One ordering with three keys: paddock name first, then name, then the released group.
std::vector<DinosaurBase*> Serie::LoadSorted() const {
  struct Keyed {
    DinosaurBase* dino;
    std::string paddock;
    int group;
  };
  std::vector<Keyed> keyed;
  for (DinosaurBase* d : EditorDinosaurs()) {
    keyed.push_back({d, d->PaddockName(), AvailableDinoSettings::GetIndex(d->GetVuforiaID())});
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    // Zero means equal names and falls through to the next key.
    if (int c = InvariantCompare(a.paddock, b.paddock)) return c < 0;
    if (int c = InvariantCompare(a.dino->_masterRefName, b.dino->_masterRefName)) return c < 0;
    return a.group < b.group;
  });
  std::vector<DinosaurBase*> out;
  for (auto& k : keyed) out.push_back(k.dino);
  return out;
}

void Serie::Load(DinosaurIndex& dinosDictionnary, bool timeRestricted) {
  _runtimeDinosaurs.clear();
  _runtimeDinosaurs = timeRestricted ? LoadTimeRestricted() : LoadSorted();
  // A dinosaur whose id is already taken stays in the runtime list, while the index keeps the
  // earlier one.
  for (DinosaurBase* d : _runtimeDinosaurs) dinosDictionnary.try_emplace(d->GetVuforiaID(), d);
}

std::int32_t Serie::GetUnlockedDinoCount() const {
  std::int32_t count = 0;
  for (DinosaurBase* d : _runtimeDinosaurs) {
    if (DinosaurDatabase::GetUnlocked(d)) ++count;
  }
  return count;
}

}  // namespace ca::zepho
