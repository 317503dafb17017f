/*
 * Registers a collider component with the physics world and turns its settings into a Bullet
 * shape. Enabling adds it, and disabling or destroying removes it; in between, a non-null
 * `_object` is the mark of being registered. The setters store a value and call ShapeChanged,
 * which has the world ask the subclass's MakeShape for a new shape and swap it in. MakeShape takes
 * the scale as absolute values and hands back the scaled centre separately, as an offset from the
 * transform. Measuring a registered collider flushes noted transform moves first, so the answer
 * fits the current placement.
 */
#include "platform/physics/collider.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/log.h"
#include "platform/physics/world.h"

namespace engine {

Collider::Collider() = default;

// The world's object holds a raw pointer to this collider and to `_shape`, so it has to go before
// the members do. IfAlive rather than Get: a collider destroyed after the world must not bring a
// new one up.
Collider::~Collider() {
  if (auto* w = PhysicsWorld::IfAlive()) w->Remove(this);
}

void Collider::OnEnable() { PhysicsWorld::Get().Add(this); }
void Collider::OnDisable() {
  if (auto* w = PhysicsWorld::IfAlive()) w->Remove(this);
}

void Collider::OnLayerChanged() {
  if (auto* w = PhysicsWorld::IfAlive(); w && _object) w->Refilter(_object);
}

void Collider::OnTransformParentChanged() {
  // Another body may now carry this collider.
  if (auto* w = PhysicsWorld::IfAlive(); w && _object) {
    // Adding again looks up the nearest body and hands out a new order number. Removing also
    // forgets the remembered contacts, so an overlap that goes on is reported as a fresh enter at
    // the next step, without an exit.
    w->Remove(this);
    w->Add(this);
  }
}

void Collider::SetIsTrigger(bool value) {
  // A real change needs the full rebuild: triggers are left out of their body's compound shape,
  // and both the object's flags and the pair filter depend on it.
  if (_isTrigger == value) return;
  _isTrigger = value;
  ShapeChanged();
}

void Collider::ShapeChanged() {
  if (auto* w = PhysicsWorld::IfAlive(); w && _object) w->Reshape(this);
}

Rigidbody* Collider::attachedRigidbody() const { return _body.get(); }

Bounds Collider::bounds() const {
  if (_object) {
    // Flushing can replace `_shape` when the scale changed, so the shape is looked at only
    // afterwards.
    if (auto* w = PhysicsWorld::IfAlive()) w->Flush();
    if (_shape) {
      btVector3 lo, hi;
      _shape->getAabb(_object->getWorldTransform(), lo, hi);
      return Bounds::MinMax(FromBt(lo), FromBt(hi));
    }
    return Bounds(transform()->position(), Vector3::zero());
  }
  // Not in the world: the shape as its transform would place it.
  Vector3 s = transform()->lossyScale(), offset;
  auto shape = MakeShape(Vector3(std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)), offset);
  Quaternion q = transform()->rotation();
  if (!shape) return Bounds(transform()->position(), Vector3::zero());
  btVector3 lo, hi;
  shape->getAabb(btTransform(ToBt(q), ToBt(transform()->position() + q * offset)), lo, hi);
  return Bounds::MinMax(FromBt(lo), FromBt(hi));
}

// Tests a tiny sphere at `position` against the collider and takes the contact with the smallest
// distance. An unregistered collider, an empty shape or a point inside gives `position` back.
Vector3 Collider::ClosestPoint(Vector3 position) const {
  auto* w = PhysicsWorld::IfAlive();
  if (!w || !_object || !_shape) return position;
  w->Flush();
  btSphereShape point(1e-4f);
  btCollisionObject probe;
  probe.setCollisionShape(&point);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
  struct Nearest : btCollisionWorld::ContactResultCallback {
    bool found = false;
    btScalar best = BT_LARGE_FLOAT;
    btVector3 at;
    const btCollisionObject* self;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
      if (cp.getDistance() < best) {
        best = cp.getDistance();
        // Bullet may pass the two objects in either order; the point is read from the side that is
        // not the probe.
        at = a->getCollisionObject() == self ? cp.getPositionWorldOnB() : cp.getPositionWorldOnA();
        found = true;
      }
      return 0;
    }
  } nearest;
  nearest.self = &probe;
  // The default threshold of 0 would report only shapes that already meet.
  nearest.m_closestDistanceThreshold = BT_LARGE_FLOAT;
  w->world->contactPairTest(&probe, _object, nearest);
  if (!nearest.found || nearest.best <= 0) return position;
  return FromBt(nearest.at);
}

// ---- box ----

void BoxCollider::SetCenter(Vector3 c) {
  _center = c;
  ShapeChanged();
}
void BoxCollider::SetSize(Vector3 s) {
  _size = s;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vector3 scale, Vector3& offset) const {
  offset = Vector3::Scale(_center, scale);
  Vector3 half = Vector3::Scale(_size, scale) * 0.5f;
  // The scale comes in without signs, but a size set negative would still give negative half
  // extents. Size (1, 2, 0.1) at scale (2, 1, 1) gives half (1, 1, 0.05) and so a margin of 0.025.
  half = Vector3(std::fabs(half.x), std::fabs(half.y), std::fabs(half.z));
  if (!Finite(half) || !Finite(offset)) return nullptr;
  auto box = std::make_unique<btBoxShape>(ToBt(half));
  // The margin lies inside the box; a thin box keeps a margin thinner than itself.
  box->setMargin(std::min<btScalar>(0.04f, std::max<btScalar>(std::min({half.x, half.y, half.z}) * 0.5f, 0)));
  return box;
}

// ---- sphere ----

void SphereCollider::SetCenter(Vector3 c) {
  _center = c;
  ShapeChanged();
}
void SphereCollider::SetRadius(float r) {
  _radius = r;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vector3 scale, Vector3& offset) const {
  offset = Vector3::Scale(_center, scale);
  float r = std::fabs(_radius) * std::max({scale.x, scale.y, scale.z});
  if (!std::isfinite(r) || !Finite(offset)) return nullptr;
  return std::make_unique<btSphereShape>(r);
}

// ---- capsule ----

void CapsuleCollider::SetCenter(Vector3 c) {
  _center = c;
  ShapeChanged();
}
void CapsuleCollider::SetRadius(float r) {
  _radius = r;
  ShapeChanged();
}
void CapsuleCollider::SetHeight(float h) {
  _height = h;
  ShapeChanged();
}
void CapsuleCollider::SetDirection(int axis) {
  // MakeShape indexes the scale with this value, so it has to stay within 0 to 2.
  _direction = std::clamp(axis, 0, 2);
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vector3 scale, Vector3& offset) const {
  offset = Vector3::Scale(_center, scale);
  float along = scale[_direction];
  float across = 0;
  for (int i = 0; i < 3; ++i)
    if (i != _direction) across = std::max(across, scale[i]);
  float r = std::fabs(_radius) * across;
  // Bullet's capsule height runs between the cap centres, so both caps come off. Height 2 and
  // radius 0.5 along y at scale (1, 2, 3) give r = 1.5 and h = 4 - 3 = 1. A height below the
  // diameter gives 0, which is a sphere.
  float h = std::max(std::fabs(_height) * along - 2 * r, 0.f);
  if (!std::isfinite(r) || !std::isfinite(h) || !Finite(offset)) return nullptr;
  if (_direction == 0) return std::make_unique<btCapsuleShapeX>(r, h);
  if (_direction == 2) return std::make_unique<btCapsuleShapeZ>(r, h);
  return std::make_unique<btCapsuleShape>(r, h);
}

// ---- mesh ----

struct MeshCollider::Baked {
  std::vector<btScalar> points;
  std::vector<int> indices;
  // Reads `points` and `indices` in place, so neither may change after the bake. Members are
  // destroyed in reverse order: the shape goes before this array, and the array before its data.
  std::unique_ptr<btTriangleIndexVertexArray> array;
  std::unique_ptr<btBvhTriangleMeshShape> shape;
  // Which triangle edges are shared, so a body sliding over the mesh does not catch on the
  // edges between its flat neighbours.
  std::unique_ptr<btTriangleInfoMap> edges;
};

MeshCollider::~MeshCollider() {
  // The world lets go of the scaled shape before the baked mesh under it goes.
  if (auto* w = PhysicsWorld::IfAlive()) w->Remove(this);
}

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  _mesh = std::move(mesh);
  auto baked = std::make_shared<Baked>();
  if (_mesh && !_mesh->vertices().empty() && _mesh->triangles().size() >= 3) {
    for (const auto& v : _mesh->vertices()) {
      baked->points.push_back(v.x);
      baked->points.push_back(v.y);
      baked->points.push_back(v.z);
    }
    baked->indices = _mesh->triangles();
    btIndexedMesh part;
    // Leftover indices are dropped: 7 indices make 2 triangles.
    part.m_numTriangles = static_cast<int>(baked->indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(baked->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(_mesh->vertices().size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(baked->points.data());
    part.m_vertexStride = 3 * sizeof(btScalar);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    baked->array = std::make_unique<btTriangleIndexVertexArray>();
    baked->array->addIndexedMesh(part, PHY_INTEGER);
    baked->shape = std::make_unique<btBvhTriangleMeshShape>(baked->array.get(), true);
    baked->edges = std::make_unique<btTriangleInfoMap>();
    btGenerateInternalEdgeInfo(baked->shape.get(), baked->edges.get());
  } else {
    baked.reset();
  }
  // The old bake stays alive until the new shape replaces the one built on it.
  auto old = std::move(_baked);
  _baked = std::move(baked);
  ShapeChanged();
}

bool MeshCollider::Triangle(int index, Vector3& a, Vector3& b, Vector3& c) const {
  // Triangle 1 uses indices 3 to 5, so it needs at least 6 of them. Corners come back unscaled, as
  // they were baked.
  if (!_baked || index < 0 || static_cast<size_t>(index) * 3 + 2 >= _baked->indices.size()) return false;
  auto corner = [&](int k) {
    size_t v = static_cast<size_t>(_baked->indices[static_cast<size_t>(index) * 3 + k]) * 3;
    return Vector3(_baked->points[v], _baked->points[v + 1], _baked->points[v + 2]);
  };
  a = corner(0), b = corner(1), c = corner(2);
  return true;
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(Vector3 scale, Vector3& offset) const {
  offset = Vector3::zero();
  if (!_baked || !_baked->shape) return nullptr;
  // The scaled shape only refers to the baked one, so `_baked` must outlive it.
  return std::make_unique<btScaledBvhTriangleMeshShape>(_baked->shape.get(), ToBt(scale));
}

}  // namespace engine
