#pragma once
// What draws an object, as state: its materials and its bounds. Nothing is drawn.
//
// Material slots follow the engine's instance rule: sharedMaterial(s) are the assets the
// renderer was given; the first read of material()/materials() replaces each slot by a
// copy of its own (a material instance), which sharedMaterial(s) then return too, so
// changes through the instance never reach the asset or other renderers.
#include <memory>
#include <vector>

#include "platform/engine/object.h"
#include "platform/render/geometry.h"
#include "platform/render/material.h"

namespace engine::render {

class Renderer : public Behaviour {
 public:
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return _materials; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  std::shared_ptr<Material> sharedMaterial() const { return _materials.empty() ? nullptr : _materials.front(); }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // The renderer's own copy of its first material (made on first use; none without one).
  Material* material();
  // The renderer's own copies of all its materials.
  std::vector<Material*> materials();

  // The box around the mesh in the object's own space (authored), and in world space.
  const Bounds& localBounds() const { return _localBounds; }
  void SetLocalBounds(const Bounds& b) { _localBounds = b; }
  Bounds bounds() const;

 private:
  std::vector<std::shared_ptr<Material>> _materials;
  std::vector<bool> _instanced;
  Bounds _localBounds{Vector3::zero(), Vector3::one()};
};

class MeshRenderer : public Renderer {};

// A mesh deformed by bones. While `updateWhenOffscreen` it keeps being posed out of view,
// so its bounds follow the pose.
class SkinnedMeshRenderer : public Renderer {
 public:
  bool updateWhenOffscreen() const { return _updateWhenOffscreen; }
  void SetUpdateWhenOffscreen(bool v) { _updateWhenOffscreen = v; }

 private:
  bool _updateWhenOffscreen = false;
};

}  // namespace engine::render
