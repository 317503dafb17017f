/*
 * Looks up material properties by name, with a fallback for unset ones, and swaps a renderer's
 * shared material for a private copy on first request, tracked by one flag that SetSharedMaterial
 * clears.
 */
#include "platform/world/material.h"

namespace engine {

void Material::SetTexture(const std::string& property, std::shared_ptr<Texture2D> texture) {
  _textures[property] = std::move(texture);
}

std::shared_ptr<Texture2D> Material::GetTexture(const std::string& property) const {
  auto it = _textures.find(property);
  return it == _textures.end() ? nullptr : it->second;
}

float Material::GetFloat(const std::string& property) const {
  auto it = _floats.find(property);
  return it == _floats.end() ? 0.f : it->second;
}

Color Material::GetColor(const std::string& property) const {
  auto it = _colors.find(property);
  return it == _colors.end() ? Color::white() : it->second;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  _sharedMaterial = std::move(material);
  _ownsMaterial = false;
}

Material* Renderer::material() {
  if (!_ownsMaterial) {
    // The copy has its own property maps, but its entries still point at the same Texture2D
    // objects.
    _sharedMaterial = _sharedMaterial ? std::make_shared<Material>(*_sharedMaterial) : std::make_shared<Material>();
    _ownsMaterial = true;
  }
  return _sharedMaterial.get();
}

}  // namespace engine
