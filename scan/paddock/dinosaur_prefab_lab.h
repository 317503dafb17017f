#pragma once
// Models that can be shown in the AR lab (the organs of the x-ray view and the heat centres
// of the thermal view), and those of the vehicle line, whose harness and gear can be taken
// off.
#include <string>
#include <utility>
#include <vector>

#include "platform/content/addressables.h"
#include "scan/paddock/dinosaur_prefab.h"

namespace ca::zepho {

class DinosaurPrefabLab : public DinosaurPrefabUpdated {
 public:
  struct Organ {
    engine::content::PrefabAsset _prefab;
    engine::Ref<engine::Transform> _holder;  // the bone or point the organ hangs from
  };

  // Makes every organ under its holder, in list order, at the holder's origin with no
  // rotation and unit scale; gives the new objects in the same order. An organ without a
  // template is left out (logged).
  std::vector<engine::GameObject*> InstantiateAndReturnOrgans();

  const std::vector<Organ>& _Organs() const { return _organs; }

  // Authoring data the app does not read.
  std::vector<std::pair<std::string, std::vector<engine::Ref<engine::GameObject>>>> paRA;
  engine::Ref<engine::Transform> _thermalVisionHeatCenter1;
  // May be unset.
  engine::Ref<engine::Transform> _thermalVisionHeatCenter2;
  std::vector<Organ> _organs;
};

class DinosaurPrefabOrvinet : public DinosaurPrefabLab {
 public:
  // Hides the harness and gear, in order (unset entries skipped).
  void RemoveGear();
  float _RangeHead() const { return rangeHead; }

  // The follow-zoom width the vehicle game's end camera uses on the head.
  float rangeHead = 0.6f;
  std::vector<engine::Ref<engine::GameObject>> _gearToRemove;
};

}  // namespace ca::zepho
