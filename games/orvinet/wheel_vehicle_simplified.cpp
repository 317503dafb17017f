/*
 * Drives the truck on its wheel colliders and keeps the wheel models in step with them.
 * FixedUpdate reads the input, measures forward speed and sets steering and torques; Update reuses
 * that speed for the exhaust. The first step without throttle input starts the Acceleration
 * coroutine, which raises `_mul`, and ResetThrottleMul ends it on a hit, a pause or ResetTruck.
 * TruckWheelUpdater separately tells each TruckWheel it found in Start to copy its collider's
 * pose.
 */
#include "games/orvinet/wheel_vehicle_simplified.h"

#include <algorithm>
#include <cmath>

#include "games/orvinet/energy_controller.h"
#include "games/orvinet/trail_end.h"
#include "platform/engine/engine.h"

namespace ca::zepho::orvinet {

using engine::Mathf;
using engine::Vector3;

void WheelVehicleSimplified::Start() {
  _rigidbody = GetComponent<engine::Rigidbody>();
  // Found once: every counted hit restarts the ramp.
  if (auto* energy = engine::GameObject::FindObjectOfType<EnergyController>(true)) {
    engine::Ref<WheelVehicleSimplified> self(this);
    energy->_onHitTaken.AddScoped(this, [self] {
      if (auto* truck = self.get()) truck->ResetThrottleMul();
    });
  }
  if (auto* body = _rigidbody.get(); body && _centerOfMass) body->SetCenterOfMass(_centerOfMass->localPosition());
  _wheels.clear();
  for (auto* w : gameObject()->GetComponentsInChildren<engine::WheelCollider>(true)) {
    _wheels.emplace_back(w);
    w->SetMotorTorque(0);
    w->SetBrakeTorque(_brakeForce);
  }
}

float WheelVehicleSimplified::Velocity() const {
  auto* body = _rigidbody.get();
  return body ? body->velocity().sqrMagnitude() : 0.f;
}

void WheelVehicleSimplified::FixedUpdate() {
  auto* body = _rigidbody.get();
  auto* input = _input.get();
  if (!body) return;
  // Only the component along the truck's own forward axis counts, so sideways sliding adds nothing
  // and rolling backwards gives a negative value.
  _speedValue = transform()->InverseTransformDirection(body->velocity()).z;
  _throttle = input ? input->_throttle() : 0.f;
  _steering = _turnInputCurve.Evaluate(input ? input->_steering() : 0.f) * _steerAngle;

  // The wheels close a share of the remaining angle each fixed step. With a target of 30 and a
  // share of 0.2, a wheel at 0 goes to 6, then 10.8. A zero target uses the return share instead.
  float share = Mathf::Clamp01(_steering != 0 ? _steerSpeed : _noSteerReturnSpeed);
  for (auto& ref : _turnWheel)
    if (auto* w = ref.get()) w->SetSteerAngle(w->steerAngle() + (_steering - w->steerAngle()) * share);

  auto drive = [this](float brake, float motor) {
    for (auto& ref : _driveWheel) {
      if (auto* w = ref.get()) {
        w->SetBrakeTorque(brake);
        w->SetMotorTorque(motor);
      }
    }
  };
  auto* manager = GameManager::Instance();
  float speed = std::fabs(_speedValue);
  if (manager && manager->_paused) {
    // Runs on every paused step, so after the pause the ramp begins again from 1.
    ResetThrottleMul();
    for (auto& ref : _wheels) {
      if (auto* w = ref.get()) {
        w->SetMotorTorque(0);
        w->SetBrakeTorque(_handBrake);
      }
    }
  } else if (input && input->_noThrottleInput()) {
    // The flag stays set after the ramp has finished, so the coroutine isn't started again until
    // ResetThrottleMul clears it.
    if (!_rampStarted) {
      _rampStarted = true;
      _accelerationRoutine = StartCoroutine(Acceleration());
    }
    // Brakes only while the truck rolls backwards faster than `_speedToBrake`: with 2, a speed of
    // -3 brakes and -1 is left to the motor.
    float brake = _speedValue < -_speedToBrake ? _brakeForce : 0.f;
    // `_mul` stretches the curve along its speed axis and doesn't scale the torque itself: at
    // `_mul` 2, a speed of 10 reads the curve at 5.
    drive(brake, _throttle * _torqueCurve.Evaluate(speed / _mul));
  } else if (_throttle > 0) {
    float brake = _speedValue < -_speedToBrake ? _brakeForce : 0.f;
    drive(brake, _throttle * _fastTorqueCurve.Evaluate(speed));
  } else if (_throttle < 0) {
    float brake = _speedValue > _speedToBrake ? _brakeForce : 0.f;
    drive(brake, _throttle * _fastTorqueCurve.Evaluate(speed));
  } else {
    drive(0, 0);
  }
  body->AddForce(-transform()->up() * _speedValue * _downForce);
}

void WheelVehicleSimplified::Update() {
  auto* manager = GameManager::Instance();
  const bool paused = manager && manager->_paused;
  const float speed = std::fabs(_speedValue);
  // At a standstill the share is taken as full: the exhaust is at its thickest.
  const float share = speed > 0 ? Mathf::Clamp01(_emissionDecreaseRate / speed) : 1.f;
  // With the default values, a speed of 2.4 gives a share of 1.2 / 2.4 = 0.5 and a rate of 2 + 6 *
  // 0.5 = 5.
  const float rate =
      paused ? 0.f : _particleEmissionRate.Min + (_particleEmissionRate.Max - _particleEmissionRate.Min) * share;
  for (auto& ref : gasParticles)
    if (auto* p = ref.get()) p->emission().rateOverDistance = rate;
}

engine::Routine WheelVehicleSimplified::Acceleration() {
  const float start = engine::Time::time();
  while (_mul < _maxThrottleMul) {
    float elapsed = engine::Time::time() - start;
    // Computed from the elapsed time, not added up per frame, so the frame rate doesn't change the
    // ramp. With a maximum of 2 over 8 s, 4 s gives 1.5. A duration of zero goes straight to the
    // maximum.
    _mul = 1 + (_maxThrottleMul - 1) * Mathf::Clamp01(_timeToGoFullThrottle > 0 ? elapsed / _timeToGoFullThrottle : 1);
    if (_mul >= _maxThrottleMul) break;
    co_await engine::NextFrame();
  }
  _mul = _maxThrottleMul;
}

void WheelVehicleSimplified::ResetThrottleMul() {
  _mul = 1;
  if (_rampStarted) StopCoroutine(_accelerationRoutine);
  _accelerationRoutine = {};
  _rampStarted = false;
}

void WheelVehicleSimplified::ResetTruck(Vector3 position, Vector3 forward) {
  ResetThrottleMul();
  transform()->SetPosition(position);
  // A zero vector has no direction to look along, so the truck then keeps its rotation.
  if (forward.sqrMagnitude() > 0) transform()->SetRotation(engine::Quaternion::LookRotation(forward, Vector3::up()));
  if (auto* body = _rigidbody.get()) {
    // Without clearing both velocities the body would carry its old motion on from the new
    // position.
    body->SetAngularVelocity(Vector3::zero());
    body->SetVelocity(Vector3::zero());
  }
}

void TruckWheel::Start() { _wheelCollider = GetComponent<engine::WheelCollider>(); }

void TruckWheel::VisualUpdate() {
  auto* wheel = _wheelCollider.get();
  auto* model = _model.get();
  if (!wheel || !model) return;
  Vector3 position;
  engine::Quaternion rotation;
  wheel->GetWorldPose(position, rotation);
  model->SetRotation(rotation);
  // The offset is applied on top of the rotation just copied from the collider. Since that copy
  // overwrites the model's rotation every time, the offset doesn't build up.
  model->SetLocalRotation(model->localRotation() * engine::Quaternion::Euler(_localRotOffset));
  model->SetPosition(position);
}

void TruckWheelUpdater::Start() {
  _suspensions.clear();
  for (auto* w : gameObject()->GetComponentsInChildren<TruckWheel>(true)) _suspensions.emplace_back(w);
}

void TruckWheelUpdater::Update() {
  if (engine::Time::frameCount() % WHEEL_UPDATE_RATE != 0) return;
  for (auto& ref : _suspensions)
    if (auto* w = ref.get()) w->VisualUpdate();
}

}  // namespace ca::zepho::orvinet
