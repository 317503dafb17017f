/*
 * Keeps a texture as one row-major array of colours; reads and writes share the same coordinate
 * folding, so both see the same pixel for a coordinate outside the texture.
 */
#include "platform/world/texture.h"

#include <stdexcept>

namespace engine {

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : _width(width), _height(height), _format(format), _mipChain(mipChain) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("A texture needs a positive size");
  _pixels.assign(static_cast<size_t>(width) * height, Color(0.8f, 0.8f, 0.8f, 1.f));
}

int Texture2D::Index(int x, int y) const {
  auto fold = [this](int v, int size) {
    if (_wrapMode == TextureWrapMode::Clamp) return v < 0 ? 0 : (v >= size ? size - 1 : v);
    // The remainder keeps the sign of v: with size 4, -1 gives -1, and adding 4 makes it 3, the
    // last pixel.
    int m = v % size;
    return m < 0 ? m + size : m;
  };
  return fold(y, _height) * _width + fold(x, _width);
}

void Texture2D::SetPixel(int x, int y, Color color) {
  if (_format == TextureFormat::RGB24) color.a = 1.f;
  _pixels[Index(x, y)] = color;
}

Color Texture2D::GetPixel(int x, int y) const { return _pixels[Index(x, y)]; }

}  // namespace engine
