#pragma once
// The trail of one game scene: a main path from the start to the escaped dinosaur and side
// branches that leave it, swing out to one side and rejoin it, all drawn from the world seed
// in a fixed order of draws (one seed, one trail). It also paints the trail map and cuts it
// into the terrain chunks' windows, maps the trail into world points and, once the terrain
// exists, drops it onto the ground and hands it to the trail keeper.
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "games/orvinet/mesh_settings.h"
#include "games/orvinet/path_chunk.h"
#include "games/orvinet/vehicle_path.h"
#include "platform/engine/object.h"
#include "platform/world/seeded_random.h"

namespace ca::zepho::orvinet {

class TruckOrvinet;

class PathGenerator : public engine::Behaviour {
 public:
  static constexpr int SEGMENT_END_ANCHOR = VehiclePath::SEGMENT_END_ANCHOR;
  static constexpr int PATH_CHUNK_PADDING = PathChunk::PATH_CHUNK_PADDING;
  static constexpr float kSpacing = 0.1f;
  static constexpr float kResolution = 1.f;

  // Tuning (scene values; these are the defaults).
  int _numberOfAnchor = 35;
  float _distanceBtwAnchor = 0.75f;
  float _angleLimitBtwAnchor = 50.f;
  float _minAngleLimitBtwAnchor = 12.5f;
  int _approxBranchQte = 8;
  int _segmentsBeforeFirstBranch = 3;
  int _minBranchSize = 11;
  float _startingDirectionMultiplier = 3.f;
  engine::Vector2 _startingDirection{1.2f, 0.6f};
  float _returnToMainBranchFraction = 0.853f;
  float _lastPathOffset = -0.02f;
  engine::Vector2 _pathStart{0.f, 0.5f};
  int _pointSizeInPixels = 2;
  float _smoothness = 0.366f;
  MeshSettings _meshSettings;
  engine::Ref<TruckOrvinet> _truckOrvinet;
  int _groundLayerMask = ~0;

  // Builds every path, the trail map and the world points; gives the main path's last world
  // point (the dinosaur's place; height 0.5, the ground is not there yet).
  engine::Vector3 Initialize(int seed);
  // Drops every path onto the ground and hands the trail to the trail keeper; once every
  // terrain chunk exists.
  void RefreshPathHeights();
  // The main path's last world point and its third-to-last one.
  std::pair<engine::Vector3, engine::Vector3> GetMainPathEndPointAndLookTarget() const;
  // The window of a terrain chunk, or null outside the trail's neighbourhood.
  std::shared_ptr<PathChunk> TryGetPathChunk(engine::Vector2 coord) const;
  // Paints the full trail map from every path, makes the world points and cuts the windows.
  void GeneratePathHeighmapChunks();

  std::shared_ptr<VehiclePath> _vehicleMainPath() const { return _mainPath; }
  const std::vector<std::shared_ptr<VehiclePath>>& PathList() const { return _pathList; }
  const std::vector<engine::Vector3>& _worldPoints() const { return _allWorldPoints; }
  engine::Vector2 _minWorld() const { return _min; }
  engine::Vector2 _maxWorld() const { return _max; }
  const std::vector<std::shared_ptr<PathChunk>>& _chunkList() const { return _chunks; }
  int _averageRange() const { return _range; }

 private:
  void GenerateMainPath();
  void GeneratePath();
  void GenerateSecondaryPath(int startingIndex, int endIndex);
  void GatherWorldPoints();
  float Fraction();

  std::optional<engine::SeededRandom> _rand;
  std::shared_ptr<VehiclePath> _mainPath;
  std::vector<std::shared_ptr<VehiclePath>> _pathList;
  std::vector<engine::Vector3> _allWorldPoints;
  engine::Vector2 _min;
  engine::Vector2 _max;
  std::vector<std::shared_ptr<PathChunk>> _chunks;
  int _range = 0;
};

}  // namespace ca::zepho::orvinet
