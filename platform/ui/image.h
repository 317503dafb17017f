#pragma once
// An image: a graphic showing a sprite, named by its key (there are no pixels).
#include <string>

#include "platform/ui/graphic.h"

namespace engine::ui {

class Image : public Graphic {
 public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };

  const std::string& sprite() const { return _sprite; }
  void SetSprite(std::string key) { _sprite = std::move(key); }
  // The sprite's size in canvas units, which it asks for in a layout (zero without one).
  Vector2 spriteSize() const { return _spriteSize; }
  void SetSpriteSize(Vector2 s) { _spriteSize = s; }
  Type type() const { return _type; }
  void SetType(Type t) { _type = t; }
  float fillAmount() const { return _fillAmount; }
  void SetFillAmount(float f) { _fillAmount = f < 0 ? 0 : (f > 1 ? 1 : f); }
  bool preserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool v) { _preserveAspect = v; }

  float preferredWidth() const override { return _sprite.empty() ? 0 : _spriteSize.x; }
  float preferredHeight() const override { return _sprite.empty() ? 0 : _spriteSize.y; }

 private:
  std::string _sprite;
  Vector2 _spriteSize{0, 0};
  Type _type = Type::Simple;
  float _fillAmount = 1.f;
  bool _preserveAspect = false;
};

}  // namespace engine::ui
