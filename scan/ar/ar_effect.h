#pragma once
// The looks of the dinosaur in the AR scenes, made by swapping the model's materials: every
// slot of the model's renderer gets the effect's own material. The normal view's material
// (`Disolve`) is also the one the reveal's cut plane acts on, in both AR scenes; the lab's
// thermal view (`Thermal`) tints the camera picture and follows the model's heat centres;
// the X-ray view (`XRay`) shows the organs inside the model.
//
// Each effect keeps a private copy of its editor-set material, made when it is set up, so
// the asset itself never changes.
#include <memory>
#include <vector>

#include "platform/engine/maths.h"
#include "platform/engine/object.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace ca::zepho {

class DinosaurPrefabLab;

class AREffect : public engine::Behaviour {
 public:
  static inline const int Color1 = engine::render::Shader::PropertyToID("_Color");

  // The effect's material: the editor-set asset, then the effect's own copy once set up.
  std::shared_ptr<engine::render::Material> _materialEffect;

  // Every slot of the model's renderer draws with the effect's material.
  void SetMaterials();
  virtual void ActivateEffect() { SetMaterials(); }

  engine::render::Renderer* _Renderer() const { return _renderer.get(); }

 protected:
  // The camera picture: the first mesh renderer under the main camera.
  static engine::render::MeshRenderer* FindVideoBackground();
  // A private copy of the editor-set material (a blank one without it).
  void CopyMaterial();

  engine::Ref<engine::render::Renderer> _renderer;
};

class Disolve : public AREffect {
 public:
  // Texture properties as (effect material, model material).
  static constexpr const char* NORMAL = "Normal";
  static constexpr const char* BUMP_MAP = "_BumpMap";
  static constexpr const char* MAIN_TEXTURE = "MainTexture";
  static constexpr const char* BASE_MAP = "_BaseMap";
  static constexpr const char* AMBIENT_OCCLUSION = "AmbientOcclusion";
  static constexpr const char* OCCLUSION_MAP = "_OcclusionMap";
  static constexpr const char* METALLIC_SMOOTHNESS = "MetallicSmoothness";
  static constexpr const char* METALLIC_GLOSS_MAP = "_MetallicGlossMap";

  // Takes the model's textures into a copy of the dissolve material and draws the model
  // with it.
  void Set(engine::render::Renderer* renderer);
  // Back to the normal view: the camera picture untinted, the dissolve material on.
  void ActivateEffect() override;
  engine::render::Material* _Material() const { return _materialEffect.get(); }

 private:
  engine::Ref<engine::render::MeshRenderer> _videoBackgroundRenderer;
};

class Thermal : public AREffect {
 public:
  static constexpr const char* NORMAL_CUSTOM = "Normal";
  static constexpr const char* DISTANCE_MULTIPLIER1 = "_DistanceMultiplier1";
  static constexpr const char* DISTANCE_MULTIPLIER2 = "_DistanceMultiplier2";
  static constexpr const char* FRESNEL_POWER = "_FresnelPower";
  static constexpr const char* NORMAL_STRENGHT = "NormalStrenght";
  static constexpr const char* FRESNEL_MULTIPLIER = "_FresnelMultiplier";
  static constexpr const char* WORLD_POSITION1 = "_WorldPosition1";
  static constexpr const char* WORLD_POSITION2 = "_WorldPosition2";

  // The camera picture's colour in the thermal view.
  engine::Color _thermalVisionBackGroundColor{0.05f, 0.0f, 0.35f, 1.f};

  // Runs after the dissolve effect on the same object is set.
  void Set(engine::render::Renderer* renderer, DinosaurPrefabLab* dinoPrefab);
  void ActivateEffect() override;
  void RemoveEffect() { _isActive = false; }
  // Follows the heat centres while the view is on.
  void Update() override;
  bool _IsActive() const { return _isActive; }

 private:
  bool _isActive = false;
  engine::Ref<engine::render::MeshRenderer> _videoBackgroundRenderer;
  engine::Ref<engine::Transform> _thermalVisionHeatCenter1;
  engine::Ref<engine::Transform> _thermalVisionHeatCenter2;
};

class XRay : public AREffect {
 public:
  // Makes the model's organs, hidden until the view is on.
  void Set(engine::render::Renderer* renderer, DinosaurPrefabLab* dinoPrefab);
  void ActivateEffect() override;
  void RemoveEffect() { SetOrgansActive(false); }
  void SetOrgansActive(bool active);
  const std::vector<engine::Ref<engine::GameObject>>& _Organs() const { return _organs; }

 private:
  std::vector<engine::Ref<engine::GameObject>> _organs;
};

}  // namespace ca::zepho
