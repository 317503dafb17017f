#pragma once
// What draws an object, as state: its materials, the lightmap slice it samples and its
// bounds. Nothing is drawn.
//
// Material slots follow the engine's instance rule: sharedMaterial(s) are the assets the
// renderer was given; the first read of material()/materials() replaces each slot by a
// copy of its own (a material instance), which sharedMaterial(s) then return too, so
// changes through the instance never reach the asset or other renderers.
#include <memory>
#include <string>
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

  // The lightmap the renderer samples: an index into the scene's lightmap array, -1 for none.
  int lightmapIndex() const { return _lightmapIndex; }
  void SetLightmapIndex(int index) { _lightmapIndex = index; }

  // The box around the mesh in the object's own space (authored), and in world space.
  const Bounds& localBounds() const { return _localBounds; }
  void SetLocalBounds(const Bounds& b) { _localBounds = b; }
  Bounds bounds() const;

 private:
  std::vector<std::shared_ptr<Material>> _materials;
  std::vector<bool> _instanced;
  int _lightmapIndex = -1;
  Bounds _localBounds{Vector3::zero(), Vector3::one()};
};

class MeshRenderer : public Renderer {};

// A mesh asset as far as renderers ask: its name, blend shapes and bounds.
class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(std::string meshName, std::vector<std::string> blendShapes = {})
      : name(std::move(meshName)), blendShapeNames(std::move(blendShapes)) {}
  int blendShapeCount() const { return static_cast<int>(blendShapeNames.size()); }

  std::string name;
  std::vector<std::string> blendShapeNames;
  Bounds bounds{Vector3::zero(), Vector3::one()};
};

// A mesh deformed by bones and blend shapes. The blend-shape weights (0 to 100 by
// convention, not clamped) belong to the renderer, one per blend shape of its mesh. The
// geometry its bones deform is the Skin beside it (skin.h).
class SkinnedMeshRenderer : public Renderer {
 public:
  const std::shared_ptr<Mesh>& sharedMesh() const { return _mesh; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);
  // Out-of-range indices read 0 and are not written.
  float GetBlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);
  bool updateWhenOffscreen() const { return _updateWhenOffscreen; }
  void SetUpdateWhenOffscreen(bool v) { _updateWhenOffscreen = v; }

 private:
  std::shared_ptr<Mesh> _mesh;
  std::vector<float> _weights;
  bool _updateWhenOffscreen = false;
};

// A terrain, as far as lighting asks: the lightmap it samples.
class Terrain : public Behaviour {
 public:
  int lightmapIndex() const { return _lightmapIndex; }
  void SetLightmapIndex(int index) { _lightmapIndex = index; }

 private:
  int _lightmapIndex = -1;
};

}  // namespace engine::render
