#pragma once
// A chunk's heights with the trail sunk into them: each height less the trail window's value
// times the deformation factor. Built on the terrain workers.
#include "games/orvinet/float_grid.h"

namespace ca::zepho::orvinet {

class PathChunk;

class HeightMap {
 public:
  static constexpr const char* kSizeMismatch =
      "Wrong Array size,  the topology size  don't match with the path size";

  // Without a path chunk the heights stay as they are. A window of another size than the
  // heights is logged (on the main thread, also when built on a worker) and gives a zeroed
  // grid of the heights' size.
  HeightMap(FloatGrid topologyValues, const PathChunk* pathDeformationArray, float pathDeformationFactor);

  const FloatGrid& _heightMap() const { return _heights; }

 private:
  FloatGrid _heights;
};

}  // namespace ca::zepho::orvinet
