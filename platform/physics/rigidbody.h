#pragma once
// A rigid body: the object moves as the simulation says, with the colliders under it as its
// shape. Kinematic bodies follow their transform and push dynamic ones. Values given from
// outside (forces, velocities, mass) must be finite: a non-finite one is refused with an
// error and never reaches the simulation.
#include <memory>

#include "platform/engine/object.h"

class btRigidBody;

namespace engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody : public Behaviour {
 public:
  ~Rigidbody() override;

  float mass() const { return _mass; }
  void SetMass(float mass);
  float drag() const { return _drag; }
  void SetDrag(float drag);
  float angularDrag() const { return _angularDrag; }
  void SetAngularDrag(float drag);
  bool useGravity() const { return _useGravity; }
  void SetUseGravity(bool value);
  bool isKinematic() const { return _isKinematic; }
  void SetIsKinematic(bool value);
  // The centre of mass in the object's local space (the shape's centre unless set).
  Vector3 centerOfMass() const { return _centerOfMass; }
  void SetCenterOfMass(Vector3 local);
  Vector3 worldCenterOfMass() const;

  Vector3 velocity() const;
  void SetVelocity(Vector3 v);
  Vector3 angularVelocity() const;
  void SetAngularVelocity(Vector3 v);
  // The velocity of the body at a world point.
  Vector3 GetPointVelocity(Vector3 worldPoint) const;

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

  Vector3 position() const;
  Quaternion rotation() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct PhysicsWorld;
  bool Refuse(const char* what, Vector3 v) const;
  float _mass = 1;
  float _drag = 0;
  float _angularDrag = 0.05f;
  bool _useGravity = true;
  bool _isKinematic = false;
  Vector3 _centerOfMass;
  bool _centerOfMassSet = false;
  // Owned by the physics world while enabled.
  btRigidBody* _body = nullptr;
  // The transform version the world last wrote or read, so that a move of the transform by
  // anything else teleports the body.
  std::uint64_t _seenVersion = 0;
  Vector3 _shapeCentre;  // the centre of mass the body uses (local, unscaled frame)
  bool _shapeDirty = true;
};

}  // namespace engine
