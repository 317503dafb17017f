#pragma once
// The texture every material property takes: a named image of a given size. The engine's
// plain textures carry nothing else; a Texture2D (texture2d.h) adds pixels, a format and a
// wrap mode; a Cubemap has six faces. Shared by the render stand-in and the world.
#include <memory>
#include <string>

namespace engine::render {

class Texture {
 public:
  enum class Dimension { Tex2D = 2, Cube = 4 };
  Texture() = default;
  Texture(std::string textureName, int w, int h) : name(std::move(textureName)), width(w), height(h) {}
  virtual ~Texture() = default;
  virtual Dimension dimension() const { return Dimension::Tex2D; }

  std::string name;
  int width = 0;
  int height = 0;

  // The engine's built-in plain textures.
  static const std::shared_ptr<Texture>& whiteTexture();
  static const std::shared_ptr<Texture>& blackTexture();
};

class Cubemap : public Texture {
 public:
  using Texture::Texture;
  Dimension dimension() const override { return Dimension::Cube; }
};

}  // namespace engine::render
