#pragma once
// A canvas group: alpha, interactivity and touch blocking for a whole subtree.
//
// Groups combine up the hierarchy until a group that ignores its parent groups: the
// effective alpha is the product of the alphas, a subtree is interactable only when every
// group allows it, and it catches touches only when every group blocks raycasts. A disabled
// group takes no part.
#include "platform/engine/object.h"

namespace engine::ui {

class CanvasGroup : public Behaviour {
 public:
  float alpha() const { return _alpha; }
  void SetAlpha(float a);
  bool interactable() const { return _interactable; }
  void SetInteractable(bool v);
  bool blocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool v);
  bool ignoreParentGroups() const { return _ignoreParentGroups; }
  void SetIgnoreParentGroups(bool v);

  // A touch at this group's place may reach what lies below it in the group.
  bool IsRaycastLocationValid() const { return _blocksRaycasts; }

  // The groups' combined verdicts for an object.
  static bool GroupsAllowInteraction(const GameObject* o);
  static bool GroupsAllowRaycasts(const GameObject* o);
  static float EffectiveAlpha(const GameObject* o);

 private:
  void Changed();
  float _alpha = 1.f;
  bool _interactable = true;
  bool _blocksRaycasts = true;
  bool _ignoreParentGroups = false;
};

}  // namespace engine::ui
