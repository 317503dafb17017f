#pragma once
// The render pipeline's settings as state: the pipeline asset (shadow distance and
// cascades, the renderers a camera can pick by index with their layer masks and
// switchable features), and which asset is in use.
//
// The asset in use is the current quality level's own one when it has one, else the
// graphics settings' default. Both start as one shared default asset (the asset the build
// carries) and go back to it on the engine's reset. Code that wants to change settings at
// run time without touching the carried asset clones it and installs the clone.
#include <memory>
#include <string>
#include <vector>

namespace engine::render {

// One switchable pass of a renderer (an outline, an overdraw view, ...).
struct RendererFeature {
  std::string name;
  bool isActive = true;
  void SetActive(bool active) { isActive = active; }
};

// A renderer the pipeline offers to cameras: which layers it draws opaque and transparent,
// and its features.
class RendererData {
 public:
  std::string name;
  int opaqueLayerMask = -1;
  int transparentLayerMask = -1;
  std::vector<std::shared_ptr<RendererFeature>> rendererFeatures;
  RendererFeature* FindFeature(const std::string& featureName) const;
};

class RenderPipelineAsset {
 public:
  std::string name = "PipelineAsset";
  float shadowDistance = 50.f;
  int shadowCascadeCount = 4;
  // Shared with clones: a clone carries its own shadow values but draws with the same
  // renderers, as the engine's copy of a settings asset does.
  std::vector<std::shared_ptr<RendererData>> renderers;

  std::shared_ptr<RenderPipelineAsset> Clone() const;
};

class PipelineSettings {
 public:
  // The graphics settings' pipeline.
  static std::shared_ptr<RenderPipelineAsset> defaultRenderPipeline();
  static void SetDefaultRenderPipeline(std::shared_ptr<RenderPipelineAsset> asset);

  static int qualityLevel();
  // Any level may be chosen; levels without an asset of their own use the default.
  static void SetQualityLevel(int level);
  // The current quality level's own asset (none when it has none).
  static std::shared_ptr<RenderPipelineAsset> qualityRenderPipeline();
  static void SetQualityRenderPipeline(std::shared_ptr<RenderPipelineAsset> asset);

  // The asset that renders now.
  static std::shared_ptr<RenderPipelineAsset> currentRenderPipeline();
  // The asset the build carries (what both start with).
  static const std::shared_ptr<RenderPipelineAsset>& builtAsset();

  static void ResetForTests();
};

}  // namespace engine::render
