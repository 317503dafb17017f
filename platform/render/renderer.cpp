/*
 * Manages material slots that turn from shared assets into private copies on first read, and
 * blend-shape weights sized to the mesh. A flag per slot records whether the copy was made, so the
 * flag list must stay as long as the material list.
 */
#include "platform/render/renderer.h"

namespace engine::render {

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  _materials = std::move(materials);
  _instanced.assign(_materials.size(), false);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (_materials.empty()) {
    _materials.push_back(std::move(material));
    _instanced.push_back(false);
  } else {
    _materials.front() = std::move(material);
    _instanced.front() = false;
  }
}

Material* Renderer::material() {
  // Going through materials() makes copies for every filled slot, not just the first.
  auto all = materials();
  return all.empty() ? nullptr : all.front();
}

std::vector<Material*> Renderer::materials() {
  std::vector<Material*> out;
  for (size_t i = 0; i < _materials.size(); ++i) {
    // An empty slot still yields an entry, so result indices match slot indices.
    if (!_materials[i]) {
      out.push_back(nullptr);
      continue;
    }
    if (!_instanced[i]) {
      auto copy = std::make_shared<Material>(*_materials[i]);
      copy->name = _materials[i]->name + " (Instance)";
      _materials[i] = std::move(copy);
      _instanced[i] = true;
    }
    out.push_back(_materials[i].get());
  }
  return out;
}

Bounds Renderer::bounds() const { return _localBounds.Transformed(transform()->localToWorldMatrix()); }

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  _mesh = std::move(mesh);
  // Changing the mesh zeroes all weights; a null mesh leaves none, and the local bounds stay as
  // they were.
  _weights.assign(_mesh ? static_cast<size_t>(_mesh->blendShapeCount()) : 0u, 0.f);
  if (_mesh) SetLocalBounds(_mesh->bounds);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= _weights.size()) return 0.f;
  return _weights[static_cast<size_t>(index)];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (index < 0 || static_cast<size_t>(index) >= _weights.size()) return;
  _weights[static_cast<size_t>(index)] = weight;
}

}  // namespace engine::render
