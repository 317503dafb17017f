/*
 * Reveals older models through their animator, and for the cage line also sets up the cage.
 */
#include "scan/paddock/dinosaur_prefab_legacy.h"

#include "platform/ui/animator.h"
#include "screens/legacy/dino_window_legacy.h"

namespace ca::zepho {

void DinosaurPrefabLegacy::Init(bool unlocked) {
  auto* animator = GetComponentInChildren<engine::ui::Animator>();
  if (!animator) return;
  animator->SetBool(UNLOCKED, unlocked);
  if (unlocked) animator->SetTrigger(ACTION);
}

void DinosaurPrefabLegacyQuarnet::Init(bool unlocked) {
  // The early return for a missing animator leaves only the base method, so the cage is still
  // initialised.
  DinosaurPrefabLegacy::Init(unlocked);
  // The paddock's cage appears around the model.
  if (auto* cage = engine::GameObject::FindObjectOfType<legacy::CageInstantiator>()) cage->Initialize();
}

}  // namespace ca::zepho
