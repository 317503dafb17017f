#pragma once
// Contacts and shape queries over the box colliders.
//
// The trigger pass runs once a frame at the input step, before any Update (where a physics
// step comes in the engine's frame): it finds every pair of participating colliders of which
// at least one is a trigger and whose boxes overlap, compares with the pairs of the previous
// pass, and tells the receivers of both objects: OnTriggerEnter for a new pair, OnTriggerExit
// for a pair that no longer overlaps. Pairs are visited in the order the colliders were
// registered (each time a collider is enabled it goes to the end of that order), the earlier
// one first, and within a pair the earlier collider's object hears first. A collider that is disabled or whose object
// is deactivated drops its pairs without any exit; when it participates again its overlaps are new contacts.
//
// Layers: every object's layer is a bit of the masks the queries take; in the trigger pass two
// layers meet unless their pair has been set to be ignored.
#include <vector>

#include "platform/engine/maths.h"
#include "platform/physics/collider.h"

namespace engine::physics {

struct RaycastHit {
  Collider* collider = nullptr;
  // How far the shape travelled along the direction before touching (0: it started inside).
  float distance = 0;
};

class Physics {
 public:
  static constexpr int kAllLayers = ~0;

  // The trigger pass (the engine runs it every frame; tests may run it between frames).
  static void Simulate();

  // Whether objects of the two layers (0..31) meet in the trigger pass (they all do at first).
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);

  // Sweeps the capsule between p1 and p2 (only radius 0, a segment, is supported) along the
  // unit `direction` over `maxDistance`, and writes the colliders it touches, nearest first
  // (ties in registration order), into `results`; gives how many were written (at most
  // maxResults). Triggers are hit as well.
  static int CapsuleCastNonAlloc(Vector3 p1, Vector3 p2, float radius, Vector3 direction, RaycastHit* results,
                                 int maxResults, float maxDistance, int layerMask = kAllLayers);

  // The colliders taking part now, in registration order (tests and the debug window).
  static std::vector<Collider*> Colliders();

 private:
  friend class Collider;
  static void Register(Collider* c);
  static void Unregister(Collider* c);
};

}  // namespace engine::physics
