#pragma once
// Turns its object towards a target (or away from it, reversed): every frame when it
// updates, else once each time it is enabled.
#include "platform/engine/object.h"

namespace ca::zepho {

class LookAt : public engine::Behaviour {
 public:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void Refresh();

  void SetTarget(engine::Transform* t) { _target = t; }
  void SetReverse(bool v) { reverse = v; }
  void SetUpdate(bool v) { _update = v; }

 private:
  engine::Ref<engine::Transform> _target;
  bool reverse = false;
  bool _update = false;
  engine::Ref<engine::Transform> _transform;
};

}  // namespace ca::zepho
