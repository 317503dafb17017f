/*
 * Builds a material with an inverted stencil test for an image, and hands a text its set material
 * at start.
 */
#include "screens/visuals/invert_mask.h"

#include "platform/render/material.h"
#include "platform/ui/text.h"

namespace ca::zepho {

std::shared_ptr<engine::render::Material> InvertMask::materialForRendering() const {
  const std::shared_ptr<engine::render::Material>& normal = Image::materialForRendering();
  // Changing a copy keeps the inverted test away from others that share the normal material.
  auto material = normal ? std::make_shared<engine::render::Material>(*normal)
                         : std::make_shared<engine::render::Material>(DEFAULT_SHADER);
  material->SetInt(STENCIL_COMP, NOT_EQUAL);
  return material;
}

void FontShaderRefresher::Start() {
  if (auto* text = GetComponent<engine::ui::Text>()) text->SetMaterial(_material);
}

}  // namespace ca::zepho
