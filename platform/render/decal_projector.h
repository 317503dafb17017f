#pragma once
// A decal projector, as state: the box it projects its material into (width, height and
// depth), the material, and the fade factor (0 invisible to 1 fully drawn). Nothing is drawn.
#include <memory>

#include "platform/engine/object.h"
#include "platform/render/material.h"

namespace engine::render {

class DecalProjector : public Behaviour {
 public:
  Vector3 size() const { return _size; }
  void SetSize(Vector3 size) { _size = size; }
  float fadeFactor() const { return _fadeFactor; }
  // Clamped to [0, 1].
  void SetFadeFactor(float value) { _fadeFactor = Mathf::Clamp01(value); }
  const std::shared_ptr<Material>& material() const { return _material; }
  void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

 private:
  Vector3 _size{1, 1, 1};
  float _fadeFactor = 1.f;
  std::shared_ptr<Material> _material;
};

}  // namespace engine::render
