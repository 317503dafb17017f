#pragma once
// The physics module: one collision and dynamics world (Bullet) holding every live
// collider, rigid body and wheel of the app, stepped by the engine's fixed step (0.02 s),
// and the queries against it.
//
// Queries: rays, shape casts and sphere overlaps, filtered by layer masks (one bit per object
// layer). Triggers are seen by queries like solid colliders. A query first places again the
// colliders under transforms that moved since the last one, so it costs what the colliders
// it can meet cost, not a pass over every collider.
//
// Contacts: at every fixed step, after FixedUpdate, the world is simulated; then every pair
// of a trigger with another collider of which at least one moves (a body, or a collider
// whose transform has moved) is tested, and receivers (ITriggerReceiver) of both objects
// hear OnTriggerEnter for a new pair, OnTriggerStay for a kept one and OnTriggerExit for a
// pair that parted; a rigid body touching a solid collider raises OnCollisionEnter and
// OnCollisionExit. Pairs are told in the order the colliders were enabled (each time a
// collider is enabled it goes to the end of that order), the earlier one first, and within a
// pair the earlier collider's object hears first. A collider that is disabled or whose
// object is deactivated drops its pairs without any exit.
//
// Layers: two layers meet in contacts and triggers unless their pair is set to be ignored.
// The same inputs give the same results, run after run.
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/maths.h"
#include "platform/physics/collider.h"

namespace engine {

class Transform;
class Rigidbody;

struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  // How far along the (unit) direction the hit is; for shape casts, how far the shape
  // travelled before touching (0: it started inside).
  float distance = 0;
  Collider* collider = nullptr;
  // Mesh colliders: the triangle met (its index in the mesh's triangles / 3) and the
  // barycentric weights of the hit point on its three corners; -1 and zero otherwise.
  int triangleIndex = -1;
  Vector3 barycentricCoordinate;
  Transform* transform() const;
  Rigidbody* rigidbody() const;
};

class Physics {
 public:
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr int AllLayers = ~0;
  static constexpr int kAllLayers = AllLayers;
  static constexpr int DefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

  static Vector3 gravity();
  static void SetGravity(Vector3 g);

  // The nearest collider on `layerMask` that the ray meets within maxDistance; the
  // direction need not be unit length. False (and `hit` untouched) when none. Of two hits at
  // the same distance the collider enabled first wins. A ray that starts inside a shape does
  // not hit it.
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers);
  // Every collider the ray meets, nearest first.
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                            int layerMask = DefaultRaycastLayers);
  // Sweeps a sphere along `direction`; the nearest touch (distance 0 when it starts inside).
  static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers);
  // Sweeps the capsule between p1 and p2 (radius 0: a segment) along `direction` over
  // `maxDistance` and writes the colliders it touches, nearest first (ties in the order the
  // colliders were enabled), into `results`; gives how many were written (at most
  // maxResults). Triggers are hit as well.
  static int CapsuleCastNonAlloc(Vector3 p1, Vector3 p2, float radius, Vector3 direction, RaycastHit* results,
                                 int maxResults, float maxDistance, int layerMask = AllLayers);
  // Every collider on `layerMask` that reaches into the sphere, in the order they were
  // enabled.
  static std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask = AllLayers);
  // Fills `results` up to its size and gives how many were written.
  static int OverlapSphereNonAlloc(Vector3 position, float radius, std::vector<Collider*>& results,
                                   int layerMask = AllLayers);

  // Whether objects of the two layers (0..31) meet in contacts and triggers (all do at first).
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);

  // One simulation step of `step` seconds and its contact messages. The engine runs it at
  // every fixed step; tests may run it between frames.
  static void Simulate(float step);
  static void Simulate() { Simulate(Time::fixedDeltaTime()); }

  // The colliders taking part now, in the order they were enabled (tests and debug views).
  static std::vector<Collider*> Colliders();
  static size_t ActiveColliderCount();
};

// The names the runner's code knows the same module by.
namespace physics {
using engine::Physics;
using engine::RaycastHit;
}  // namespace physics

}  // namespace engine
