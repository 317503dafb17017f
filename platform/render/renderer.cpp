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
  auto all = materials();
  return all.empty() ? nullptr : all.front();
}

std::vector<Material*> Renderer::materials() {
  std::vector<Material*> out;
  for (size_t i = 0; i < _materials.size(); ++i) {
    if (_materials[i] && !_instanced[i]) {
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

}  // namespace engine::render
