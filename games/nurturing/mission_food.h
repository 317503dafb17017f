#pragma once
// The two missions that need no tool: the food mission on the head, and the final habitat
// mission whose right habitat opens the doors of the care room and wins the run.
#include <string>
#include <vector>

#include "core/catalogue/asset_link.h"
#include "core/catalogue/filters.h"
#include "games/nurturing/mission_base.h"
#include "platform/cameras/noise.h"
#include "platform/render/lighting.h"
#include "platform/render/renderer.h"
#include "platform/render/volume.h"

namespace ca::zepho::nurturing {

class FoodWindow;
class HabitatWindow;

class MissionFood : public MissionBase {
 public:
  static inline const std::string FEED = "Feed";
  VertexPtr _vertexData() override;
  bool _pauseAnimations() const override { return false; }
  void MissionStarted() override;
  void MissionEnded() override {}
  void OnMissionObjectClicked(const engine::RaycastHit& hit) override;
  bool IsOptionCorrect() override;
};

class MissionHabitat : public MissionBase {
 public:
  static inline const std::string ROAR = "Roar";
  static inline const std::string UNLOCKED = "Unlocked";
  VertexPtr _vertexData() override;
  bool _pauseAnimations() const override { return false; }
  void StartMission() override;
  void MissionStarted() override;
  engine::Routine EndMissionRoutine(bool success) override;
  void MissionEnded() override {}
  void OnMissionObjectClicked(const engine::RaycastHit& hit) override;
  bool IsOptionCorrect() override;

  engine::Ref<engine::cameras::FreeLookCamera> _freeLookCamera;
};

// The final sequence: the doors slide open onto the dinosaur's paddock, light floods in,
// and the run is won once the doors have opened.
class DoorOpener : public engine::Behaviour {
 public:
  static inline const std::string DOOR_OPEN = "DoorOpen";
  static inline const std::string EMISSION = "_EMISSION";
  static inline const std::string EMISSION_MAP = "_EmissionMap";

  void Awake() override;
  void AnimateDoorsAndSetOutsideEnvironment();
  void SetOutsideEnvironment();
  void UpdateValue(float value);
  void UpdateValuePingPong(float value);

  float _horizontalDistance = 13.f;
  float _animationTime = 2.f;
  float _delayBeforeStoppingShake = 0.25f;
  float _waitTimeBeforePopupOnceOpened = 2.f;
  float _maxEnvironmentIntensity = 1.f;
  float _targetBloomIntensity = 1.4f;
  float _targetSpotAngle = 70.f;
  engine::Ref<engine::Transform> _rightDoorTransform;
  engine::Ref<engine::Transform> _lefttDoorTransform;
  engine::Ref<engine::GameObject> _outside;
  engine::Ref<engine::render::Volume> _postProcessVolume;
  std::vector<AssetLink<Paddock>> _paddocks;
  std::vector<std::shared_ptr<engine::render::Texture>> _outsideTextures;
  engine::Ref<engine::render::Renderer> _outsideQuadRenderer;
  engine::Ref<engine::render::Light> _volumetricLightBeam;
  engine::Ref<engine::render::Renderer> _habitatQuadRenderer;
  engine::Ref<engine::cameras::VirtualCamera> _habitatCam;

 private:
  engine::Routine WinAfterDoors();
  engine::Color _startingEnvironmentColor;
  float _startingbBloomIntensity = 0.f;
  engine::Ref<engine::cameras::NoiseStage> _camNoise;
};

}  // namespace ca::zepho::nurturing
