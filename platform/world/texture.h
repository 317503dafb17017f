#pragma once
// A 2D texture as state: size, format, wrapping, mipmap flag and pixels. Nothing is drawn;
// Apply() marks the pixels as uploaded so that tests can tell a finished texture.
#include <vector>

#include "platform/engine/maths.h"

namespace engine {

enum class TextureFormat { RGB24 = 3, RGBA32 = 4 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1 };

class Texture2D {
 public:
  // Throws std::invalid_argument for a size that is not positive.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);

  int width() const { return _width; }
  int height() const { return _height; }
  TextureFormat format() const { return _format; }
  bool mipChain() const { return _mipChain; }
  TextureWrapMode wrapMode() const { return _wrapMode; }
  void SetWrapMode(TextureWrapMode mode) { _wrapMode = mode; }

  // Outside the texture, the pixel is clamped or wrapped by the wrap mode. A format without
  // alpha keeps alpha 1.
  void SetPixel(int x, int y, Color color);
  Color GetPixel(int x, int y) const;
  // Marks the current pixels as uploaded.
  void Apply() { ++_uploads; }
  int uploadCount() const { return _uploads; }

 private:
  int Index(int x, int y) const;
  int _width;
  int _height;
  TextureFormat _format;
  bool _mipChain;
  TextureWrapMode _wrapMode = TextureWrapMode::Repeat;
  std::vector<Color> _pixels;
  int _uploads = 0;
};

}  // namespace engine
