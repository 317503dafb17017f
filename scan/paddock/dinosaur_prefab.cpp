/*
 * Looks after the controller that leaves the model's hierarchy, and sets the model's animator to
 * the current unlock state.
 */
#include "scan/paddock/dinosaur_prefab.h"

#include "core/selection/dino_selection.h"

namespace ca::zepho {

void DinosaurPrefab::OnEnable() {
  // Kept for OnDestroy: once detached, the controller can't be found again by searching below the
  // model.
  if (!_controller) _controller = GetComponentInChildren<ControllerParentNull>(true);
  if (auto* controller = _controller.get()) controller->Init();
}

void DinosaurPrefab::OnDestroy() {
  if (auto* controller = _controller.get()) engine::Object::DestroyImmediate(controller->gameObject());
}

void DinosaurPrefabUpdated::Init() {
  _animatorRef = GetComponentInChildren<engine::ui::Animator>();
  auto* animator = _animatorRef.get();
  if (!animator) return;
  bool unlocked = DinoSelection::_isUnlocked();
  animator->SetBool(UNLOCKED, unlocked);
  if (unlocked) animator->SetTrigger(ACTION);
}

}  // namespace ca::zepho
