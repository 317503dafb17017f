#pragma once
// One open trail curve: a chain of cubic Bezier segments in path space (x sideways, y
// forward; 2.5 units to a terrain chunk), resampled into evenly spaced points, mapped onto
// the terrain's world scale and finally dropped onto the ground.
//
// The points run anchor, control, control, anchor, control, control, anchor, ...; anchors
// sit at indices 0, 3, 6, ... and the controls around them are placed automatically.
#include <array>
#include <vector>

#include "platform/engine/maths.h"

namespace ca::zepho::orvinet {

class VehiclePath {
 public:
  // Index of a segment's end anchor among its four points.
  static constexpr int SEGMENT_END_ANCHOR = 3;

  // One straight segment from centre to centre + offset, both controls at its midpoint.
  VehiclePath(engine::Vector2 centre, engine::Vector2 offset, float spacing, float resolution,
              float estimatedChunkSize);

  // Appends a segment ending at anchorPos and re-places the controls it affects.
  void AddSegment(engine::Vector2 anchorPos);
  // Removes the anchor at anchorIndex with its controls; nothing when one segment is left
  // or the index is not an anchor's.
  void DeleteSegment(int anchorIndex);
  // The four points of segment i (3i to 3i + 3).
  std::array<engine::Vector2, 4> GetPointsInSegment(int i) const;
  engine::Vector2 GetLastGenerationPoint() const { return _points.back(); }
  int NumSegments() const { return static_cast<int>(_points.size()) / 3; }

  // Resamples the curve at the path's spacing; the distance left over at a segment's end
  // carries into the next one.
  void GenerateEvenlySpacedPoints();
  // Maps the evenly spaced points into world coordinates at height 0.5.
  void GenerateWorldPoints(int size, float meshScale, float pixelSizeInWorld, float halfMeshWorldSize);
  // Drops every world point onto the ground below it (0.5 above the hit). A point with no
  // ground below keeps its height; the misses are logged once for the path.
  void RefreshPathsHeightValue(int groundLayerMask);

  const std::vector<engine::Vector2>& _generationPoints() const { return _points; }
  const std::vector<engine::Vector2>& _evenlySpacedPoints() const { return _evenlySpaced; }
  const std::vector<engine::Vector3>& _worldPoints() const { return _world; }
  float _spacing() const { return _spacingValue; }
  float _resolution() const { return _resolutionValue; }
  float _estimatedChunkSize() const { return _chunkSize; }

 private:
  void AutoSetAllAffectedControlPoints(int updatedAnchorIndex);
  void AutoSetAnchorControlPoints(int anchorIndex);
  void AutoSetStartAndEndControls();

  std::vector<engine::Vector2> _points;
  std::vector<engine::Vector2> _evenlySpaced;
  std::vector<engine::Vector3> _world;
  float _spacingValue;
  float _resolutionValue;
  float _chunkSize;
};

}  // namespace ca::zepho::orvinet
