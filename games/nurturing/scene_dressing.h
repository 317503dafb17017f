#pragma once
// The care scene fitted to its dinosaur: the spotlight, mission targets, habitat camera and
// shadow distance scaled to the size of the body; the under-water variant; the shader clock;
// and the head's reset of the model's "Unlocked" flag.
#include <string>
#include <utility>
#include <vector>

#include "platform/cameras/virtual_camera.h"
#include "platform/engine/object.h"
#include "platform/render/lighting.h"
#include "platform/render/renderer.h"
#include "platform/render/volume.h"
#include "platform/ui/animation_curve.h"
#include "platform/world/mesh.h"
#include "screens/games/min_max.h"

namespace engine::ui {
class Animator;
}

namespace ca::zepho {

class DinoSizeSampler : public engine::Behaviour {
 public:
  static constexpr float CAMERA_SHADOW_DISTANCE_MULTIPLIER = 1.4f;

  // Unclamped linear remap; an empty input range maps to out.Min.
  static float Remap(float In, std::pair<float, float> InMinMax, std::pair<float, float> OutMinMax);
  void Init(const engine::Mesh& dinoMesh);
  // The size fraction the last Init found (0 to 1).
  float _sampled() const { return _a; }

  engine::AnimationCurve _curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  MinMax _minMaxDinoSize{1.f, 6.f};
  MinMax _minMaxSpotlightHeight{4.f, 8.f};
  MinMax _minMaxSpotlightIntensity{100.f, 250.f};
  engine::Ref<engine::Transform> _spotLightTransform;
  MinMax _minMaxMissionTargetScale{0.3f, 0.5f};
  std::vector<engine::Ref<engine::Transform>> _missionTargetTransforms;
  engine::Ref<engine::Transform> _habitatMissionTargetTransform;
  float _habitatTargetRatio = 2.f;
  MinMax _minMaxHabitatCameraDistance{6.f, 10.f};
  engine::Ref<engine::Transform> _cinemachineHabitatCam;

 private:
  float _a = 0.f;
};

class UnderwaterHandler : public engine::Behaviour {
 public:
  static inline const std::string EmissionColor = "_EmissionColor";
  void Init(bool isUnderwater);

  std::vector<engine::Ref<engine::GameObject>> _hiddenUnderwater;
  std::vector<engine::Ref<engine::GameObject>> _shownUnderwater;
  engine::Ref<engine::Transform> _habitatCamTransform;
  engine::Ref<engine::Transform> _foodCamTransform;
  engine::Color _floodLightsDiskColor{0.2f, 0.6f, 1.f, 1.f};
  std::vector<engine::Ref<engine::render::Renderer>> _floodLightDisks;
  engine::Color _floodLightsColor{0.3f, 0.7f, 1.f, 1.f};
  float _floodLightsIntensity = 1.2f;
  std::vector<engine::Ref<engine::render::Light>> _floodLights;
  float _habitatCameraDistanceRatio = 1.7f;
  engine::Ref<engine::cameras::FreeLookCamera> _cinemachineFreeLook;
  float _underwaterDinosaurHeight = 5.f;

 private:
  engine::Ref<engine::render::Volume> _underwaterVolume;
};

class TimeParameterFeeder : public engine::Behaviour {
 public:
  static inline const std::string CustomTime = "_customTime";
  static constexpr float WRAP = 3600.f;
  void Update() override { Feed(); }
  float _CustomTime() const { return _customTime; }

 protected:
  virtual void Feed();
  float _customTime = 0.f;
};

class NurturingGameBase : public engine::Behaviour {};

class NurturingGameHead : public NurturingGameBase {
 public:
  static inline const std::string UNLOCKED = "Unlocked";
  void Init();
  void CloseWindow();

 private:
  engine::Ref<engine::ui::Animator> _dinoAnimator;
};

}  // namespace ca::zepho
