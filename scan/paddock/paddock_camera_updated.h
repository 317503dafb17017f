#pragma once
// The camera of a current-line paddock scene. Each initialisation cuts to a fixed start
// camera at the model's camera start point and, one frame later, enables a free-look camera
// that orbits the model (three orbits from the dinosaur's placement) and aims at a group of
// the model's root, body and head; the brain blends there over its default blend time.
//
// The user turns the free-look camera by dragging one finger, only while input is on (an
// unlocked dinosaur by day): the component installs the cameras' input-axis provider, tied
// to itself so that it never outlives the paddock scene. It also plays the model's
// camera-shake requests as a temporary noise profile on the free-look rigs, and starts the
// paddock's intro effect.
#include <memory>
#include <string>
#include <vector>

#include "platform/cameras/camera_brain.h"
#include "platform/cameras/noise.h"
#include "platform/cameras/target_group.h"
#include "platform/cameras/virtual_camera.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace ca::zepho {

class DinosaurPosScene;
class DinosaurPrefabUpdated;
class PaddockInitVisualAnim;

class PaddockCameraUpdated : public engine::Behaviour {
 public:
  static inline const std::string HORIZONTAL = "Mouse X";
  static inline const std::string VERTICAL = "Mouse Y";

  void Awake() override;
  void OnDestroy() override;

  void Init(bool unlocked, DinosaurPrefabUpdated* dino, const DinosaurPosScene* dinoPos, bool fromScan);
  // Turns the user's control of the free-look camera on or off.
  void ToggleCameraInput(bool active);

  void ResetToVirtual();
  void LinkShake(DinosaurPrefabUpdated* dino);
  void Shake(float time, float frequency, float amplitude);
  engine::Routine PlayShakeEffect(std::shared_ptr<engine::cameras::NoiseProfile> settings, float duration,
                                  float frequency, float amplitude);
  void SetNoise(const std::shared_ptr<engine::cameras::NoiseProfile>& settings, float frequency, float amplitude);

  void StartCameraBehaviour(const DinosaurPosScene* positionData, engine::Transform* lookAt,
                            engine::Transform* lookAtHead, engine::Transform* follow, engine::Transform* start);
  void SetVirtualCameraSettings(engine::Transform* start, engine::Transform* lookAt);
  void SetFreeLookCameraSettings(engine::Transform* lookAt, engine::Transform* lookAtHead, engine::Transform* follow,
                                 const DinosaurPosScene* positionData);
  engine::Routine SwitchToFreeLook();

  // The input-axis providers.
  float NoInput(const std::string& axisName) const;
  float HandleTouchInputs(const std::string& axisName) const;
  float HandleEditorInputs(const std::string& axisName) const;

  engine::Ref<engine::cameras::CameraBrain> _brain;
  engine::Ref<engine::cameras::TargetGroup> _composer;
  engine::Ref<engine::cameras::VirtualCamera> _start;
  engine::Ref<engine::cameras::FreeLookCamera> _freelook;
  std::shared_ptr<engine::cameras::NoiseProfile> _wobbleNoise;
  std::shared_ptr<engine::cameras::NoiseProfile> _handheldNoise;
  float _touchSensitivity_x = -50.f;
  float _touchSensitivity_y = -10.f;
  engine::Ref<PaddockInitVisualAnim> _paddockVisuals;
  float _defaultBlendTime = 2.f;
  std::vector<engine::Ref<engine::cameras::FreeLookRig>> _rigs;

 private:
  void InstallAxisProvider(bool active);
  // True from a reset to the start view until the free-look blend time is given back: a
  // second reset meanwhile must not keep the brain's cut (0) as the blend time.
  bool _blendSuspended = false;
};

}  // namespace ca::zepho
