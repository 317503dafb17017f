#include "platform/physics/physics.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {

Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

bool BoxCollider::Raycast(const render::Ray& ray, float& distance) const {
  // In the box's own space the box is axis-aligned; distances scale back along the ray.
  const Transform* t = transform();
  Vector3 localOrigin = t->InverseTransformPoint(ray.origin);
  Vector3 localEnd = t->InverseTransformPoint(ray.GetPoint(1.f));
  render::Ray local(localOrigin, localEnd - localOrigin);
  float localScale = (localEnd - localOrigin).magnitude();
  if (localScale <= 0.f) return false;
  float localDistance = 0.f;
  if (!render::Bounds(center, size).IntersectRay(local, localDistance)) return false;
  distance = localDistance / localScale;
  return true;
}

bool SphereCollider::Raycast(const render::Ray& ray, float& distance) const {
  const Transform* t = transform();
  Vector3 scale = t->lossyScale();
  float r = radius * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  Vector3 c = t->TransformPoint(center);
  Vector3 toCentre = c - ray.origin;
  float along = Vector3::Dot(toCentre, ray.direction);
  float offSq = toCentre.sqrMagnitude() - along * along;
  if (offSq > r * r) return false;
  float half = std::sqrt(r * r - offSq);
  float nearHit = along - half, farHit = along + half;
  if (farHit < 0.f) return false;
  distance = std::max(nearHit, 0.f);
  return true;
}

bool Physics::Raycast(const render::Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
  bool found = false;
  for (auto* collider : GameObject::FindObjectsOfType<Collider>()) {
    if (!(layerMask & (1 << collider->gameObject()->layer()))) continue;
    float distance = 0.f;
    if (!collider->Raycast(ray, distance) || distance > maxDistance) continue;
    if (!found || distance < hit.distance) {
      hit.collider = collider;
      hit.distance = distance;
      hit.point = ray.GetPoint(distance);
      found = true;
    }
  }
  return found;
}

}  // namespace engine::physics
