#pragma once
// Colliders: the shapes the physics module sees, each one object of its collision world
// while the collider is enabled and its object active. Queries and the simulation always
// see the object's current placement: a moved transform is noted as it moves, and only the
// colliders under moved transforms are placed again before the next query or step.
//
// A collider under a rigid body (Rigidbody on its object or an ancestor) moves with the body
// and is part of its shape; any other collider is placed by its transform (static, or
// kinematic once it has moved).
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/object.h"
#include "platform/world/bounds.h"
#include "platform/world/mesh.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class Collider;
class Rigidbody;
struct PhysicsWorld;

// One contact of a collision: where and along which normal (pointing toward the receiver).
struct ContactPoint {
  Vector3 point;
  Vector3 normal;
  float separation = 0;
};

// What a receiver hears of a collision between a rigid body and another collider.
struct Collision {
  Collider* collider = nullptr;  // the other collider
  Rigidbody* rigidbody = nullptr;  // the other side's body, if any
  Vector3 relativeVelocity;
  std::vector<ContactPoint> contacts;
  GameObject* gameObject() const;
  Transform* transform() const;
};

// Implemented by components that want to hear about contacts of their object's colliders
// (or, for a rigid body, of any collider of the body). `other` is the collider on the other
// side. Triggers: enter, then stay at every fixed step while they overlap, then exit.
class ITriggerReceiver {
 public:
  virtual ~ITriggerReceiver() = default;
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerStay(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
};

class Collider : public Behaviour {
 public:
  Collider();
  ~Collider() override;
  bool isTrigger() const { return _isTrigger; }
  void SetIsTrigger(bool value);
  // The world-space box around the shape.
  Bounds bounds() const;
  // Taking part in contacts and queries: enabled, with an active object.
  bool participating() const { return _object != nullptr; }
  // The body this collider moves with (none for static and kinematic colliders).
  Rigidbody* attachedRigidbody() const;
  // The point of the shape nearest to `position` (itself when inside).
  Vector3 ClosestPoint(Vector3 position) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnLayerChanged() override;
  void OnTransformParentChanged() override;

 protected:
  friend struct PhysicsWorld;
  // The shape in the collider's local frame before scale, for the object's lossy scale,
  // with its offset from the transform (already scaled). Null when the shape is empty.
  virtual std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale, Vector3& offset) const = 0;
  // The shape's settings changed: rebuild it.
  void ShapeChanged();

 private:
  bool _isTrigger = false;
  // Owned by the physics world while registered.
  btCollisionObject* _object = nullptr;
  std::unique_ptr<btCollisionShape> _shape;
  Vector3 _offset;
  Vector3 _shapeScale{1, 1, 1};
  std::uint64_t _order = 0;
  bool _moving = false;
  Ref<Rigidbody> _body;
};

// A box around a local centre.
class BoxCollider : public Collider {
 public:
  Vector3 center() const { return _center; }
  void SetCenter(Vector3 c);
  Vector3 size() const { return _size; }
  void SetSize(Vector3 s);

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale, Vector3& offset) const override;

 private:
  Vector3 _center;
  Vector3 _size{1, 1, 1};
};

// A sphere around a local centre; its radius grows with the largest axis of the scale.
class SphereCollider : public Collider {
 public:
  Vector3 center() const { return _center; }
  void SetCenter(Vector3 c);
  float radius() const { return _radius; }
  void SetRadius(float r);

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale, Vector3& offset) const override;

 private:
  Vector3 _center;
  float _radius = 0.5f;
};

// A capsule along a local axis (0 x, 1 y, 2 z): `height` end to end, caps included.
class CapsuleCollider : public Collider {
 public:
  Vector3 center() const { return _center; }
  void SetCenter(Vector3 c);
  float radius() const { return _radius; }
  void SetRadius(float r);
  float height() const { return _height; }
  void SetHeight(float h);
  int direction() const { return _direction; }
  void SetDirection(int axis);

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale, Vector3& offset) const override;

 private:
  Vector3 _center;
  float _radius = 0.5f;
  float _height = 2.f;
  int _direction = 1;
};

// A collider shaped like a triangle mesh, hit from both sides. Setting the shared mesh
// bakes its triangles at once (later changes to the mesh are not seen until it is set
// again), so a query right after the assignment already hits it. Ray hits give the index
// of the triangle met and the barycentric point within it.
class MeshCollider : public Collider {
 public:
  ~MeshCollider() override;
  std::shared_ptr<Mesh> sharedMesh() const { return _mesh; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);
  // The baked triangle `index`'s corners in the collider's local space.
  bool Triangle(int index, Vector3& a, Vector3& b, Vector3& c) const;

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale, Vector3& offset) const override;

 private:
  struct Baked;
  std::shared_ptr<Mesh> _mesh;
  std::shared_ptr<Baked> _baked;
};

// The names the runner's code knows the same module by.
namespace physics {
using engine::Collider;
using engine::ITriggerReceiver;
}  // namespace physics

}  // namespace engine
