/*
 * Derives a chunk's sizes from the selected chunk size and the scale.
 */
#include "games/orvinet/mesh_settings.h"

namespace ca::zepho::orvinet {

MeshSettings::MeshSettings(float meshScaleValue, float estimatedChunkSize)
    : meshScale(meshScaleValue), _estimatedChunkSize(estimatedChunkSize) {
  const int size = supportedChunkSizes[chunkSizeIndex];
  _numVertsPerLine = size + ADDITIONAL_VERTICES_FOR_NORMALS + ADDITIONAL_VERTICES_FOR_BLENDING;
  // The mesh spans two vertices fewer than the height map: size 24 gives 29 vertices, 27 inside
  // the border and so 26 steps, about 6.35 units at scale 0.2443.
  _meshWorldSize = meshScale * static_cast<float>(size + 2);
  _pixelSizeOnChunk = _meshWorldSize / static_cast<float>(size + 3);
}

}  // namespace ca::zepho::orvinet
