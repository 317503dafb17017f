/*
 * Keeps one process-wide record of pipeline assets and finds the one in use by looking up the
 * selected level, then falling back to the default. The record is built on first access, which
 * also ties its reset to the engine's. Setters store the shared pointer itself, so later edits to
 * an installed asset show through the getters.
 */
#include "platform/render/pipeline.h"

#include <map>

#include "platform/engine/engine.h"

namespace engine::render {
namespace {

struct PipelineState {
  std::shared_ptr<RenderPipelineAsset> built = std::make_shared<RenderPipelineAsset>();
  std::shared_ptr<RenderPipelineAsset> graphicsDefault = built;
  std::map<int, std::shared_ptr<RenderPipelineAsset>> perQuality;
  int level = 0;
};

PipelineState& P() {
  static PipelineState state;
  // A static initialiser runs once, so repeated calls add no second reset handler.
  static const bool hooked = (Engine::onReset().Add([] { PipelineSettings::ResetForTests(); }), true);
  (void)hooked;
  return state;
}

}  // namespace

RendererFeature* RendererData::FindFeature(const std::string& featureName) const {
  // Null entries are skipped and the first match wins, active or not; the list keeps ownership.
  for (const auto& f : rendererFeatures)
    if (f && f->name == featureName) return f.get();
  return nullptr;
}

std::shared_ptr<RenderPipelineAsset> RenderPipelineAsset::Clone() const {
  auto copy = std::make_shared<RenderPipelineAsset>(*this);
  copy->name = name + "(Clone)";
  return copy;
}

std::shared_ptr<RenderPipelineAsset> PipelineSettings::defaultRenderPipeline() { return P().graphicsDefault; }
void PipelineSettings::SetDefaultRenderPipeline(std::shared_ptr<RenderPipelineAsset> asset) {
  P().graphicsDefault = std::move(asset);
}

int PipelineSettings::qualityLevel() { return P().level; }
void PipelineSettings::SetQualityLevel(int level) { P().level = level; }

std::shared_ptr<RenderPipelineAsset> PipelineSettings::qualityRenderPipeline() {
  auto& p = P();
  auto it = p.perQuality.find(p.level);
  return it == p.perQuality.end() ? nullptr : it->second;
}

void PipelineSettings::SetQualityRenderPipeline(std::shared_ptr<RenderPipelineAsset> asset) {
  auto& p = P();
  // Null removes the current level's entry; other levels keep theirs.
  if (asset)
    p.perQuality[p.level] = std::move(asset);
  else
    p.perQuality.erase(p.level);
}

std::shared_ptr<RenderPipelineAsset> PipelineSettings::currentRenderPipeline() {
  auto own = qualityRenderPipeline();
  return own ? own : P().graphicsDefault;
}

const std::shared_ptr<RenderPipelineAsset>& PipelineSettings::builtAsset() { return P().built; }

void PipelineSettings::ResetForTests() {
  // The carried asset is overwritten in place, so pointers to it taken earlier stay valid and see
  // the default values.
  auto& p = P();
  *p.built = RenderPipelineAsset{};
  p.graphicsDefault = p.built;
  p.perQuality.clear();
  p.level = 0;
}

}  // namespace engine::render
