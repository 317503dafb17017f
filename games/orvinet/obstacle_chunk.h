#pragma once
// Dresses one terrain chunk with obstacles and decorations on a cell grid matching its vertex
// grid. The obstacle grid is seeded per chunk (world seed + x + 1000 y), kept off the trail
// by the trail window, weighted by type and spaced by radius, so one seed and coordinate give
// the same grid on every run. Decisions about decorations come from the engine's unseeded
// generator.
//
// Grid cells: -1 kept free (trail, or out of range), 0 empty (a decoration may go there),
// v > 0 an obstacle of type v (1-based).
#include <memory>
#include <optional>
#include <vector>

#include "games/orvinet/float_grid.h"
#include "games/orvinet/mesh_settings.h"
#include "platform/engine/object.h"
#include "platform/world/seeded_random.h"

namespace ca::zepho::orvinet {

class DecorationGenerator;
class Obstacle;
class ObjectGenerator;
class ObstacleGenerator;
class PathChunk;

class ObstacleChunk : public engine::Behaviour {
 public:
  engine::Ref<DecorationGenerator> _decorations;
  engine::Ref<ObstacleGenerator> _obstacles;
  // Expected obstacles per chunk (sets the probability per cell).
  int _obstaclesQuantity = 0;
  // Extra spacing between obstacles, in cells.
  float _minDistInBetweenObs = 0;
  // Cells kept free on each side of a trail cell.
  int _pathClearingRadius = 0;
  // Probability of a decoration per eligible cell.
  float _decorationDensity = 0;
  // Obstacle probability factor in chunks away from the trail.
  float _outOfPathRangeObstacleDensity = 0.4f;
  int _ground = ~0;
  MeshSettings _meshSettings;

  // Builds and places the chunk's props (main thread, once the ground is there).
  void Initialize(engine::Vector2 coord, std::shared_ptr<const PathChunk> pathChunk, int seed);

  // The seed of a chunk's generator; wraps like the 32-bit arithmetic it stands for.
  static int ChunkSeed(int seed, engine::Vector2 coord);
  // Keeps obstacles apart, in scan order: around each obstacle of type v (radius
  // typeRadii[v - 1]) the cells from R before to R - 1 after it in both directions become
  // empty, R = radius + minDistInBetweenObs / 2 truncated.
  static void SpaceObstacles(FloatGrid& grid, const std::vector<float>& typeRadii, float minDistInBetweenObs);

  const FloatGrid& _obstacleArray() const { return _grid; }
  const std::vector<Obstacle*>& _obstaclesTypeList() const { return _types; }
  const std::vector<int>& _obstacleWheightedList() const { return _obstacleWeights; }
  const std::vector<int>& _decorationWheightedList() const { return _decorationWeights; }
  engine::Vector2 _coord() const { return _coordinates; }

 private:
  void BuildWeightedLists();
  void ScanGrid(const PathChunk* pathChunk);
  void PlaceProps();
  int PickObstacle();
  void Place(ObjectGenerator* generator, int index, engine::Vector3 position);

  std::optional<engine::SeededRandom> _rand;
  std::optional<engine::SeededRandom> _decorationRand;
  engine::Vector2 _coordinates;
  FloatGrid _grid;
  std::vector<Obstacle*> _types;
  std::vector<int> _obstacleWeights;
  std::vector<int> _decorationWeights;
  bool _underwater = false;
};

}  // namespace ca::zepho::orvinet
