/*
 * Holds a wheel's settings and reads its state back from Bullet's raycast vehicle through the
 * physics world. Changes to shape, spring or grip rebuild the vehicle of the rigid body above,
 * while torques and steering are only stored here. The readings look up the wheel's Bullet record
 * on each call and fall back to a resting answer when there is none.
 */
#include "platform/physics/wheel_collider.h"

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/physics/world.h"

namespace engine {

void WheelCollider::OnEnable() { PhysicsWorld::Get().Add(this); }
void WheelCollider::OnDisable() {
  if (auto* w = PhysicsWorld::IfAlive()) w->Remove(this);
}

bool WheelCollider::Refuse(const char* what, float v) const {
  if (std::isfinite(v)) return false;
  Debug::LogError(std::string("WheelCollider '") + (gameObject() ? gameObject()->Path() : "?") + "': non-finite " +
                  what + " refused");
  return true;
}

// Rebuilds the whole vehicle, not just this wheel, and does nothing while the wheel is
// unregistered or no parent has a live body; the value then just stays in its field.
void WheelCollider::Changed() {
  if (!_registered) return;
  auto* w = PhysicsWorld::IfAlive();
  if (!w) return;
  if (auto* r = GetComponentInParent<Rigidbody>(); r && w->BodyOf(r)) w->RebuildVehicle(*w->BodyOf(r));
}

void WheelCollider::SetRadius(float r) {
  // The finite test is needed beside the range test: NaN <= 0 is false, so NaN would pass the
  // second one alone.
  if (Refuse("radius", r) || r <= 0) return;
  _radius = r;
  Changed();
}
void WheelCollider::SetSuspensionDistance(float d) {
  if (Refuse("suspension distance", d) || d < 0) return;
  _suspensionDistance = d;
  Changed();
}
void WheelCollider::SetSuspensionSpring(JointSpring s) {
  if (Refuse("spring", s.spring) || Refuse("damper", s.damper) || Refuse("target", s.targetPosition)) return;
  _spring = s;
  Changed();
}
void WheelCollider::SetCenter(Vector3 c) {
  if (!Finite(c)) {
    // Refuse takes a single float, so NAN is handed in to make it log the error for the whole
    // vector.
    Refuse("centre", NAN);
    return;
  }
  _center = c;
  Changed();
}
void WheelCollider::SetFriction(float f) {
  if (Refuse("friction", f) || f < 0) return;
  _friction = f;
  Changed();
}
void WheelCollider::SetMotorTorque(float t) {
  if (!Refuse("motor torque", t)) _motorTorque = t;
}
void WheelCollider::SetBrakeTorque(float t) {
  // Only the size of a brake torque counts: -200 is stored as 200.
  if (!Refuse("brake torque", t)) _brakeTorque = std::fabs(t);
}
void WheelCollider::SetSteerAngle(float degrees) {
  if (!Refuse("steer angle", degrees)) _steerAngle = degrees;
}

bool WheelCollider::isGrounded() const {
  auto* w = PhysicsWorld::IfAlive();
  const btWheelInfo* info = w ? w->WheelInfo(this) : nullptr;
  return info && info->m_raycastInfo.m_isInContact;
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
  auto* w = PhysicsWorld::IfAlive();
  const btWheelInfo* info = w ? w->WheelInfo(this) : nullptr;
  // On false, `hit` is left as the caller passed it.
  if (!info || !info->m_raycastInfo.m_isInContact) return false;
  hit.point = FromBt(info->m_raycastInfo.m_contactPointWS);
  hit.normal = FromBt(info->m_raycastInfo.m_contactNormalWS);
  // Steering is applied in the wheel's own frame before the object's rotation, so the axle turns
  // about the object's up axis.
  Vector3 right = transform()->rotation() * Quaternion::AngleAxis(_steerAngle, Vector3::up()) * Vector3::right();
  // Crossing with the normal lays both directions in the ground plane, even on a slope. On flat
  // ground, right (1, 0, 0) and normal (0, 1, 0) give forward (0, 0, 1), and the next line gives
  // sideways (1, 0, 0).
  hit.forwardDir = Vector3::Cross(right, hit.normal).normalized();
  hit.sidewaysDir = Vector3::Cross(hit.normal, hit.forwardDir).normalized();
  hit.force = static_cast<float>(info->m_wheelsSuspensionForce);
  hit.collider = w->WheelGround(this);
  return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
  auto* w = PhysicsWorld::IfAlive();
  const btWheelInfo* info = w ? w->WheelInfo(this) : nullptr;
  Quaternion steer = Quaternion::AngleAxis(_steerAngle, Vector3::up());
  if (!info || !w->WheelCentre(this, position)) {
    // With no simulated wheel the pose is that of a fully extended suspension, steered but without
    // spin.
    position = transform()->TransformPoint(_center) - transform()->up() * _suspensionDistance;
    rotation = transform()->rotation() * steer;
    return;
  }
  float spin = static_cast<float>(info->m_rotation) * Mathf::Rad2Deg;
  // The order matters: spin turns the wheel about its own axle first, then steering turns that
  // axle, then the object's rotation carries both.
  rotation = transform()->rotation() * steer * Quaternion::AngleAxis(spin, Vector3::right());
}

float WheelCollider::rpm() const {
  auto* w = PhysicsWorld::IfAlive();
  const btWheelInfo* info = w ? w->WheelInfo(this) : nullptr;
  if (!info) return 0;
  // Bullet keeps the angle turned in one step, in radians. A turn of 0.2 in a step of 0.02 s is 10
  // radians a second, about 95.5 rpm.
  return static_cast<float>(info->m_deltaRotation) / Time::fixedDeltaTime() * 60.f / (2 * Mathf::PI);
}

}  // namespace engine
