#pragma once
// The cut plane that reveals the dinosaur placed in an AR scene: the dissolve shaders hide
// what lies on one side of a plane whose normal and distance are published as global
// values every frame, and the reveal moves the plane across the model. The photo mode
// raises it from the feet to the top; the lab lowers it from the top to the feet and then
// grows the reveal sphere around the lab set. A post-processing volume fades in for the
// reveal and out after it; the keyword "_CALCULATEDISSOLVE" is on only while it runs.
#include <functional>

#include "platform/engine/maths.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/volume.h"
#include "scan/ar/sphere_dissolve.h"

class PlaneDissolve : public engine::Behaviour {
 public:
  static constexpr const char* CALCULATE_DISSOLVE = "_CALCULATEDISSOLVE";
  // Where the photo mode's plane is parked after the reveal: far above the model.
  static constexpr float PARKED_HEIGHT = 1000.f;

  static inline const int PlaneNormal = engine::render::Shader::PropertyToID("_PlaneNormal");
  static inline const int PlaneDistance = engine::render::Shader::PropertyToID("_PlaneDistance");

  // Raised once the lab reveal has finished.
  std::function<void()> _onLabSpawnCompleted;
  engine::Vector3 normal{0, 0, 0};
  engine::Vector3 planePoint{0, 0, 0};

  float _animationHeight = 1.f;
  float _labAnimationDuration = 2.f;
  float _dinoAnimationDuration = 2.f;
  float _targetScale = 2.f;
  float _postProcessFadeDuration = 1.f;
  engine::Ref<SphereDissolve> _sphereDissolve;
  engine::Ref<engine::render::Volume> _postProcessVolume;

  void Update() override;

  void SetAnimationAndStartDissolveEffect(engine::render::Renderer* currentDinoRenderer, bool inLab);
  engine::Routine OneFrameDelayForAnimatorSetup(engine::render::Renderer* renderer, bool inLab);
  void AnimatePlaneHeightAndSphereRadius(bool fromLab);
  void FadeInPostProcess();
  void FadeOutPostProcess();
  void SetPostProcessWeight(float weight);
  void DIYROnComplete();

 private:
  void OnLabSpawnCompleted();
};
