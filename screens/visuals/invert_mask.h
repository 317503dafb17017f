#pragma once
// An image that masks the inverse of its shape: it draws where the stencil mask does not.
#include <memory>

#include "platform/ui/image.h"

namespace ca::zepho {

class InvertMask : public engine::ui::Image {
 public:
  static constexpr const char* STENCIL_COMP = "_StencilComp";
  // The engine's stencil compare function "not equal".
  static constexpr int NOT_EQUAL = 6;
  static constexpr const char* DEFAULT_SHADER = "UI/Default";

  // A fresh material each time: the image's own (or the default UI material) with the
  // stencil test inverted.
  std::shared_ptr<engine::render::Material> materialForRendering() const override;
};

// Gives the text on its object a material of its own (its shared font material).
class FontShaderRefresher : public engine::Behaviour {
 public:
  void Start() override;

  std::shared_ptr<engine::render::Material> _material;
};

}  // namespace ca::zepho
