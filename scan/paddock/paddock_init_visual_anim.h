#pragma once
// The intro effect of a current-line paddock opened right after a scan: once the loading
// window has gone, a claw (carnivores) or kick overlay plays on a canvas and the cameras'
// post-processing (depth of field, vignette, lift-gamma-gain) eases from its authored
// strength back to neutral along a curve; the overlay's animation events jolt the camera
// and play a bite or tail sound. Opened any other way, the effect is set neutral at once.
//
// The effect works on a deep copy of the authored profile, so nothing it changes reaches
// the profile asset or its components.
#include <memory>
#include <string>
#include <vector>

#include "platform/cameras/camera_post_processing.h"
#include "platform/cameras/impulse_source.h"
#include "platform/engine/maths.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/render/volume.h"
#include "platform/ui/animation_curve.h"
#include "platform/ui/animator.h"
#include "platform/ui/image.h"

namespace ca::zepho {

class Diet;
class DinosaurAudioEvents;
class DinosaurPrefabUpdated;

class PaddockInitVisualAnim : public engine::Behaviour {
 public:
  void Init(DinosaurPrefabUpdated* dino, bool fromScan);
  void InitLocked();
  engine::Routine InitRoutine();
  void AssignProfileComponent();
  static std::shared_ptr<engine::render::VolumeProfile> CopyProfile(
      const std::shared_ptr<engine::render::VolumeProfile>& profile);
  // Animation event of the overlay.
  void OnClaw();

  // Carnivores are the dinosaurs whose diet has this asset's name.
  const Diet* _carnivoreSO = nullptr;
  bool _volumeEffectsActive = true;
  std::shared_ptr<engine::render::VolumeProfile> _volume;
  float _animationDuration = 1.f;
  float _beforeAnimationDuration = 0.f;
  engine::AnimationCurve _curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  std::vector<engine::Ref<engine::cameras::CameraPostProcessing>> _settings;
  engine::Ref<engine::Transform> _paddockCameraTransform;  // authored, not read

  bool _UIEffectsActive = true;
  engine::Ref<engine::ui::Animator> _UIEffectsAnimator;
  std::vector<engine::Ref<engine::ui::Image>> _effectImages;
  std::string _clawSprite;
  std::string _kickSprite;
  engine::Ref<engine::GameObject> _canvasGameobject;

  engine::Ref<engine::cameras::ImpulseSource> _impulseSource;
  std::vector<engine::Vector3> _impulseVelocities;
  int _impulseIndex = 0;

  engine::Ref<DinosaurAudioEvents> _dinoAudioEvents;
  // The components of the profile copy (none when the copy lacks one).
  engine::render::DepthOfField* _dof = nullptr;
  engine::render::Vignette* _vignette = nullptr;
  engine::render::LiftGammaGain* _gain = nullptr;
  std::shared_ptr<engine::render::VolumeProfile> _profileCopy;

 private:
  static bool CurrentIsCarnivore(const Diet* carnivore);
  void RefreshSettings();
};

}  // namespace ca::zepho
