#pragma once
// An authoring aid of the paddock scenes: lists of the old and new dinosaurs of each kind
// and the scene configurations they were placed in. Placements are authored data in this
// app, so its operations have nothing to do at run time.
#include <vector>

#include "platform/engine/object.h"

namespace ca::zepho {

class AssignDinoPosPrefab : public engine::Behaviour {
 public:
  void SetNewDataCarnivor() {}
  void SetNewDataHerbivore() {}
  void SetNewDataWater() {}
  void SetNewData(const std::vector<engine::Ref<engine::GameObject>>& /*dinos*/,
                  const std::vector<engine::Ref<engine::GameObject>>& /*oldDinos*/,
                  engine::Transform* /*sceneConfig*/) {}

  std::vector<engine::Ref<engine::GameObject>> _carnivores;
  std::vector<engine::Ref<engine::GameObject>> _oldCarnivores;
  std::vector<engine::Ref<engine::GameObject>> _herbivores;
  std::vector<engine::Ref<engine::GameObject>> _oldHerbivores;
  std::vector<engine::Ref<engine::GameObject>> _waterDinos;
  std::vector<engine::Ref<engine::GameObject>> _oldWaterDinos;
  engine::Ref<engine::Transform> _carnivoreConfig;
  engine::Ref<engine::Transform> _herbivoreConfig;
  engine::Ref<engine::Transform> _waterConfig;
};

}  // namespace ca::zepho
