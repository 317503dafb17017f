#pragma once
// Virtual cameras: placements a real camera can take. The brain on the real camera
// (camera_brain.h) makes the best one live: among the enabled virtual cameras of the
// loaded scenes, the one with the highest priority, the most recently enabled on a tie.
//
// Each virtual camera gives a pose (position and rotation) that the brain copies or blends
// to; poses are simple geometry, meant to be read by tests, not to frame a shot well.
//   VirtualCamera    its own transform's position; it aims at its look-at target when it
//                    has one, else keeps its own rotation.
//   FreeLookCamera   on a ring around its follow target: three orbits (0 top, 1 middle,
//                    2 bottom, each a height above the target and a radius), blended by the
//                    vertical axis value (1 top, 0.5 middle, 0 bottom); the heading is the
//                    horizontal axis value (degrees) plus the heading bias, 0 being behind
//                    the target (towards -z). It aims at its look-at target (or the
//                    follow target). Its axes read the camera input provider every frame.
//                    Three rig children ("TopRig", "MiddleRig", "BottomRig") each carry a
//                    noise stage.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/cameras/noise.h"
#include "platform/engine/maths.h"
#include "platform/engine/object.h"

namespace engine::cameras {

class VirtualCameraBase : public Behaviour {
 public:
  int priority = 10;

  Transform* follow() const { return _follow.get(); }
  void SetFollow(Transform* t) { _follow = t; }
  Transform* lookAt() const { return _lookAt.get(); }
  void SetLookAt(Transform* t) { _lookAt = t; }

  virtual Vector3 PosePosition() const = 0;
  virtual Quaternion PoseRotation() const = 0;

  // When it was last enabled (a run-wide counter; later is larger).
  std::uint64_t activationOrder() const { return _activation; }

  // The virtual cameras enabled now (on active objects), in the order they were enabled.
  static const std::vector<VirtualCameraBase*>& Enabled();

  ~VirtualCameraBase() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  Quaternion AimAt(Vector3 from, const Transform* target, Quaternion otherwise) const;

 private:
  Ref<Transform> _follow;
  Ref<Transform> _lookAt;
  std::uint64_t _activation = 0;
};

class VirtualCamera : public VirtualCameraBase {
 public:
  Vector3 PosePosition() const override;
  Quaternion PoseRotation() const override;
  NoiseStage* noise() const { return GetComponent<NoiseStage>(); }
};

// One value driven by an input axis: value += input x maxSpeed x dt each frame, wrapped
// (or clamped) to [minValue, maxValue].
struct AxisState {
  std::string inputAxisName;
  float value = 0.f;
  float maxSpeed = 300.f;
  float minValue = -180.f;
  float maxValue = 180.f;
  bool wrap = true;
  bool invertInput = false;
  // The last input read.
  float inputAxisValue = 0.f;

  void Update(float input, float deltaTime);
};

struct Orbit {
  float height = 0.f;
  float radius = 0.f;
};

// A rig of a free-look camera: where its noise stage lives.
class FreeLookRig : public Behaviour {
 public:
  NoiseStage* noise() const { return GetComponent<NoiseStage>(); }
};

class FreeLookCamera : public VirtualCameraBase {
 public:
  // How the camera's position blends when it becomes live or stops being live (state: the
  // brain blends every camera alike).
  enum class BlendHint { None = 0, SphericalPosition = 1, CylindricalPosition = 2, ScreenSpaceAimWhenTargetsDiffer = 3 };
  BlendHint blendHint = BlendHint::None;
  std::array<Orbit, 3> orbits{{{4.5f, 1.75f}, {2.5f, 3.f}, {0.4f, 1.3f}}};
  float headingBias = 0.f;
  AxisState xAxis{"Mouse X", 0.f, 300.f, -180.f, 180.f, true};
  AxisState yAxis{"Mouse Y", 0.5f, 2.f, 0.f, 1.f, false};

  // Rig 0 top, 1 middle, 2 bottom (none outside that range).
  FreeLookRig* GetRig(int index) const;

  void Awake() override;
  void Update() override;
  Vector3 PosePosition() const override;
  Quaternion PoseRotation() const override;

 private:
  Orbit CurrentOrbit() const;
  std::array<Ref<FreeLookRig>, 3> _rigs;
};

}  // namespace engine::cameras
