#include "scan/paddock/dinosaur_prefab_legacy.h"

#include "platform/ui/animator.h"

namespace ca::zepho {

void DinosaurPrefabLegacy::Init(bool unlocked) {
  auto* animator = GetComponentInChildren<engine::ui::Animator>();
  if (!animator) return;
  animator->SetBool(UNLOCKED, unlocked);
  if (unlocked) animator->SetTrigger(ACTION);
}

void DinosaurPrefabLegacyQuarnet::Init(bool unlocked) { DinosaurPrefabLegacy::Init(unlocked); }

}  // namespace ca::zepho
