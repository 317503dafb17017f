#pragma once
// Colliders: the shapes the physics queries see. A collider takes part in queries while it
// is enabled and its object is active; queries always see its object's current placement.
//
// Each collider keeps its world placement cached. When some transform has changed since
// (Transform::changeCount) it compares the versions of its own transform chain, and only
// when one of those moved does it compute the placement again; so queries between moves,
// and queries after moves of other objects, cost no matrix work.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/object.h"
#include "platform/world/bounds.h"

namespace engine {

class Physics;
struct PhysicsInternals;

class Collider : public Behaviour {
 public:
  bool isTrigger() const { return _isTrigger; }
  void SetIsTrigger(bool value) { _isTrigger = value; }
  // The world-space box around the shape.
  Bounds bounds() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnLayerChanged() override;

 protected:
  friend class Physics;
  friend struct PhysicsInternals;
struct PhysicsInternals;

  // The shape's box in the collider's local space; false when the shape is empty.
  virtual bool LocalBounds(Bounds& local) const = 0;
  // The nearest hit of the local-space ray origin + t * direction with t in [0, maxT]
  // (direction is not unit length; t is shared with the world ray). The normal is local.
  virtual bool RaycastLocal(Vector3 origin, Vector3 direction, float maxT, float& t, Vector3& normal) const = 0;
  // Whether the shape comes within `radius` of the world point `centre`.
  virtual bool OverlapsSphere(Vector3 centre, float radius) const = 0;

  // The cached placement (see above).
  const Matrix4x4& localToWorld() const;
  const Matrix4x4& worldToLocal() const;
  // Forgets the cached placement and box (a new shape).
  void InvalidateShape();

 private:
  // Brings the cached placement up to date; true when it changed.
  bool Sync() const;
  bool ChainUnchanged() const;
  static constexpr std::uint64_t kNever = ~std::uint64_t{0};
  bool _isTrigger = false;
  // Where the physics registry keeps this collider (layer -1: not registered).
  int _registeredLayer = -1;
  size_t _slot = 0;
  std::uint64_t _activationOrder = 0;
  mutable std::uint64_t _queryMark = 0;
  mutable std::uint64_t _stamp = kNever;
  mutable std::vector<std::pair<const Transform*, std::uint64_t>> _chain;
  mutable Matrix4x4 _localToWorld;
  mutable Matrix4x4 _worldToLocal;
  mutable Bounds _worldBounds;
  mutable bool _hasBounds = false;
};

// A sphere around a local centre; its radius grows with the largest axis of the scale.
class SphereCollider : public Collider {
 public:
  Vector3 center() const { return _center; }
  void SetCenter(Vector3 c) { _center = c, InvalidateShape(); }
  float radius() const { return _radius; }
  void SetRadius(float r) { _radius = r, InvalidateShape(); }

 protected:
  bool LocalBounds(Bounds& local) const override;
  bool RaycastLocal(Vector3 origin, Vector3 direction, float maxT, float& t, Vector3& normal) const override;
  bool OverlapsSphere(Vector3 centre, float radius) const override;

 private:
  Vector3 _center;
  float _radius = 0.5f;
};

// A box around a local centre.
class BoxCollider : public Collider {
 public:
  Vector3 center() const { return _center; }
  void SetCenter(Vector3 c) { _center = c, InvalidateShape(); }
  Vector3 size() const { return _size; }
  void SetSize(Vector3 s) { _size = s, InvalidateShape(); }

 protected:
  bool LocalBounds(Bounds& local) const override;
  bool RaycastLocal(Vector3 origin, Vector3 direction, float maxT, float& t, Vector3& normal) const override;
  bool OverlapsSphere(Vector3 centre, float radius) const override;

 private:
  Vector3 _center;
  Vector3 _size{1, 1, 1};
};

}  // namespace engine
