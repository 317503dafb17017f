#pragma once
// A wheel: a suspended ray from its centre down its object's -y, on the rigid body above it,
// with motor torque, brake torque and a steering angle, simulated by the physics module's
// vehicle model (the ray finds the ground, the spring and damper hold the body up along the
// wheel's travel, the tyre friction drives and brakes it). At rest the wheel stands at the
// spring's target position, whatever the spring's stiffness, carrying its share of the
// body's weight. A wheel without a rigid body above it does nothing.
// Non-finite torques and angles are refused with an error.
#include "platform/engine/object.h"

namespace engine {

class Collider;

struct WheelHit {
  Vector3 point;
  Vector3 normal;
  Vector3 forwardDir;
  Vector3 sidewaysDir;
  float force = 0;
  Collider* collider = nullptr;
};

struct JointSpring {
  float spring = 35000;
  float damper = 4500;
  float targetPosition = 0.5f;
};

class WheelCollider : public Behaviour {
 public:
  float radius() const { return _radius; }
  void SetRadius(float r);
  // The suspension's travel below the wheel's rest position.
  float suspensionDistance() const { return _suspensionDistance; }
  void SetSuspensionDistance(float d);
  JointSpring suspensionSpring() const { return _spring; }
  void SetSuspensionSpring(JointSpring s);
  Vector3 center() const { return _center; }
  void SetCenter(Vector3 c);
  // Tyre grip (1: the vehicle model's default).
  float friction() const { return _friction; }
  void SetFriction(float f);

  float motorTorque() const { return _motorTorque; }
  void SetMotorTorque(float t);
  float brakeTorque() const { return _brakeTorque; }
  void SetBrakeTorque(float t);
  // Degrees about the wheel's up axis; positive turns right.
  float steerAngle() const { return _steerAngle; }
  void SetSteerAngle(float degrees);

  bool isGrounded() const;
  bool GetGroundHit(WheelHit& hit) const;
  // The wheel's world position (on its suspension) and rotation (steer and spin).
  void GetWorldPose(Vector3& position, Quaternion& rotation) const;
  float rpm() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct PhysicsWorld;
  bool Refuse(const char* what, float v) const;
  void Changed();
  float _radius = 0.5f;
  float _suspensionDistance = 0.3f;
  JointSpring _spring;
  Vector3 _center;
  float _friction = 1;
  float _motorTorque = 0;
  float _brakeTorque = 0;
  float _steerAngle = 0;
  bool _registered = false;
};

}  // namespace engine
