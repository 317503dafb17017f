#pragma once
// The film line's scan animation: a DNA model grows out of a pivot and slides forward
// while particles gather round it in a force field, a post-processing volume fades in and
// the camera picture takes on a tint; near the end the DNA glows white, the picture's
// tint goes back to white, and a white flash covers the picture for as long as the view
// stays. The scan flow's wait ends `_waitTimeWhenAnimationIsDone` after the main phase.
//
// The phases are tweens bound to the objects they move (pivot, force field, this one), so
// they end with the scan view.
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/render/lighting.h"
#include "platform/render/material.h"
#include "platform/render/particle_force_field.h"
#include "platform/render/particle_system.h"
#include "platform/render/volume.h"
#include "platform/ui/animator.h"
#include "scan/scan_animation.h"
#include "scan/video_background.h"

namespace ca::zepho {

class ScanAnimationEmberfall : public ScanAnimation {
 public:
  static constexpr const char* VIDEOBACKGROUND_NAME = VideoBackground::VIDEOBACKGROUND_NAME;
  // The force field's pull once the main phase has nearly ended: a value between these.
  static constexpr float MIN_FORCE_FIELD_GRAVITY = 0.12f;
  static constexpr float MAX_FORCE_FIELD_GRAVITY = 0.2f;
  static constexpr float ENDING_DURATION = 1.25f;
  static constexpr float ENDING_FRESNEL = 0.25f;
  static constexpr float WHITE_FLASH_DURATION = 1.f;

  const int Unlock = engine::ui::Animator::StringToHash("Unlock");
  const int FresnelPower = engine::render::Shader::PropertyToID("_FresnelPower");
  const int Color1 = engine::render::Shader::PropertyToID("_Color");
  const int BaseColor = engine::render::Shader::PropertyToID("_BaseColor");
  const int EmissionColor = engine::render::Shader::PropertyToID("_EmissionColor");
  const int AddColor = engine::render::Shader::PropertyToID("_AddColor");

  float _mainAnimationLength = 2.f;
  float _waitTimeWhenAnimationIsDone = 1.5f;

  engine::Ref<engine::Transform> _dnaTransform;
  engine::Ref<engine::Transform> _pivotTransform;
  engine::Color _fresnelColor = engine::Color::white();
  engine::Ref<engine::render::Volume> _volume;
  std::shared_ptr<engine::render::Material> _dnaMaterial;
  std::shared_ptr<engine::render::Material> _particleMaterial;
  std::vector<engine::Ref<engine::GameObject>> _particleSystems;
  engine::Ref<engine::render::ParticleForceField> _forceField;
  engine::Ref<engine::ui::Animator> _animator;
  // The clip the animator plays (not read).
  std::string _animation;
  engine::Ref<engine::render::Light> _light;

  float _maxFresnel = 10.f;
  float _minFresnel = 1.5f;
  float _minLightIntensity = 0.2f;
  float _maxLightIntensity = 1.f;
  engine::Color _videoBackgroundTargetColor = engine::Color::white();

  void ToggleScanAnimation() override;
  float GetAnimationTime() override;
  // Back to rest; a replay then runs every phase again.
  void Setup() override;
  void Stop() override;

  void UpdateAnimationValue(float t);
  void UpdateAnimationValuePingPong(float t);
  void EndingAnimationExplosion();
  void MakeWhiteScreenFlash();

  // The run's state, for tests.
  bool _StartedParticlesForceFieldChange() const { return _startedParticlesForceFieldChange; }
  bool _EndingAnimationStarted() const { return _endingAnimationStarted; }
  engine::render::Material* _VideoRendererMaterial() const { return _videoRendererMaterial.get(); }

 private:
  void SetPicture(int id, engine::Color c) const;
  engine::Object* ForceFieldObject() const;

  bool _startedParticlesForceFieldChange = false;
  bool _firstSetup = true;
  bool _endingAnimationStarted = false;
  engine::Color _whiteColor = engine::Color::white();
  engine::Vector3 _dnaStartingPosition{0, 0, 0};
  std::shared_ptr<engine::render::Material> _videoRendererMaterial;
};

}  // namespace ca::zepho
