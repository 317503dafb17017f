#pragma once
// Stand-alone pieces of the lab's looks: a heat point whose position the thermal shaders
// read, and the pulsing chromatic aberration of the underwater scenes.
#include "platform/engine/object.h"
#include "platform/render/material.h"
#include "platform/render/volume.h"
#include "platform/tween/tween.h"

namespace ca::zepho {

class ThermalCenterPoint : public engine::Behaviour {
 public:
  static inline const int WorldPosition = engine::render::Shader::PropertyToID("_WorldPosition");
  // Publishes "_WorldPosition" (w = 0) every frame.
  void Update() override;
};

class UnderwaterPostProcessAnimation : public engine::Behaviour {
 public:
  float _minChromaticAberrationValue = 0.6f;
  float _maxChromaticAberrationValue = 1.f;
  float _animationTime = 2.f;

  // Starts the endless back-and-forth of the aberration on the volume's profile (nothing
  // when it has none).
  void OnEnable() override;
  void OnDisable() override;
  engine::render::ChromaticAberration* _ChromaticAberration() const { return _chromaticAberration; }

 private:
  engine::render::ChromaticAberration* _chromaticAberration = nullptr;
  engine::TweenPtr _pulse;
};

}  // namespace ca::zepho
