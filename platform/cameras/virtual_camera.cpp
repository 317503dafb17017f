/*
 * Keeps the list of enabled cameras and computes their poses on demand. Enabling stamps a camera
 * with a growing number and puts it at the end of the list; disabling or destruction takes it out.
 * A free-look camera turns input into axis values in Update, and its pose methods derive orbit,
 * position and aim from those values at each call.
 */
#include "platform/cameras/virtual_camera.h"

#include <cmath>

#include "platform/cameras/camera_input.h"
#include "platform/engine/engine.h"

namespace engine::cameras {
namespace {
std::uint64_t NextActivation() {
  static std::uint64_t counter = 0;
  return ++counter;
}

std::vector<VirtualCameraBase*>& EnabledCameras() {
  static std::vector<VirtualCameraBase*> cameras;
  return cameras;
}

void Forget(VirtualCameraBase* camera) { std::erase(EnabledCameras(), camera); }

}  // namespace

const std::vector<VirtualCameraBase*>& VirtualCameraBase::Enabled() { return EnabledCameras(); }

VirtualCameraBase::~VirtualCameraBase() { Forget(this); }

void VirtualCameraBase::OnEnable() {
  _activation = NextActivation();
  // Removed first, so that enabling twice leaves one entry, now at the end.
  Forget(this);
  EnabledCameras().push_back(this);
}

void VirtualCameraBase::OnDisable() { Forget(this); }

Quaternion VirtualCameraBase::AimAt(Vector3 from, const Transform* target, Quaternion otherwise) const {
  if (!target) return otherwise;
  Vector3 direction = target->position() - from;
  // A target at the camera's own position gives no direction to look along.
  if (direction.sqrMagnitude() < 1e-10f) return otherwise;
  return Quaternion::LookRotation(direction);
}

Vector3 VirtualCamera::PosePosition() const { return transform()->position(); }

Quaternion VirtualCamera::PoseRotation() const {
  return AimAt(transform()->position(), lookAt(), transform()->rotation());
}

void AxisState::Update(float input, float deltaTime) {
  inputAxisValue = input;
  value += (invertInput ? -input : input) * maxSpeed * deltaTime;
  float range = maxValue - minValue;
  // With limits -180 and 180, a value of 190 becomes -170. An empty range goes to the clamp,
  // because adding or subtracting 0 would never end the loops.
  if (wrap && range > 0) {
    while (value > maxValue) value -= range;
    while (value < minValue) value += range;
  } else {
    value = Mathf::Clamp(value, minValue, maxValue);
  }
}

void FreeLookCamera::Awake() {
  static const char* const kNames[3] = {"TopRig", "MiddleRig", "BottomRig"};
  for (int i = 0; i < 3; ++i) {
    GameObject* rig = GameObject::Create(kNames[i], transform());
    rig->AddComponent<NoiseStage>();
    _rigs[static_cast<size_t>(i)] = rig->AddComponent<FreeLookRig>();
  }
}

FreeLookRig* FreeLookCamera::GetRig(int index) const {
  if (index < 0 || index > 2) return nullptr;
  return _rigs[static_cast<size_t>(index)].get();
}

void FreeLookCamera::Update() {
  float dt = Time::deltaTime();
  xAxis.Update(CameraInput::GetInputAxis(xAxis.inputAxisName), dt);
  yAxis.Update(CameraInput::GetInputAxis(yAxis.inputAxisName), dt);
}

Orbit FreeLookCamera::CurrentOrbit() const {
  float y = Mathf::Clamp01(yAxis.value);
  const Orbit& top = orbits[0];
  const Orbit& middle = orbits[1];
  const Orbit& bottom = orbits[2];
  if (y >= 0.5f) {
    // Stretches the upper half to 0..1: y 0.75 gives t 0.5, which with the default orbits is
    // height 3.5 and radius 2.375.
    float t = (y - 0.5f) * 2.f;
    return {Mathf::Lerp(middle.height, top.height, t), Mathf::Lerp(middle.radius, top.radius, t)};
  }
  float t = y * 2.f;
  return {Mathf::Lerp(bottom.height, middle.height, t), Mathf::Lerp(bottom.radius, middle.radius, t)};
}

Vector3 FreeLookCamera::PosePosition() const {
  Vector3 centre = follow() ? follow()->position() : transform()->position();
  Orbit orbit = CurrentOrbit();
  Quaternion heading = Quaternion::Euler(0, xAxis.value + headingBias, 0);
  return centre + heading * Vector3(0, orbit.height, -orbit.radius);
}

Quaternion FreeLookCamera::PoseRotation() const {
  const Transform* target = lookAt() ? lookAt() : follow();
  return AimAt(PosePosition(), target, transform()->rotation());
}

}  // namespace engine::cameras
