#pragma once
// The baked lighting set-ups of a paddock scene (0 day, 1 night) and the switch between
// them.
//
// Every set-up's lightmaps are installed together once, when the switcher awakes, as one
// array laid out set-up after set-up; a switch only re-points the listed static renderers
// and terrains at the chosen set-up's slice and swaps what is not baked (camera renderer,
// objects shown per set-up, skybox and ambient light, mixed lights, light probes, fog,
// reflection cubemap), so it loads nothing and completes at once.
//
// The authored fields are read when the component awakes: build its object inactive, fill
// them, then activate it (or call TestLightingInScene again).
//
// OnLightingSetupChanged is raised before the new index is stored: a listener that asks
// IsDay() during the switch still sees the previous set-up.
#include <memory>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/maths.h"
#include "platform/engine/object.h"
#include "platform/render/lighting.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace ca::zepho {

// The values a mixed light takes in one set-up.
struct MixedLightData {
  engine::Color Color = engine::Color::white();
  float Intensity = 1.f;
  float IndirectMultiplier = 1.f;  // the light's bounce intensity
  engine::render::LightShadows ShadowType = engine::render::LightShadows::None;
  float BakedShadowAngle = 4.f;  // authoring value, not applied at run time
  float ShadowStrength = 0.6f;
  unsigned LightLayers = 2u;  // light layer 1
};

struct LightingSetup {
  int _cameraRendererIndex = 0;
  // Entry i belongs to the switcher's mixed light i.
  std::vector<MixedLightData> MixedLightDatas;

  bool ChangeSkyboxMaterial = true;
  std::shared_ptr<engine::render::Material> SkyBoxMaterial;
  engine::render::AmbientMode AmbientMode = engine::render::AmbientMode::Skybox;
  float EnvironmentLighting = 1.f;  // the ambient intensity
  engine::Color SkyColor;
  engine::Color EquatorColor;
  engine::Color GroundColor;
  engine::Color FlatColor;

  bool FogEnabled = false;
  engine::Color FogColor;
  engine::render::FogMode FogMode = engine::render::FogMode::Linear;
  float FogStart = 0.f;
  float FogEnd = 0.f;
  float FogDensity = 0.f;

  std::vector<engine::Ref<engine::GameObject>> GameObjectsToDeactivate;
  std::vector<engine::Ref<engine::GameObject>> GameObjectsToActivate;

  // The set-up's lightmaps, direction and colour in the same order.
  std::vector<std::shared_ptr<engine::render::Texture>> LightMapDirs;
  std::vector<std::shared_ptr<engine::render::Texture>> LightMapColors;
  // One per light probe of the scene.
  std::vector<engine::render::SphericalHarmonicsL2> LightProbesData;

  bool ChangeReflectionTexture = false;
  std::shared_ptr<engine::render::Texture> ReflectionTexture;

  bool LinearFog() const { return FogMode == engine::render::FogMode::Linear; }
  bool ExponentialFog() const { return FogMode == engine::render::FogMode::Exponential; }
  bool SkyboxAmbient() const { return AmbientMode == engine::render::AmbientMode::Skybox; }
  bool GradientAmbient() const { return AmbientMode == engine::render::AmbientMode::Trilight; }
  bool FlatAmbient() const { return AmbientMode == engine::render::AmbientMode::Flat; }
};

class LightingSwitcher : public engine::Behaviour {
 public:
  void Awake() override { SetupLightMaps(); }

  // Installs every set-up's lightmaps as the scene's lightmap array.
  void SetupLightMaps();
  void TestLightingInScene() { SetupLightMaps(); }

  bool IsDay() const { return _currentLightSetupIndex == 0; }
  // Day for an unlocked dinosaur, night for a locked one.
  void SetLockedOrUnlocked(bool dinoUnlocked);
  // Switches to a set-up; an index at or beyond the number of set-ups changes nothing.
  void ChangeLightMapIndex(int lightSetupIndex);
  // The next set-up, back to the first after the last.
  void ChangeToNextLightMapIndex();

  void DeactivateGameObjects(const LightingSetup& setup);
  void ActivateGameObjects(const LightingSetup& setup);
  void ChangeSkyboxAndAmbientLightSettings(const LightingSetup& setup);
  void ChangeMixedLightsSettings(const LightingSetup& setup);
  void LoadLightProbesAtIndex(const LightingSetup& setup);
  void ChangeFogSettings(const LightingSetup& setup);

  // Authoring: keeps the scene's current probe coefficients in the set-up _saveSlotIndex.
  void GetCurrentLightProbesDataFromScene();

  std::vector<engine::Ref<engine::render::Terrain>> _terrains;
  std::vector<engine::Ref<engine::render::MeshRenderer>> _staticRenderers;
  engine::Ref<engine::render::ReflectionProbe> _reflectionProbe;
  std::vector<engine::Ref<engine::render::Light>> _mixedLights;
  std::vector<LightingSetup> _lightingSetups;
  int _saveSlotIndex = 0;

  std::vector<engine::render::LightmapData> _lightMapsDatas;
  int _lightMapsDataPerLightingSetup = 0;
  int _totalLightMapsCount = 0;
  int _currentLightSetupIndex = 0;

  engine::Event<int> OnLightingSetupChanged;

 private:
  // A lightmap index moved into the set-up's slice; "no lightmap" (negative) stays.
  int Reindex(int lightmapIndex, int setupIndex) const;
};

}  // namespace ca::zepho
