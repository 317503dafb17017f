#pragma once
// Physics queries against the live colliders: rays and sphere overlaps filtered by layer
// masks (one bit per object layer). Triggers are seen by queries like solid colliders.
#include <vector>

#include "platform/engine/maths.h"

namespace engine {

class Collider;
class Transform;

struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0;
  Collider* collider = nullptr;
  Transform* transform() const;
};

class Physics {
 public:
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr int AllLayers = ~0;
  static constexpr int DefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

  // The nearest collider on `layerMask` that the ray meets within maxDistance; the
  // direction need not be unit length. False (and `hit` untouched) when none.
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers);
  // Every collider on `layerMask` that reaches into the sphere, in the order they became
  // active.
  static std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask = AllLayers);
  // Fills `results` up to its size and gives how many were written.
  static int OverlapSphereNonAlloc(Vector3 position, float radius, std::vector<Collider*>& results,
                                   int layerMask = AllLayers);

  // The colliders that queries see now (tests).
  static size_t ActiveColliderCount();

 private:
  friend class Collider;
  // Colliders are kept per layer, so a query walks only the layers of its mask, and within
  // a layer in a grid over x and z, rebuilt when a collider of the layer comes, goes, moves
  // or changes shape.
  static void Register(Collider* c);
  static void Unregister(Collider* c);
  static void Relayer(Collider* c);
  static void ShapeChanged(Collider* c);
};

}  // namespace engine
