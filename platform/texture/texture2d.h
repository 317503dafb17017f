#pragma once
// Textures as state: a size, a format, a wrap mode and, once a pixel is written, pixels.
// Nothing is drawn; Apply() marks the pixels as uploaded so that tests can tell a finished
// texture. An encoded picture (PNG or JPEG) is taken by its header alone, which gives its
// size without decoding anything, so a picture too large to decode is refused before any
// memory is spent on it; pixel storage is only made for a texture whose pixels are written.
//
// A texture is shared by whoever shows it; it is gone (destroyed) when the last holder
// lets it go. LiveCount tells how many exist, for the checks of code that must not leak them.
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/maths.h"
#include "platform/texture/texture.h"

namespace engine {

enum class TextureFormat { RGBA32 = 4, RGB24 = 3, DXT1 = 10, DXT5 = 12 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1 };

struct ImageSize {
  int width = 0;
  int height = 0;
};

// The size an encoded PNG or JPEG picture declares; none for anything else.
std::optional<ImageSize> ReadImageSize(std::string_view bytes);

// A texture with pixels; its size is the base texture's too, so materials take it as any other.
class Texture2D : public render::Texture {
 public:
  // Throws std::invalid_argument for a size that is not positive.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);
  ~Texture2D() override;
  Texture2D(const Texture2D&) = delete;
  Texture2D& operator=(const Texture2D&) = delete;

  int width() const { return _width; }
  int height() const { return _height; }
  TextureFormat format() const { return _format; }
  bool mipChain() const { return _mipChain; }
  TextureWrapMode wrapMode() const { return _wrapMode; }
  void SetWrapMode(TextureWrapMode mode) { _wrapMode = mode; }

  // Outside the texture, the pixel is clamped or wrapped by the wrap mode. A format without
  // alpha keeps alpha 1. Pixels never written read as light grey.
  void SetPixel(int x, int y, Color color);
  Color GetPixel(int x, int y) const;
  // Marks the current pixels as uploaded.
  void Apply() { ++_uploads; }
  int uploadCount() const { return _uploads; }

  // Takes an encoded picture: the texture gets its size. False (and unchanged) when the
  // bytes are not a PNG or JPEG picture.
  bool LoadImage(std::string_view bytes);

  static int LiveCount();

 private:
  int _width;
  int _height;
  TextureFormat _format;
  bool _mipChain;
  TextureWrapMode _wrapMode = TextureWrapMode::Repeat;
  std::vector<Color> _pixels;  // empty until a pixel is written
  int _uploads = 0;

  int Index(int x, int y) const;
};

// The graphics device.
class Graphics {
 public:
  // Copies `source` into `destination` on the device, scaled to its size and converted to
  // its format. Fails when the source is larger on either side than the device's largest
  // texture.
  static bool ConvertTexture(const Texture2D& source, Texture2D& destination);
};

class SystemInfo {
 public:
  // The largest texture side the graphics device takes (8192 until set; reset with the engine).
  static int maxTextureSize();
  static void SetMaxTextureSize(int pixels);
};

}  // namespace engine
