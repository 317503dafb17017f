#pragma once
// The care camera: an orbit (free-look) camera around the dinosaur that one finger turns and
// two fingers zoom, a close-up camera per mission that takes over while the mission runs and
// shakes on a wrong option, and the group cameras of the food and habitat views.
#include <string>
#include <vector>

#include "core/catalogue/placement.h"
#include "platform/cameras/camera_brain.h"
#include "platform/cameras/noise.h"
#include "platform/cameras/target_group.h"
#include "platform/cameras/virtual_camera.h"
#include "platform/engine/object.h"
#include "platform/touch/finger_filter.h"
#include "screens/games/min_max.h"

namespace ca::zepho::nurturing {

class GameManager;
class MissionsController;

// Zooms the orbit: spreading two fingers brings the camera closer, down to `_zoomFactor` of
// the authored radius of each orbit.
class PinchZoom : public engine::Behaviour {
 public:
  void Init(const std::vector<CameraRigInfo>& cameraRigs);
  void Update() override;
  bool _active() const { return _isActive; }

  engine::Ref<engine::cameras::FreeLookCamera> _dinoCam;
  float _zoomFactor = 0.6f;
  float _sensitivity = 1.f;
  engine::touch::FingerFilter _use;
  MinMax _topRadius, _middleRadius, _bottomRadius;

 private:
  bool _isActive = false;
  bool _init = false;
};

class NurturingCam : public engine::Behaviour {
 public:
  static inline const std::string ROAR = "Roar";

  void Init();
  void OnDestroy() override;
  void FocusMission(engine::cameras::VirtualCamera* missionCamera);
  void FocusDino();
  void WrongTool();
  void Shake(bool play);
  float HandleEditorInputs(const std::string& axisName) const;
  float HandleTouchInputs(const std::string& axisName) const;

  engine::Ref<MissionsController> _missionsController;
  engine::Ref<PinchZoom> _pinchZoom;
  engine::Ref<engine::cameras::CameraBrain> _cinemachineBrain;
  float _touchSensitivity_x = -100.f;
  float _touchSensitivity_y = 20.f;
  engine::Ref<engine::cameras::FreeLookCamera> _dinoCam;
  engine::Ref<engine::cameras::TargetGroup> _groupComposerDino;
  engine::Ref<engine::cameras::TargetGroup> _groupComposerFood;
  engine::Ref<engine::cameras::TargetGroup> _groupComposerHabitat;
  engine::Ref<engine::Transform> _foodCameraTransform;
  engine::Ref<engine::Transform> _habitatCameraTransform;
  int _lastPosFreelookCamX = 220;
  float _lastPosFreelookCamY = 0.5f;
  float _amplitude = 0.3f;
  float _frequency = 0.3f;
  float _wrongAnswerShakeDuration = 1.5f;

  const std::vector<engine::Ref<engine::cameras::NoiseStage>>& _Noises() const { return _noises; }

 private:
  engine::Ref<GameManager> _game;
  std::vector<engine::Ref<engine::cameras::NoiseStage>> _noises;
};

// Shows an object exactly while the primary pointer is held and the game runs.
class ActivateObjectIfMouseDown : public engine::Behaviour {
 public:
  void Update() override;
  engine::Ref<engine::GameObject> _go;
};

// Keeps an interface element over a point of the scene, the point held no nearer than one
// unit in front of the camera.
class Target : public engine::Behaviour {
 public:
  void Init(engine::Transform* target) { _targetToFollow = target, _isInit = target != nullptr; }
  void LateUpdate() override;

 private:
  engine::Ref<engine::Transform> _targetToFollow;
  bool _isInit = false;
};

}  // namespace ca::zepho::nurturing
