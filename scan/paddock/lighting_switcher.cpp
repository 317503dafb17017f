/*
 * Switches a scene between baked lighting setups. SetupLightMaps must run first: it lays the
 * lightmaps of all setups end to end in one list and records how many belong to a setup.
 * ChangeLightMapIndex then moves renderers and terrains to the chosen setup's part of that list
 * and applies its other settings through the helper methods. SetLockedOrUnlocked and
 * ChangeToNextLightMapIndex both go through it.
 */
#include "scan/paddock/lighting_switcher.h"

#include "framework/kit/component_extensions.h"
#include "platform/ui/camera.h"

namespace ca::zepho {

using engine::render::LightmapSettings;
using engine::render::RenderSettings;

void LightingSwitcher::SetupLightMaps() {
  if (_lightingSetups.empty()) return;
  // The first setup's count stands for all, so the setups need equally many colour maps. Two
  // setups of three maps fill slots 0 to 2 and 3 to 5; with uneven counts Reindex would point into
  // the wrong setup.
  int perSetup = static_cast<int>(_lightingSetups.front().LightMapColors.size());
  _lightMapsDataPerLightingSetup = perSetup;
  _totalLightMapsCount = static_cast<int>(_lightingSetups.size()) * perSetup;
  _lightMapsDatas.assign(static_cast<size_t>(_totalLightMapsCount), {});
  size_t next = 0;
  for (const auto& setup : _lightingSetups) {
    for (size_t j = 0; j < setup.LightMapColors.size() && next < _lightMapsDatas.size(); ++j, ++next) {
      _lightMapsDatas[next].lightmapColor = setup.LightMapColors[j];
      _lightMapsDatas[next].lightmapDir = j < setup.LightMapDirs.size() ? setup.LightMapDirs[j] : nullptr;
    }
  }
  LightmapSettings::lightmaps = _lightMapsDatas;
}

// The order of _lightingSetups matters: the first is for an unlocked dinosaur, the second for a
// locked one.
void LightingSwitcher::SetLockedOrUnlocked(bool dinoUnlocked) { ChangeLightMapIndex(dinoUnlocked ? 0 : 1); }

int LightingSwitcher::Reindex(int lightmapIndex, int setupIndex) const {
  int perSetup = _lightMapsDataPerLightingSetup;
  // A renderer without a lightmap would otherwise be given a slot of the night.
  if (perSetup == 0 || lightmapIndex < 0) return lightmapIndex;
  // The remainder drops the setup the index came from. With three maps per setup, index 1 moved to
  // setup 1 becomes 4, and 4 moved to setup 0 becomes 1 again; repeating a switch changes nothing.
  return lightmapIndex % perSetup + setupIndex * perSetup;
}

void LightingSwitcher::ChangeLightMapIndex(int index) {
  // An index without a setup changes nothing and raises no event.
  if (index < 0 || static_cast<size_t>(index) >= _lightingSetups.size()) return;
  const LightingSetup& setup = _lightingSetups[static_cast<size_t>(index)];

  for (auto& r : _staticRenderers)
    if (auto* renderer = r.get()) renderer->SetLightmapIndex(Reindex(renderer->lightmapIndex(), index));
  for (auto& t : _terrains)
    if (auto* terrain = t.get()) terrain->SetLightmapIndex(Reindex(terrain->lightmapIndex(), index));

  if (auto* camera = engine::Camera::main())
    ComponentExtensions::GetOrAddComponent<engine::PipelineCameraData>(camera->gameObject())
        ->SetRenderer(setup._cameraRendererIndex);

  // Deactivation comes first, so an object on both lists ends up active.
  DeactivateGameObjects(setup);
  ActivateGameObjects(setup);
  ChangeSkyboxAndAmbientLightSettings(setup);
  ChangeMixedLightsSettings(setup);
  LoadLightProbesAtIndex(setup);
  ChangeFogSettings(setup);
  if (auto* probe = _reflectionProbe.get()) probe->bakedTexture = setup.ReflectionTexture;
  RenderSettings::ambientIntensity = setup.EnvironmentLighting;

  // Listeners should take the index from the argument: on a direct call _currentLightSetupIndex
  // still holds the previous setup while they run.
  OnLightingSetupChanged.Invoke(index);
  _currentLightSetupIndex = index;
}

void LightingSwitcher::ChangeToNextLightMapIndex() {
  int perSetup = _lightMapsDataPerLightingSetup;
  int setups = perSetup == 0 ? 0 : _totalLightMapsCount / perSetup;
  // Wraps to the first setup: with two setups, 0 leads to 1 and 1 to 0. Before SetupLightMaps the
  // count is 0, which also gives 0.
  int next = _currentLightSetupIndex + 1 < setups ? _currentLightSetupIndex + 1 : 0;
  _currentLightSetupIndex = next;
  ChangeLightMapIndex(next);
}

void LightingSwitcher::DeactivateGameObjects(const LightingSetup& setup) {
  for (const auto& o : setup.GameObjectsToDeactivate)
    if (auto* object = o.get()) object->SetActive(false);
}

void LightingSwitcher::ActivateGameObjects(const LightingSetup& setup) {
  for (const auto& o : setup.GameObjectsToActivate)
    if (auto* object = o.get()) object->SetActive(true);
}

void LightingSwitcher::ChangeSkyboxAndAmbientLightSettings(const LightingSetup& setup) {
  // The skybox changes just for setups that ask for it; the ambient values below are written for
  // every setup.
  if (setup.ChangeSkyboxMaterial) RenderSettings::skybox = setup.SkyBoxMaterial;
  RenderSettings::ambientMode = setup.AmbientMode;
  RenderSettings::ambientGroundColor = setup.GroundColor;
  RenderSettings::ambientEquatorColor = setup.EquatorColor;
  RenderSettings::ambientSkyColor = setup.SkyColor;
  RenderSettings::ambientLight = setup.FlatColor;
}

void LightingSwitcher::ChangeMixedLightsSettings(const LightingSetup& setup) {
  // Lights and data are paired by position, so reordering one list means reordering the other.
  // Lights beyond the data keep their settings.
  for (size_t i = 0; i < _mixedLights.size() && i < setup.MixedLightDatas.size(); ++i) {
    auto* light = _mixedLights[i].get();
    if (!light) continue;
    const MixedLightData& data = setup.MixedLightDatas[i];
    light->color = data.Color;
    light->intensity = data.Intensity;
    light->bounceIntensity = data.IndirectMultiplier;
    light->shadows = data.ShadowType;
    light->shadowStrength = data.ShadowStrength;
    light->renderingLayerMask = data.LightLayers;
  }
}

void LightingSwitcher::LoadLightProbesAtIndex(const LightingSetup& setup) {
  if (!LightmapSettings::lightProbes) {
    // No probe object is made just to hold nothing, but an existing one is emptied by a setup
    // without probes.
    if (setup.LightProbesData.empty()) return;
    LightmapSettings::lightProbes = std::make_shared<engine::render::LightProbes>();
  }
  LightmapSettings::lightProbes->bakedProbes = setup.LightProbesData;
}

void LightingSwitcher::ChangeFogSettings(const LightingSetup& setup) {
  if (!setup.FogEnabled) return;
  RenderSettings::fogMode = setup.FogMode;
  RenderSettings::fogColor = setup.FogColor;
  RenderSettings::fogStartDistance = setup.FogStart;
  RenderSettings::fogEndDistance = setup.FogEnd;
  RenderSettings::fogDensity = setup.FogDensity;
}

// Stores the scene's current probes in the setup at _saveSlotIndex, where LoadLightProbesAtIndex
// later reads them; a scene without probes empties that slot.
void LightingSwitcher::GetCurrentLightProbesDataFromScene() {
  if (_saveSlotIndex < 0 || static_cast<size_t>(_saveSlotIndex) >= _lightingSetups.size()) return;
  auto& slot = _lightingSetups[static_cast<size_t>(_saveSlotIndex)].LightProbesData;
  if (LightmapSettings::lightProbes)
    slot = LightmapSettings::lightProbes->bakedProbes;
  else
    slot.clear();
}

}  // namespace ca::zepho
