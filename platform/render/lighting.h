#pragma once
// Scene lighting as state: lights, the scene's render settings (skybox, ambient light,
// fog), its lightmap array and baked light probes, and reflection probes. Nothing is lit;
// the values are what a test reads back.
//
// The scene-wide settings (RenderSettings, LightmapSettings) are global, as the engine
// keeps them for the active scene, and go back to their defaults on the engine's reset.
#include <array>
#include <memory>
#include <vector>

#include "platform/engine/maths.h"
#include "platform/engine/object.h"
#include "platform/render/material.h"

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
  // The cone of a spot light, in degrees.
  float spotAngle = 30.f;
  LightShadows shadows = LightShadows::None;
  float shadowStrength = 1.f;
  // The render pipeline's light layers this light affects, one bit per layer.
  unsigned renderingLayerMask = 1u;
};

// Where ambient light comes from.
enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

class RenderSettings {
 public:
  static std::shared_ptr<Material> skybox;
  static AmbientMode ambientMode;
  static Color ambientSkyColor;
  static Color ambientEquatorColor;
  static Color ambientGroundColor;
  // The flat ambient colour.
  static Color ambientLight;
  static float ambientIntensity;
  static bool fog;
  static FogMode fogMode;
  static Color fogColor;
  static float fogStartDistance;
  static float fogEndDistance;
  static float fogDensity;

  static void ResetForTests();
};

// One entry of the lightmap array: a colour map and its direction map.
struct LightmapData {
  std::shared_ptr<Texture> lightmapColor;
  std::shared_ptr<Texture> lightmapDir;
};

// Baked lighting of one light probe: 9 coefficients for each of red, green and blue.
struct SphericalHarmonicsL2 {
  std::array<float, 27> coefficients{};
  friend bool operator==(const SphericalHarmonicsL2&, const SphericalHarmonicsL2&) = default;
};

// The baked light probes of a scene.
class LightProbes {
 public:
  std::vector<SphericalHarmonicsL2> bakedProbes;
  int count() const { return static_cast<int>(bakedProbes.size()); }
};

class LightmapSettings {
 public:
  static std::vector<LightmapData> lightmaps;
  // None when the scene has no probes.
  static std::shared_ptr<LightProbes> lightProbes;

  static void ResetForTests();
};

// A reflection probe with its baked cubemap.
class ReflectionProbe : public Behaviour {
 public:
  std::shared_ptr<Texture> bakedTexture;
};

}  // namespace engine::render
