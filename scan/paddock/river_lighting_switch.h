#pragma once
// A river's material follows the paddock's lighting: day values for set-up 0, night values
// for any other. It listens from its creation until it is disabled, so it never hears a
// switch made before it existed.
//
// The authored fields (the switcher above all) are read when the component awakes: build
// its object inactive, fill them, then activate it.
#include <memory>

#include "platform/engine/event.h"
#include "platform/engine/maths.h"
#include "platform/engine/object.h"
#include "platform/render/material.h"
#include "scan/paddock/lighting_switcher.h"

namespace ca::zepho {

class RiverLightingSwitch : public engine::Behaviour {
 public:
  static inline const int Smoothness = engine::render::Shader::PropertyToID("_Smoothness");
  static inline const int Metallic = engine::render::Shader::PropertyToID("_Metallic");
  static inline const int Tint = engine::render::Shader::PropertyToID("_Tint");
  static inline const int Speed = engine::render::Shader::PropertyToID("_Speed");
  static inline const int Strength = engine::render::Shader::PropertyToID("_Strength");

  void Awake() override;
  void OnDisable() override;
  void HandleLightingSetupChange(int lightingSetupIndex);

  // The renderer's own material instance.
  std::shared_ptr<engine::render::Material> _riverMaterial;
  engine::Ref<LightingSwitcher> _lightingSwitcher;
  float _smoothnessDay = 0.f, _smoothnessNight = 0.f;
  float _metallicDay = 0.f, _metallicNight = 0.f;
  engine::Color _tintDay = engine::Color::white();
  engine::Color _tintNight = engine::Color::clear();
  float _speedDay = 0.f, _speedNight = 0.f;
  float _strengthDay = 0.f, _strengthNight = 0.f;

 private:
  engine::Ref<LightingSwitcher> _listening;
  engine::ListenerId _listener = 0;
};

}  // namespace ca::zepho
