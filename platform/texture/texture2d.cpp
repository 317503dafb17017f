/*
 * Reads a picture's size from its PNG or JPEG header and keeps a texture's pixels, without
 * decoding image data. LoadImage takes over only the dimensions; the pixel array is allocated by
 * the first SetPixel, and until then reads return one fixed grey. The live count and the size
 * limit are shared by the whole process.
 */
#include "platform/texture/texture2d.h"

#include <stdexcept>

#include <atomic>
#include <cstdint>

#include "platform/engine/engine.h"

namespace engine {
namespace {

std::atomic<int> g_live{0};
constexpr int kDefaultMaxTextureSize = 8192;
int g_maxTextureSize = kDefaultMaxTextureSize;

// The caller ensures four bytes from `at`. Going through unsigned char stops bytes of 0x80 and
// above from sign-extending where char is signed.
std::uint32_t BigEndian32(std::string_view b, std::size_t at) {
  return (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

std::uint32_t BigEndian16(std::string_view b, std::size_t at) {
  return (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 8) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1]));
}

std::optional<ImageSize> Checked(std::uint32_t w, std::uint32_t h) {
  // Sides beyond 2^31 are no real picture.
  if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return std::nullopt;
  return ImageSize{static_cast<int>(w), static_cast<int>(h)};
}

std::optional<ImageSize> PngSize(std::string_view b) {
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  // The signature, then the IHDR chunk: length, "IHDR", width, height.
  if (b.size() < 24 || b.substr(0, 8) != kSignature || b.substr(12, 4) != "IHDR") return std::nullopt;
  // Signature (8), chunk length (4) and type (4) put the width at byte 16 and the height at 20,
  // hence the 24-byte minimum.
  return Checked(BigEndian32(b, 16), BigEndian32(b, 20));
}

std::optional<ImageSize> JpegSize(std::string_view b) {
  if (b.size() < 4 || static_cast<unsigned char>(b[0]) != 0xFF || static_cast<unsigned char>(b[1]) != 0xD8)
    return std::nullopt;
  std::size_t at = 2;
  while (at + 4 <= b.size()) {
    if (static_cast<unsigned char>(b[at]) != 0xFF) return std::nullopt;
    unsigned char marker = static_cast<unsigned char>(b[at + 1]);
    if (marker == 0xFF) {  // fill byte
      // Steps one byte only, as the second 0xFF may itself begin the marker.
      ++at;
      continue;
    }
    if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {  // no length
      at += 2;
      continue;
    }
    std::uint32_t length = BigEndian16(b, at + 2);
    // The length includes its own two bytes, so a smaller value is malformed.
    if (length < 2) return std::nullopt;
    // Start-of-frame markers (not DHT C4, JPG C8, DAC CC) carry the size.
    bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (at + 9 > b.size()) return std::nullopt;
      // After marker (2), length (2) and precision (1) comes the height at 5, then the width at 7,
      // so the two are read in swapped order.
      return Checked(BigEndian16(b, at + 7), BigEndian16(b, at + 5));
    }
    if (marker == 0xDA || marker == 0xD9) return std::nullopt;  // scan data before any frame
    // The length leaves out the two marker bytes: a segment at 2 with length 16 is followed by one
    // at 20.
    at += 2 + length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<ImageSize> ReadImageSize(std::string_view bytes) {
  if (auto png = PngSize(bytes)) return png;
  return JpegSize(bytes);
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : render::Texture("Texture2D", width, height), _width(width), _height(height), _format(format), _mipChain(mipChain) {
  // Throwing before the count goes up keeps it balanced, since the destructor doesn't run for an
  // object whose constructor threw.
  if (width <= 0 || height <= 0) throw std::invalid_argument("A texture needs a positive size");
  ++g_live;
}

namespace {
const Color kUnwritten(0.8f, 0.8f, 0.8f, 1.f);
}  // namespace

int Texture2D::Index(int x, int y) const {
  auto fold = [this](int v, int size) {
    if (_wrapMode == TextureWrapMode::Clamp) return v < 0 ? 0 : (v >= size ? size - 1 : v);
    // The remainder keeps the sign of v: for size 4, -1 gives -1 and is moved to 3, while 5 gives
    // 1.
    int m = v % size;
    return m < 0 ? m + size : m;
  };
  return fold(y, _height) * _width + fold(x, _width);
}

void Texture2D::SetPixel(int x, int y, Color color) {
  // RGB24 holds no alpha, so the stored colour is made opaque.
  if (_format == TextureFormat::RGB24) color.a = 1.f;
  if (_pixels.empty()) _pixels.assign(static_cast<size_t>(_width) * _height, kUnwritten);
  _pixels[Index(x, y)] = color;
}

Color Texture2D::GetPixel(int x, int y) const { return _pixels.empty() ? kUnwritten : _pixels[Index(x, y)]; }

Texture2D::~Texture2D() { --g_live; }

bool Texture2D::LoadImage(std::string_view bytes) {
  auto size = ReadImageSize(bytes);
  // Failing here leaves the size and pixels as they were.
  if (!size || size->width <= 0 || size->height <= 0) return false;
  _width = size->width;
  _height = size->height;
  // The base class has its own public size fields, which must change together with the private
  // ones.
  Texture::width = _width;
  Texture::height = _height;
  // An array of the old size would not match the indices computed from the new one.
  _pixels.clear();
  return true;
}

int Texture2D::LiveCount() { return g_live.load(); }

bool Graphics::ConvertTexture(const Texture2D& source, Texture2D& /*destination*/) {
  int max = SystemInfo::maxTextureSize();
  return source.width() > 0 && source.height() > 0 && source.width() <= max && source.height() <= max;
}

int SystemInfo::maxTextureSize() {
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    Engine::onReset().Add([] { g_maxTextureSize = kDefaultMaxTextureSize; });
  }
  return g_maxTextureSize;
}

void SystemInfo::SetMaxTextureSize(int pixels) {
  // Without this call, a limit set before the first read would have no reset handler yet.
  maxTextureSize();  // hooks the reset
  g_maxTextureSize = pixels;
}

}  // namespace engine
