#include "platform/render/lighting.h"

#include "platform/engine/engine.h"

namespace engine::render {

// Defined empty here; the defaults are set by ResetForTests when this file is initialised.
std::shared_ptr<Material> RenderSettings::skybox;
AmbientMode RenderSettings::ambientMode;
Color RenderSettings::ambientSkyColor;
Color RenderSettings::ambientEquatorColor;
Color RenderSettings::ambientGroundColor;
Color RenderSettings::ambientLight;
float RenderSettings::ambientIntensity;
bool RenderSettings::fog;
FogMode RenderSettings::fogMode;
Color RenderSettings::fogColor;
float RenderSettings::fogStartDistance;
float RenderSettings::fogEndDistance;
float RenderSettings::fogDensity;

std::vector<LightmapData> LightmapSettings::lightmaps;
std::shared_ptr<LightProbes> LightmapSettings::lightProbes;

namespace {

// Any use of the settings links this file, so the reset hook is always installed.
const bool kHooked = (RenderSettings::ResetForTests(), Engine::onReset().Add([] {
  RenderSettings::ResetForTests();
  LightmapSettings::ResetForTests();
}),
                      true);

}  // namespace

void RenderSettings::ResetForTests() {
  skybox.reset();
  ambientMode = AmbientMode::Skybox;
  ambientSkyColor = {0.212f, 0.227f, 0.259f, 1};
  ambientEquatorColor = {0.114f, 0.125f, 0.133f, 1};
  ambientGroundColor = {0.047f, 0.043f, 0.035f, 1};
  ambientLight = {0.212f, 0.227f, 0.259f, 1};
  ambientIntensity = 1.f;
  fog = false;
  fogMode = FogMode::ExponentialSquared;
  fogColor = {0.5f, 0.5f, 0.5f, 1};
  fogStartDistance = 0.f;
  fogEndDistance = 300.f;
  fogDensity = 0.01f;
}

void LightmapSettings::ResetForTests() {
  lightmaps.clear();
  lightProbes.reset();
}

}  // namespace engine::render
