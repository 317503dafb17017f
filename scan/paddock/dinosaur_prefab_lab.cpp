/*
 * Builds the organ copies of a model under their holders, and switches off removable gear.
 */
#include "scan/paddock/dinosaur_prefab_lab.h"

#include "platform/engine/log.h"

namespace ca::zepho {

std::vector<engine::GameObject*> DinosaurPrefabLab::InstantiateAndReturnOrgans() {
  std::vector<engine::GameObject*> made;
  for (const auto& organ : _organs) {
    // Skipped organs leave no gap in the result, so its indices can differ from those of _organs:
    // if the second of three is skipped, the third lands at index 1.
    if (!organ._prefab.build) {
      engine::Debug::LogWarning("An organ of " + gameObject()->name() + " has no template");
      continue;
    }
    engine::GameObject* copy =
        engine::GameObject::Instantiate(organ._prefab.name, organ._prefab.build, organ._holder.get());
    if (!copy) continue;
    copy->transform()->SetLocalPosition(engine::Vector3::zero());
    copy->transform()->SetLocalRotation(engine::Quaternion::identity());
    copy->transform()->SetLocalScale(engine::Vector3::one());
    made.push_back(copy);
  }
  return made;
}

void DinosaurPrefabOrvinet::RemoveGear() {
  for (auto& gear : _gearToRemove)
    if (auto* object = gear.get()) object->SetActive(false);
}

}  // namespace ca::zepho
