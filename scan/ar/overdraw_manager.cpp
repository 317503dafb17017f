/*
 * Swaps the set's renderers to one shared tinted material and back.
 * FindAllMeshRenderersAndFillDictionary fills two parallel lists, renderers and their material
 * memories, which DisableOverdraw matches by index to undo what EnableOverdraw replaced.
 * OverdrawFeatureEnabler is separate and flips the pipeline's layer masks and renderer feature.
 */
#include "scan/ar/overdraw_manager.h"

#include <algorithm>

namespace ca::zepho {

using engine::render::Material;

void OverdrawManager::Awake() {
  // With a copy, the tint set by SetOverdrawColor does not change the material assigned in the
  // editor.
  _overdrawMaterial = _overdrawMaterial ? std::make_shared<Material>(*_overdrawMaterial) : std::make_shared<Material>();
}

void OverdrawManager::FindAllMeshRenderersAndFillDictionary() {
  _renderers.clear();
  _materialMemories.clear();
  for (auto* renderer : GetComponentsInChildren<engine::render::MeshRenderer>(true)) {
    _renderers.emplace_back(renderer);
    auto* memory = renderer->GetComponent<OverdrawMaterialMemory>();
    if (!memory) memory = renderer->gameObject()->AddComponent<OverdrawMaterialMemory>();
    // Has to run while the renderers still carry their own materials; after EnableOverdraw it
    // would remember the overdraw material instead.
    memory->_materials = renderer->sharedMaterials();
    _materialMemories.emplace_back(memory);
  }
}

void OverdrawManager::ActiveOverdraw(bool active, VisionEffects effect) {
  if (!active) return DisableOverdraw();
  EnableOverdraw();
  // The slots share one material, so a single colour change is enough for all renderers.
  SetOverdrawColor(effect);
}

void OverdrawManager::EnableOverdraw() {
  for (auto& ref : _renderers) {
    auto* renderer = ref.get();
    if (!renderer) continue;
    auto materials = renderer->sharedMaterials();
    // The slot count stays the same, which lets DisableOverdraw restore the materials by index.
    std::fill(materials.begin(), materials.end(), _overdrawMaterial);
    renderer->SetSharedMaterials(std::move(materials));
  }
}

void OverdrawManager::DisableOverdraw() {
  for (size_t i = 0; i < _renderers.size(); ++i) {
    auto* renderer = _renderers[i].get();
    auto* memory = i < _materialMemories.size() ? _materialMemories[i].get() : nullptr;
    if (!renderer || !memory) continue;
    auto materials = renderer->sharedMaterials();
    // A memory shorter than the renderer's slots gives back what it holds; the rest stay.
    size_t n = std::min(materials.size(), memory->_materials.size());
    for (size_t k = 0; k < n; ++k) materials[k] = memory->_materials[k];
    renderer->SetSharedMaterials(std::move(materials));
  }
}

void OverdrawManager::SetOverdrawColor(VisionEffects effect) {
  if (!_overdrawMaterial) return;
  // An effect other than these two leaves the last tint in place.
  if (effect == VisionEffects::XRay) _overdrawMaterial->SetColor(BaseColor, _xRayVisionColor);
  if (effect == VisionEffects::Thermal) _overdrawMaterial->SetColor(BaseColor, _thermalVisionColor);
}

void OverdrawFeatureEnabler::EnableOverdraw() {
  if (auto* data = _universalRendererData.get()) data->opaqueLayerMask = data->transparentLayerMask = _overdrawLayerMask;
  if (auto* feature = _overdrawRendererFeature.get()) feature->SetActive(true);
}

void OverdrawFeatureEnabler::DisableOverdraw() {
  if (auto* data = _universalRendererData.get()) data->opaqueLayerMask = data->transparentLayerMask = _regularLayerMask;
  if (auto* feature = _overdrawRendererFeature.get()) feature->SetActive(false);
}

}  // namespace ca::zepho
