#pragma once
// The truck: a rigid body on wheel colliders that drives itself. With no throttle input it
// accelerates forward on its own, its torque multiplier growing from x1 to x2 over 8 s; the
// player steers, or drives forward and back. Every fixed step sets the wheels' steering,
// motor and brake torques and pushes the body down in proportion to its forward speed.
#include <string>
#include <vector>

#include "games/orvinet/input_manager.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/particle_system.h"
#include "platform/ui/animation_curve.h"
#include "screens/games/min_max.h"

namespace ca::zepho::orvinet {

class WheelVehicleSimplified : public engine::Behaviour {
 public:
  engine::Ref<InputManager> _input;
  std::vector<engine::Ref<engine::WheelCollider>> _driveWheel;
  std::vector<engine::Ref<engine::WheelCollider>> _turnWheel;
  engine::Ref<engine::Transform> _centerOfMass;
  // The exhaust: thickest up to `_emissionDecreaseRate` units per second, thinning beyond,
  // none while paused.
  std::vector<engine::Ref<engine::render::ParticleSystem>> gasParticles;
  MinMax _particleEmissionRate{2, 8};
  float _emissionDecreaseRate = 1.2f;
  float _steerAngle = 30;
  float _steerSpeed = 0.2f;
  float _noSteerReturnSpeed = 0.3f;
  float _downForce = 28;
  float _speedToBrake = 2;
  float _brakeForce = 80;
  float _handBrake = 100;
  engine::AnimationCurve _torqueCurve = engine::AnimationCurve::Linear(-1, -1, 1, 1);
  engine::AnimationCurve _fastTorqueCurve = engine::AnimationCurve::Linear(-1, -1, 1, 1);
  engine::AnimationCurve _turnInputCurve = engine::AnimationCurve::Linear(-1, -1, 1, 1);
  float _maxThrottleMul = 2;
  float _timeToGoFullThrottle = 8;

  // Forward speed in the truck's own frame (signed), the current torque multiplier, the
  // squared speed of the body.
  float _speed() const { return _speedValue; }
  float _throttleMul() const { return _mul; }
  float Velocity() const;

  void ResetTruck(engine::Vector3 position, engine::Vector3 forward);
  void ResetThrottleMul();

  void Start() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  engine::Routine Acceleration();
  engine::Ref<engine::Rigidbody> _rigidbody;
  std::vector<engine::Ref<engine::WheelCollider>> _wheels;
  float _speedValue = 0;
  float _steering = 0;
  float _throttle = 0;
  float _mul = 1;
  engine::Coroutine _accelerationRoutine;
  bool _rampStarted = false;
};

// Each wheel's visible model follows its collider's pose.
class TruckWheel : public engine::Behaviour {
 public:
  engine::Vector3 _localRotOffset;
  engine::Ref<engine::Transform> _model;
  void Start() override;
  void VisualUpdate();

 private:
  engine::Ref<engine::WheelCollider> _wheelCollider;
};

// Updates the wheels under it on every even frame.
class TruckWheelUpdater : public engine::Behaviour {
 public:
  static constexpr int WHEEL_UPDATE_RATE = 2;
  void Start() override;
  void Update() override;

 private:
  std::vector<engine::Ref<TruckWheel>> _suspensions;
};

}  // namespace ca::zepho::orvinet
