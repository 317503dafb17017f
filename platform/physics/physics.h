#pragma once
// Ray casts against simple colliders (boxes and spheres on scene objects). No bodies move:
// this answers "what does this ray hit first", for picking objects with a finger.
#include <vector>

#include "platform/engine/maths.h"
#include "platform/engine/object.h"
#include "platform/render/geometry.h"

namespace engine::physics {

class Collider;

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point;
  float distance = 0.f;
  Transform* transform() const;
};

class Collider : public Behaviour {
 public:
  bool isTrigger = false;
  // The distance along the ray to this collider, when the ray meets it (0 from inside).
  virtual bool Raycast(const render::Ray& ray, float& distance) const = 0;
};

// A box in the object's space (its transform's scale and rotation apply).
class BoxCollider : public Collider {
 public:
  Vector3 center;
  Vector3 size{1, 1, 1};
  bool Raycast(const render::Ray& ray, float& distance) const override;
};

// A sphere in the object's space; its radius follows the largest axis of the object's scale.
class SphereCollider : public Collider {
 public:
  Vector3 center;
  float radius = 0.5f;
  bool Raycast(const render::Ray& ray, float& distance) const override;
};

class Physics {
 public:
  // The nearest enabled, active collider the ray meets within maxDistance, on a layer of
  // layerMask (triggers included).
  static bool Raycast(const render::Ray& ray, RaycastHit& hit, float maxDistance, int layerMask = -1);
};

}  // namespace engine::physics
