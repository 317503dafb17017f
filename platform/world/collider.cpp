/*
 * Registers colliders with the physics registry and tests their shapes against rays and spheres.
 * The bounds and matrix getters call Sync first, which recomputes the cached placement only if the
 * collider's own transform chain has changed or its shape was invalidated; the shape tests take
 * any matrices they need from those getters.
 */
#include "platform/world/collider.h"

#include <algorithm>
#include <cmath>

#include "platform/world/physics.h"

namespace engine {

void Collider::OnEnable() { Physics::Register(this); }
void Collider::OnDisable() { Physics::Unregister(this); }
void Collider::OnLayerChanged() { Physics::Relayer(this); }

bool Collider::ChainUnchanged() const {
  // Walked from the collider's own transform up: a transform whose version is unchanged
  // still has the same parent, so the next entry can be trusted to be alive.
  const Transform* t = transform();
  size_t i = 0;
  for (; t; ++i, t = t->parent()) {
    if (i >= _chain.size() || _chain[i].first != t || _chain[i].second != t->version()) return false;
  }
  return i == _chain.size();
}

void Collider::InvalidateShape() {
  _stamp = kNever;
  // Without this, Sync would find the transforms unmoved and keep the old box. Both resets come
  // before the registry is told, so a bounds query from there sees the new shape.
  _chain.clear();
  Physics::ShapeChanged(this);
}

bool Collider::Sync() const {
  std::uint64_t now = Transform::changeCount();
  if (_stamp == now) return false;
  if (!_chain.empty() && ChainUnchanged()) {
    // Only other transforms changed; the new stamp lets the next query leave at the first test.
    _stamp = now;
    return false;
  }
  _chain.clear();
  for (const Transform* t = transform(); t; t = t->parent()) _chain.emplace_back(t, t->version());
  _localToWorld = transform()->localToWorldMatrix();
  _worldToLocal = _localToWorld.inverse();
  Bounds local;
  _hasBounds = LocalBounds(local);
  if (_hasBounds) {
    Vector3 lo = local.min(), hi = local.max();
    bool first = true;
    for (int corner = 0; corner < 8; ++corner) {
      // The bits of corner choose the sides: 5 (binary 101) gives hi.x, lo.y, hi.z. All eight are
      // needed, as a rotation can make any of them the outermost.
      Vector3 p((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z);
      Vector3 w = _localToWorld.MultiplyPoint3x4(p);
      if (first) {
        // The first corner seeds the box; growing a default one would take in that box's own
        // centre.
        _worldBounds = Bounds(w, Vector3::zero());
        first = false;
      } else {
        _worldBounds.Encapsulate(w);
      }
    }
  } else {
    _worldBounds = Bounds();
  }
  _stamp = now;
  return true;
}

Bounds Collider::bounds() const {
  Sync();
  return _worldBounds;
}

const Matrix4x4& Collider::localToWorld() const {
  Sync();
  return _localToWorld;
}

const Matrix4x4& Collider::worldToLocal() const {
  Sync();
  return _worldToLocal;
}

// ---- sphere ----

bool SphereCollider::LocalBounds(Bounds& local) const {
  local = Bounds(_center, Vector3::one() * (2 * _radius));
  return true;
}

bool SphereCollider::RaycastLocal(Vector3 origin, Vector3 direction, float maxT, float& t, Vector3& normal) const {
  // Solved in world space, where the shape is a true sphere.
  const Matrix4x4& m = localToWorld();
  Vector3 c = m.MultiplyPoint3x4(_center);
  Vector3 s = transform()->lossyScale();
  float r = _radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  // d is not normalised, so t means the same on the local and the world ray.
  Vector3 o = m.MultiplyPoint3x4(origin), d = m.MultiplyVector(direction);
  Vector3 oc = o - c;
  float a = Vector3::Dot(d, d), b = Vector3::Dot(oc, d), k = Vector3::Dot(oc, oc) - r * r;
  if (a <= 0 || k <= 0) return false;  // no direction, or the ray starts inside
  // b is half the usual linear term, hence no factor 4. For a unit direction from 5 away, straight
  // at a sphere of radius 1: a = 1, b = -5, k = 24, disc = 1, and the smaller root is 4, the near
  // side.
  float disc = b * b - a * k;
  if (disc < 0) return false;
  float hitT = (-b - std::sqrt(disc)) / a;
  if (hitT < 0 || hitT > maxT) return false;
  t = hitT;
  normal = worldToLocal().MultiplyVector((o + d * hitT - c).normalized());
  return true;
}

bool SphereCollider::OverlapsSphere(Vector3 centre, float radius) const {
  Vector3 c = localToWorld().MultiplyPoint3x4(_center);
  Vector3 s = transform()->lossyScale();
  float r = _radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  return (centre - c).sqrMagnitude() <= (r + radius) * (r + radius);
}

// ---- box ----

bool BoxCollider::LocalBounds(Bounds& local) const {
  local = Bounds(_center, _size);
  return true;
}

bool BoxCollider::RaycastLocal(Vector3 origin, Vector3 direction, float maxT, float& t, Vector3& normal) const {
  Bounds box(_center, _size);
  // IntersectRay would report 0 from inside; like the sphere, a box gives no hit there.
  if (box.Contains(origin)) return false;
  float hitT;
  if (!box.IntersectRay(origin, direction, maxT, hitT)) return false;
  Vector3 p = origin + direction * hitT - box.center;
  Vector3 e = box.extents;
  // The face hit is the one the point sits closest to, relative to the box's size.
  int axis = 0;
  float best = -1;
  for (int i = 0; i < 3; ++i) {
    // Half-sizes (2, 0.5, 1) and point (2, 0.1, 0.3) give 1, 0.2 and 0.3, so x wins.
    float v = e[i] > 0 ? std::fabs(p[i]) / e[i] : 0;
    if (v > best) best = v, axis = i;
  }
  normal = Vector3::zero();
  normal[axis] = p[axis] >= 0 ? 1.f : -1.f;
  t = hitT;
  return true;
}

bool BoxCollider::OverlapsSphere(Vector3 centre, float radius) const {
  // The nearest point is found in the box's own space and measured in the world.
  Bounds box(_center, _size);
  Vector3 local = worldToLocal().MultiplyPoint3x4(centre);
  Vector3 nearest = localToWorld().MultiplyPoint3x4(box.ClosestPoint(local));
  // A centre inside the box is its own nearest point, so it overlaps at any radius; mere touching
  // counts too.
  return (nearest - centre).sqrMagnitude() <= radius * radius;
}

}  // namespace engine
