#pragma once
// Lights as state: what a light would add to the scene, were anything lit.
#include "platform/engine/maths.h"
#include "platform/engine/object.h"

namespace engine::render {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

class Light : public Behaviour {
 public:
  LightType type = LightType::Directional;
  Color color = Color::white();
  float intensity = 1.f;
  // The light's share of bounced (indirect) light.
  float bounceIntensity = 1.f;
  float range = 10.f;
  LightShadows shadows = LightShadows::None;
  float shadowStrength = 1.f;
  // The render pipeline's light layers this light affects, one bit per layer.
  unsigned renderingLayerMask = 1u;
};

}  // namespace engine::render
