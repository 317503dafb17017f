#pragma once
// The lab set's look in the thermal and X-ray views: every renderer of the set draws with
// one flat material tinted for the view, and gets its own materials back in the normal
// view. Each renderer's authored materials are remembered on its object
// (`OverdrawMaterialMemory`), filled when the set is authored.
//
// `OverdrawFeatureEnabler` switches the render pipeline's overdraw pass and layer masks;
// being pipeline-wide, they are put back when it is disabled (the lab ends).
#include <memory>
#include <vector>

#include "platform/engine/maths.h"
#include "platform/engine/object.h"
#include "platform/render/material.h"
#include "platform/render/pipeline.h"
#include "platform/render/renderer.h"
#include "scan/ar/vision_effects.h"

namespace ca::zepho {

class OverdrawMaterialMemory : public engine::Behaviour {
 public:
  std::vector<std::shared_ptr<engine::render::Material>> _materials;
};

class OverdrawManager : public engine::Behaviour {
 public:
  static inline const int BaseColor = engine::render::Shader::PropertyToID("_BaseColor");

  std::shared_ptr<engine::render::Material> _overdrawMaterial;
  engine::Color _thermalVisionColor{1.f, 0.35f, 0.1f, 1.f};
  engine::Color _xRayVisionColor{0.3f, 0.8f, 1.f, 1.f};
  std::vector<engine::Ref<engine::render::MeshRenderer>> _renderers;
  std::vector<engine::Ref<OverdrawMaterialMemory>> _materialMemories;

  // Replaces the editor-set material by a copy of its own.
  void Awake() override;
  // Authoring: every mesh renderer under the set, with its current materials remembered.
  void FindAllMeshRenderersAndFillDictionary();
  void ActiveOverdraw(bool active, VisionEffects effect);
  void EnableOverdraw();
  void DisableOverdraw();
  void SetOverdrawColor(VisionEffects effect);
};

class OverdrawFeatureEnabler : public engine::Behaviour {
 public:
  std::shared_ptr<engine::render::RendererData> _universalRendererData;
  std::shared_ptr<engine::render::RendererFeature> _overdrawRendererFeature;
  int _regularLayerMask = -1;
  int _overdrawLayerMask = 0;

  void EnableOverdraw();
  void DisableOverdraw();
  void OnDisable() override { DisableOverdraw(); }
};

}  // namespace ca::zepho
