#pragma once
// A group of weighted targets that cameras can follow or aim at as one: every frame the
// group's own transform moves to the weighted centre of its live targets (it stays where it
// is when none has weight).
#include <vector>

#include "platform/engine/maths.h"
#include "platform/engine/object.h"

namespace engine::cameras {

class TargetGroup : public Behaviour {
 public:
  struct Target {
    Ref<Transform> target;
    float weight = 1.f;
    float radius = 0.f;
  };
  std::vector<Target> targets;

  // The weighted centre of the targets that exist and weigh more than 0.
  bool Center(Vector3& centre) const;
  void LateUpdate() override;
};

}  // namespace engine::cameras
