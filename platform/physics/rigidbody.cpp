/*
 * Passes settings, velocities and forces to a Bullet body that the physics world owns. OnEnable
 * registers the object with the world, and OnDisable or the destructor withdraws it. Settings are
 * kept in the object's own fields and reach Bullet through a rebuild of the body, so they can be
 * set while there is none. Velocities and forces go straight to the live body and are dropped when
 * it is absent or kinematic.
 */
#include "platform/physics/rigidbody.h"

#include <cmath>

#include "platform/engine/log.h"
#include "platform/physics/world.h"

namespace engine {

namespace {
bool Fine(float v) { return std::isfinite(v); }
}  // namespace

// IfAlive may give null, so an object that outlives the world is destroyed without touching it.
Rigidbody::~Rigidbody() {
  if (auto* w = PhysicsWorld::IfAlive()) w->Remove(this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().Add(this); }
void Rigidbody::OnDisable() {
  if (auto* w = PhysicsWorld::IfAlive()) w->Remove(this);
}

// True means the value must be dropped: callers test this first and return before changing any
// state.
bool Rigidbody::Refuse(const char* what, Vector3 v) const {
  if (Finite(v)) return false;
  Debug::LogError(std::string("Rigidbody '") + (gameObject() ? gameObject()->Path() : "?") + "': non-finite " + what +
                  " refused");
  return true;
}

// Without a live body there is nothing to rebuild, and the new value simply waits in its field.
static void Rebuilt(Rigidbody* r) {
  if (auto* w = PhysicsWorld::IfAlive(); w && w->BodyOf(r)) w->Rebuild(r);
}

void Rigidbody::SetMass(float mass) {
  // Bullet treats a mass of 0 as a static body, so zero is turned away along with negative and
  // non-finite values.
  if (!Fine(mass) || mass <= 0) {
    Debug::LogError("Rigidbody: a mass must be finite and above 0");
    return;
  }
  _mass = mass;
  Rebuilt(this);
}

void Rigidbody::SetDrag(float drag) {
  if (!Fine(drag) || drag < 0) return;
  _drag = drag;
  Rebuilt(this);
}

void Rigidbody::SetAngularDrag(float drag) {
  if (!Fine(drag) || drag < 0) return;
  _angularDrag = drag;
  Rebuilt(this);
}

void Rigidbody::SetUseGravity(bool value) {
  _useGravity = value;
  Rebuilt(this);
}

void Rigidbody::SetIsKinematic(bool value) {
  // Setting the same value again returns here and so avoids a needless rebuild.
  if (_isKinematic == value) return;
  _isKinematic = value;
  Rebuilt(this);
}

void Rigidbody::SetCenterOfMass(Vector3 local) {
  if (Refuse("centre of mass", local)) return;
  _centerOfMass = local;
  // The flag tells a centre deliberately set to (0, 0, 0) from one never set, which the vector
  // alone cannot show.
  _centerOfMassSet = true;
  Rebuilt(this);
}

Vector3 Rigidbody::worldCenterOfMass() const {
  if (_body) {
    // Flush places bodies whose transforms have moved, so the centre read next matches the current
    // transform.
    if (auto* w = PhysicsWorld::IfAlive()) w->Flush();
    return FromBt(_body->getCenterOfMassPosition());
  }
  return transform()->position();
}

Vector3 Rigidbody::velocity() const { return _body ? FromBt(_body->getLinearVelocity()) : Vector3::zero(); }

void Rigidbody::SetVelocity(Vector3 v) {
  if (Refuse("velocity", v) || !_body || _isKinematic) return;
  _body->setLinearVelocity(ToBt(v));
}

Vector3 Rigidbody::angularVelocity() const { return _body ? FromBt(_body->getAngularVelocity()) : Vector3::zero(); }

void Rigidbody::SetAngularVelocity(Vector3 v) {
  if (Refuse("angular velocity", v) || !_body || _isKinematic) return;
  _body->setAngularVelocity(ToBt(v));
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
  if (!_body || !Finite(worldPoint)) return Vector3::zero();
  // Bullet wants the offset from the centre of mass in world axes, not the point itself, and adds
  // the spin's share (angular velocity cross offset) to the linear velocity.
  return FromBt(_body->getVelocityInLocalPoint(ToBt(worldPoint) - _body->getCenterOfMassPosition()));
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (Refuse("force", force) || !_body || _isKinematic) return;
  // Bullet divides by mass, so the two modes that should ignore mass multiply by it first: with
  // mass 2, a VelocityChange of 3 becomes an impulse of 6, which changes the velocity by 3. Forces
  // act over the next step, impulses at once.
  switch (mode) {
    case ForceMode::Force: _body->applyCentralForce(ToBt(force)); break;
    case ForceMode::Acceleration: _body->applyCentralForce(ToBt(force * _mass)); break;
    case ForceMode::Impulse: _body->applyCentralImpulse(ToBt(force)); break;
    case ForceMode::VelocityChange: _body->applyCentralImpulse(ToBt(force * _mass)); break;
  }
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
  if (Refuse("force", force)) return;
  AddForce(transform()->TransformDirection(force), mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
  if (Refuse("force", force) || Refuse("position", position) || !_body || _isKinematic) return;
  // The lever arm, in world axes. With the centre at (0, 1, 0) and the position at (2, 1, 0) it is
  // (2, 0, 0), so a force of (0, 3, 0) also gives a torque of (0, 0, 6).
  btVector3 rel = ToBt(position) - _body->getCenterOfMassPosition();
  switch (mode) {
    case ForceMode::Force: _body->applyForce(ToBt(force), rel); break;
    case ForceMode::Acceleration: _body->applyForce(ToBt(force * _mass), rel); break;
    case ForceMode::Impulse: _body->applyImpulse(ToBt(force), rel); break;
    case ForceMode::VelocityChange: _body->applyImpulse(ToBt(force * _mass), rel); break;
  }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (Refuse("torque", torque) || !_body || _isKinematic) return;
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
    _body->applyTorque(ToBt(torque));
  } else {
    _body->applyTorqueImpulse(ToBt(torque));
  }
}

Vector3 Rigidbody::position() const { return transform()->position(); }
Quaternion Rigidbody::rotation() const { return transform()->rotation(); }

}  // namespace engine
