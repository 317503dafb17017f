#include "games/orvinet/path_chunk.h"

#include <functional>

namespace ca::zepho::orvinet {

void PathChunk::GenerateChunkPathMap(const FloatGrid& full, int n, engine::Vector2 min, engine::Vector2 max) {
  _window = FloatGrid(n, n);
  FloatGrid inner(n - 2, n - 2);
  if (min.x <= _coord.x && _coord.x <= max.x && min.y <= _coord.y && _coord.y <= max.y) {
    // Windows step by a = n - 3 cells but are a + 1 wide, so neighbours share their border
    // column and row; the rows run against the full map's, far row first.
    const int a = n - 3;
    const int x0 = static_cast<int>(static_cast<float>(a) * (_coord.x - min.x));
    const int y0 = static_cast<int>(static_cast<float>(a) * _coord.y);
    for (int i = 0; i <= a; ++i)
      for (int k = 0; k <= a; ++k)
        if (full.Contains(x0 + i, y0 + k)) inner(i, a - k) = full(x0 + i, y0 + k);
  }
  // One cell of padding that repeats the edges; the corners stay 0.
  for (int j = 1; j <= n - 2; ++j) {
    for (int k = 1; k <= n - 2; ++k) _window(j, k) = inner(j - 1, k - 1);
    _window(0, j) = inner(0, j - 1);
    _window(n - 1, j) = inner(n - 3, j - 1);
    _window(j, 0) = inner(j - 1, 0);
    _window(j, n - 1) = inner(j - 1, n - 3);
  }
}

void PathChunk::GeneratePathMap() {
  bool any = false;
  for (float v : _window.values()) any = any || v > 0;
  if (!any) {
    _trailTexture.reset();
    return;
  }
  auto texture = std::make_shared<engine::Texture2D>(_window.width(), _window.height(), engine::TextureFormat::RGB24,
                                                     false);
  texture->SetWrapMode(engine::TextureWrapMode::Clamp);
  for (int x = 0; x < _window.width(); ++x)
    for (int y = 0; y < _window.height(); ++y) texture->SetPixel(x, y, engine::Color(_window(x, y), 0, 0, 1));
  texture->Apply();
  _trailTexture = std::move(texture);
}

void PathChunk::SetHeightMap(const FloatGrid& full, int n, engine::Vector2 min, engine::Vector2 max) {
  GenerateChunkPathMap(full, n, min, max);
  GeneratePathMap();
}

std::size_t PathChunk::GetHashCode() const {
  std::hash<float> h;
  return h(_coord.x) ^ (h(_coord.y) << 2);
}

}  // namespace ca::zepho::orvinet
