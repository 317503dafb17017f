#pragma once
// The root component of every dinosaur model template, and the one of the current toy
// lines. Paddocks, AR scenes and games talk to a loaded model only through this family
// (the lab-capable and legacy kinds are in dinosaur_prefab_lab.h and
// dinosaur_prefab_legacy.h).
//
// A model carries a controller child that must live at the scene root (its controllers
// must not move with the model): the root detaches it when the model is first enabled and
// destroys it with the model, since it is no longer a child then.
#include <string>

#include "core/audio/playlist_helper.h"
#include "platform/engine/object.h"
#include "platform/ui/animator.h"

namespace ca::zepho {

class DinosaurPrefab : public engine::Behaviour {
 public:
  void OnEnable() override;
  void OnDestroy() override;

  engine::Ref<ControllerParentNull> _controller;
};

class DinosaurPrefabUpdated : public DinosaurPrefab {
 public:
  // Animator parameters the models of the current lines are authored with.
  static inline const std::string UNLOCKED = "Unlocked";
  static inline const std::string ACTION = "Action";
  const std::string& ACTION_STATE() const { return ACTION; }

  // Shows the model for the current dinosaur's unlock state: the animator's "Unlocked" flag,
  // and the reveal action when unlocked. Called by the paddock once the model is placed.
  void Init();

  // The model's animator, as taken by Init (none before).
  engine::ui::Animator* _animator() const { return _animatorRef.get(); }

  // Where the paddock camera aims (body and head) and where it starts.
  engine::Ref<engine::Transform> _lookAtBody;
  engine::Ref<engine::Transform> _lookAtHead;
  engine::Ref<engine::Transform> _camStartPos;

 private:
  engine::Ref<engine::ui::Animator> _animatorRef;
};

}  // namespace ca::zepho
