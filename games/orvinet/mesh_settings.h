#pragma once
// The terrain's mesh settings: the chunk size, the world size of a vertex step and of a
// chunk, and the trail map's cell size. The trail, its map, the terrain and the obstacles
// all read them, so they are one value computed once, at construction, and never changed.
#include <array>

namespace ca::zepho::orvinet {

class MeshSettings {
 public:
  static constexpr int chunkSizeIndex = 0;
  static constexpr int ADDITIONAL_VERTICES_FOR_NORMALS = 2;
  static constexpr int ADDITIONAL_VERTICES_FOR_BLENDING = 3;
  static constexpr std::array<int, 10> supportedChunkSizes = {24, 48, 72, 96, 120, 144, 168, 192, 216, 240};

  explicit MeshSettings(float meshScaleValue = 0.2443f, float estimatedChunkSize = 2.5f);

  // World size of one vertex step before the chunk size is applied.
  float meshScale;
  // Path-space units per chunk.
  float _estimatedChunkSize;
  // Vertices per line of a chunk's height map: the chunk size plus the normal and blending rings.
  int _numVertsPerLine;
  // A chunk's width in world units.
  float _meshWorldSize;
  // The trail map's cell size in world units.
  float _pixelSizeOnChunk;
};

}  // namespace ca::zepho::orvinet
