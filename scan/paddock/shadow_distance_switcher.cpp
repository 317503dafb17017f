#include "scan/paddock/shadow_distance_switcher.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/engine/engine.h"
#include "platform/render/pipeline.h"

namespace ca::zepho {
namespace {

using engine::render::PipelineSettings;
using engine::render::RenderPipelineAsset;

RenderPipelineAsset& Copy() {
  static std::shared_ptr<RenderPipelineAsset> copy;
  static const bool hooked = (engine::Engine::onReset().Add([] { copy.reset(); }), true);
  (void)hooked;
  if (!copy) {
    auto current = PipelineSettings::currentRenderPipeline();
    copy = current ? current->Clone() : std::make_shared<RenderPipelineAsset>();
    PipelineSettings::SetDefaultRenderPipeline(copy);
    PipelineSettings::SetQualityRenderPipeline(copy);
  }
  return *copy;
}

}  // namespace

void ShadowDistanceSwitcher::SwitchToDistance(float dist, int cascade) {
  RenderPipelineAsset& settings = Copy();
  settings.shadowCascadeCount = cascade;
  settings.shadowDistance = dist;
}

float ShadowDistanceSwitcher::PaddockShadowDistance(engine::Vector3 camStart, engine::Vector3 dinoPosition,
                                                    float maxRadius, float maxHeight, bool underwater, float min) {
  float height = dinoPosition.y + maxHeight;
  float orbit = std::sqrt(maxRadius * maxRadius + height * height);
  float start = camStart.magnitude();
  float k = underwater ? UNDERWATER_MULTIPLIER : GROUND_MULTIPLIER;
  return std::max(k * std::max(orbit, start), min);
}

void ShadowDistanceSwitcher::SwitchToPaddockShadowDistance(engine::Vector3 camStart, engine::Vector3 dinoPosition,
                                                           float maxRadius, float maxHeight, bool underwater,
                                                           float min) {
  SwitchToDistance(PaddockShadowDistance(camStart, dinoPosition, maxRadius, maxHeight, underwater, min), 1);
}

}  // namespace ca::zepho
