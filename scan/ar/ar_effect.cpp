/*
 * Prepares the dinosaur's alternative looks and switches between them by putting one material in
 * every slot of its renderer. Each Set makes the effect's own material copy and fills in what it
 * needs, and ActivateEffect puts that copy on the model. Disolve has to be set first, because
 * Thermal takes its normal map from the dissolve material. Thermal also needs Update while it is
 * on, to pass the heat centres' positions to its material.
 */
#include "scan/ar/ar_effect.h"

#include <limits>

#include "core/catalogue/dinosaur.h"
#include "core/selection/dino_selection.h"
#include "platform/ui/camera.h"
#include "scan/paddock/dinosaur_prefab_lab.h"

namespace ca::zepho {

using engine::render::Material;
using engine::render::Texture;

void AREffect::SetMaterials() {
  engine::render::Renderer* renderer = _renderer.get();
  if (!renderer || !_materialEffect) return;
  auto materials = renderer->sharedMaterials();
  // A renderer without slots is given one, so the effect still has somewhere to go.
  if (materials.empty()) materials.resize(1);
  for (auto& m : materials) m = _materialEffect;
  renderer->SetSharedMaterials(std::move(materials));
}

engine::render::MeshRenderer* AREffect::FindVideoBackground() {
  engine::Camera* camera = engine::Camera::main();
  return camera ? camera->GetComponentInChildren<engine::render::MeshRenderer>(true) : nullptr;
}

// A further Set copies the previous copy, so values set earlier carry over unless overwritten. The
// result is never null, which lets the Set methods use it unchecked.
void AREffect::CopyMaterial() {
  _materialEffect = _materialEffect ? std::make_shared<Material>(*_materialEffect) : std::make_shared<Material>();
}

// Has to run while the renderer still carries the model's own material: the textures are read from
// it, and SetMaterials at the end replaces it.
void Disolve::Set(engine::render::Renderer* renderer) {
  _renderer = renderer;
  _videoBackgroundRenderer = FindVideoBackground();
  CopyMaterial();
  std::shared_ptr<Material> model = renderer ? renderer->sharedMaterial() : nullptr;
  auto texture = [&](const char* property) { return model ? model->GetTexture(property) : nullptr; };
  _materialEffect->SetTexture(NORMAL, texture(BUMP_MAP));
  _materialEffect->SetTexture(MAIN_TEXTURE, texture(BASE_MAP));
  auto occlusion = texture(OCCLUSION_MAP);
  // White means unoccluded and black means non-metallic, so a model lacking these maps gets
  // neutral values.
  _materialEffect->SetTexture(AMBIENT_OCCLUSION, occlusion ? occlusion : Texture::whiteTexture());
  auto metallic = texture(METALLIC_GLOSS_MAP);
  _materialEffect->SetTexture(METALLIC_SMOOTHNESS, metallic ? metallic : Texture::blackTexture());
  SetMaterials();
}

void Disolve::ActivateEffect() {
  // White undoes the tint that Thermal::ActivateEffect leaves on this same property.
  if (auto* picture = _videoBackgroundRenderer.get(); picture && picture->sharedMaterial())
    picture->sharedMaterial()->SetColor(Color1, engine::Color::white());
  SetMaterials();
}

void Thermal::Set(engine::render::Renderer* renderer, DinosaurPrefabLab* dinoPrefab) {
  _renderer = renderer;
  _videoBackgroundRenderer = FindVideoBackground();
  CopyMaterial();
  // Without a dissolve effect on this object, the normal map already in the copied material stays.
  if (auto* dissolve = GetComponent<Disolve>(); dissolve && dissolve->_Material())
    _materialEffect->SetTexture(NORMAL_CUSTOM, dissolve->_Material()->GetTexture(Disolve::NORMAL));
  // When nothing is selected, or the selection is of another kind, the material keeps its own
  // tuning values.
  if (auto* dino = dynamic_cast<DinosaurUpdated*>(DinoSelection::_current())) {
    if (const DinosaurPosScene* pos = dino->_dinosaurPos.get()) {
      _materialEffect->SetFloat(DISTANCE_MULTIPLIER1, pos->_distanceMultiplier1);
      _materialEffect->SetFloat(DISTANCE_MULTIPLIER2, pos->_distanceMultiplier2);
      _materialEffect->SetFloat(FRESNEL_POWER, pos->_fresnelPower);
      _materialEffect->SetFloat(NORMAL_STRENGHT, pos->_normalStrength);
      _materialEffect->SetFloat(FRESNEL_MULTIPLIER, pos->_fresnelMultiplier);
    }
  }
  _thermalVisionHeatCenter1 = dinoPrefab ? dinoPrefab->_thermalVisionHeatCenter1.get() : nullptr;
  _thermalVisionHeatCenter2 = dinoPrefab ? dinoPrefab->_thermalVisionHeatCenter2.get() : nullptr;
  // A missing second centre is put infinitely far away. Update skips null centres, so this value
  // is not overwritten.
  if (!_thermalVisionHeatCenter2) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    _materialEffect->SetVector(WORLD_POSITION2, engine::Vector4(inf, inf, inf, 0.f));
  }
}

void Thermal::ActivateEffect() {
  // Lets Update start publishing. RemoveEffect only clears this flag; the tint and the material
  // stay until something else replaces them.
  _isActive = true;
  if (auto* picture = _videoBackgroundRenderer.get(); picture && picture->sharedMaterial())
    picture->sharedMaterial()->SetColor(Color1, _thermalVisionBackGroundColor);
  SetMaterials();
}

void Thermal::Update() {
  if (!_isActive || !_materialEffect) return;
  // Positions are read again on every update because the centres can move with the model.
  auto publish = [this](const char* property, engine::Transform* centre) {
    engine::Vector3 p = centre->position();
    _materialEffect->SetVector(property, engine::Vector4(p.x, p.y, p.z, 0.f));
  };
  if (auto* first = _thermalVisionHeatCenter1.get()) publish(WORLD_POSITION1, first);
  if (auto* second = _thermalVisionHeatCenter2.get()) publish(WORLD_POSITION2, second);
}

void XRay::Set(engine::render::Renderer* renderer, DinosaurPrefabLab* dinoPrefab) {
  _renderer = renderer;
  CopyMaterial();
  // Organs from an earlier Set leave the list even when there is no prefab, so the view never
  // toggles the previous model's organs.
  _organs.clear();
  if (!dinoPrefab) return;
  for (engine::GameObject* organ : dinoPrefab->InstantiateAndReturnOrgans()) _organs.emplace_back(organ);
  SetOrgansActive(false);
}

void XRay::ActivateEffect() {
  SetOrgansActive(true);
  SetMaterials();
}

// References that no longer lead to an object are skipped.
void XRay::SetOrgansActive(bool active) {
  for (auto& organ : _organs)
    if (auto* o = organ.get()) o->SetActive(active);
}

}  // namespace ca::zepho
