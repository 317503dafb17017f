#pragma once
// Keeps an object's visual where the world-bending effect draws its object, so that effects
// and labels attached to the visual line up with the bent road.
#include "platform/engine/object.h"
#include "platform/worldbend/curved_world_controller.h"

namespace ca::zepho::runner {

class CurvedObjectHelper : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> _visualTransform;

  void Awake() override;
  void Start() override;
  void Update() override;

  const engine::Vector3& _position() const { return _bent; }

 private:
  engine::Ref<engine::Transform> _selfTransform;
  engine::Ref<engine::worldbend::CurvedWorldController> _curvedWorldController;
  engine::Vector3 _bent{0, 0, 0};
};

}  // namespace ca::zepho::runner
