#pragma once
// Box colliders of kinematic objects: shapes placed by their object's transform, that the
// trigger pass and the shape queries of Physics see while the collider is enabled and its
// object active. Nothing here moves anything: the game moves the transforms.
#include <vector>

#include "platform/engine/object.h"

namespace engine::physics {

class Collider;

// Implemented by components that want to hear about trigger contacts of their object's
// colliders. `other` is the collider on the other side.
class ITriggerReceiver {
 public:
  virtual ~ITriggerReceiver() = default;
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
};

// An axis-aligned box in world space.
struct WorldBox {
  Vector3 min;
  Vector3 max;
  bool Overlaps(const WorldBox& o) const;
};

class Collider : public Behaviour {
 public:
  // The box in the object's local space: its centre and its full size.
  Vector3 center{0, 0, 0};
  Vector3 size{1, 1, 1};
  bool isTrigger = false;

  // The world box around the local box as the object's transform places it now.
  WorldBox bounds() const;
  // Taking part in contacts and queries: enabled, with an active object.
  bool participating() const { return isActiveAndEnabled(); }

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine::physics
