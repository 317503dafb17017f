#pragma once
// The physics module's world, shared by its source files (not for callers).
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/maths.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

class btRaycastVehicle;
class btVehicleRaycaster;

namespace engine {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) {
  return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) {
  return {static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()),
          static_cast<float>(q.w())};
}
inline bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool Finite(Quaternion q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

struct PhysicsWorld {
  // What a Bullet object stands for (its user index).
  enum Kind { kColliderObject = 1, kBodyObject = 2 };

  struct Vehicle;
  struct Body {
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    // Colliders merged into the compound, by child index.
    std::vector<Collider*> parts;
    std::unique_ptr<Vehicle> vehicle;
    std::uint64_t order = 0;
  };

  static PhysicsWorld& Get();
  static PhysicsWorld* IfAlive();
  PhysicsWorld();
  ~PhysicsWorld();

  // Colliders
  void Add(Collider* c);
  void Remove(Collider* c);
  void Reshape(Collider* c);
  void Refilter(btCollisionObject* o);
  void RefilterAll();
  // Placement of every collider and body under transforms that moved since the last call.
  void Flush();
  void Place(Collider* c, bool fromMove);
  // Bodies
  void Add(Rigidbody* r);
  void Remove(Rigidbody* r);
  void Rebuild(Rigidbody* r);
  void Teleport(Rigidbody* r);
  Body* BodyOf(const Rigidbody* r);
  // Wheels
  void Add(WheelCollider* w);
  void Remove(WheelCollider* w);
  void RebuildVehicle(Body& b);
  void ApplyWheels();
  const btWheelInfo* WheelInfo(const WheelCollider* w) const;

  void Step(float dt);
  bool LayersMeet(int a, int b) const;
  // Whether the collider takes part in trigger pairs with static colliders.
  bool Moves(const Collider* c) const;
  static std::uint64_t OrderOfCollider(const Collider* c);
  Collider* WheelGround(const WheelCollider* w) const;
  bool WheelCentre(const WheelCollider* w, Vector3& centre) const;
  static Collider* ColliderOf(const btCollisionObject* o);
  static Rigidbody* BodyObjectOf(const btCollisionObject* o);

  std::unique_ptr<btDefaultCollisionConfiguration> config;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btDiscreteDynamicsWorld> world;
  std::unique_ptr<btOverlapFilterCallback> filter;

  // By enable order: orders only grow, so a collider joins at the end; the storage is kept
  // when colliders leave, so switching pooled pieces on and off allocates nothing.
  std::vector<std::pair<std::uint64_t, Collider*>> colliders;
  std::map<std::uint64_t, Body> bodies;          // by enable order
  std::vector<WheelCollider*> wheels;            // in enable order
  std::vector<Transform*> moved;                 // in the order they moved
  // Kept storage of Flush (a nested Flush works on storage of its own).
  std::vector<Transform*> flushList;
  std::vector<GameObject*> flushStack;
  std::vector<Rigidbody*> flushReshape;
  std::uint64_t nextOrder = 1;
  std::array<std::uint32_t, 32> ignored{};
  bool placing = false;

  using PairKey = std::pair<std::uint64_t, std::uint64_t>;
  struct Pair {
    Ref<Collider> a, b;
  };
  // The trigger pairs overlapping after the last step, sorted by key.
  std::vector<std::pair<PairKey, Pair>> triggerPairs;
  struct Touch {
    Ref<Rigidbody> body;
    Ref<Collider> part, other;
  };
  // The body contacts after the last step, sorted by key.
  std::vector<std::pair<PairKey, Touch>> touches;

  // Kept storage of Step, so that a step in a steady scene allocates nothing.
  struct StepContact {
    PairKey key;
    ContactPoint point;
    Vector3 relative;
  };
  std::vector<std::pair<PairKey, Pair>> stepPairs;
  std::vector<Pair> entered, stayed, exited;
  std::vector<std::pair<PairKey, Touch>> stepTouches;
  std::vector<StepContact> stepContacts;
  std::vector<std::pair<PairKey, Touch>> began, ended;
};

}  // namespace engine
