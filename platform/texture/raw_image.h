#pragma once
// A UI graphic that shows a texture as it is (no sprite): the picture of a thumbnail or a
// video surface.
#include <memory>

#include "platform/texture/texture2d.h"
#include "platform/ui/graphic.h"

namespace engine::ui {

class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture2D>& texture() const { return _texture; }
  void SetTexture(std::shared_ptr<Texture2D> texture) { _texture = std::move(texture); }

  float preferredWidth() const override { return _texture ? static_cast<float>(_texture->width()) : 0.f; }
  float preferredHeight() const override { return _texture ? static_cast<float>(_texture->height()) : 0.f; }

 private:
  std::shared_ptr<Texture2D> _texture;
};

}  // namespace engine::ui
