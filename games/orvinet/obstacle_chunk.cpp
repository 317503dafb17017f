/*
 * Fills a grid with obstacle types, thins it out and turns what is left into pooled objects
 * standing on the ground. Initialize runs the stages in a fixed order: the generators and weighted
 * lists must be ready before ScanGrid draws from them, and SpaceObstacles must finish before
 * PlaceProps reads the grid. Heights come from rays cast at the ground layers, so the ground's
 * colliders have to exist first.
 */
#include "games/orvinet/obstacle_chunk.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "games/orvinet/decoration.h"
#include "games/orvinet/object_generator.h"
#include "games/orvinet/obstacle.h"
#include "games/orvinet/path_chunk.h"
#include "games/orvinet/trail_end.h"
#include "platform/physics/physics.h"

namespace ca::zepho::orvinet {

using engine::Vector2;
using engine::Vector3;

namespace {

// Placement rays start this high and reach this far down.
constexpr float kRayHeight = 51.5f;
constexpr float kRayLength = 120.f;
// The grid is spread a little wider than the chunk, so props reach its edges.
constexpr float kSpread = 1.03f;
// Under water, ground this low is sea floor: nothing grows there.
constexpr float kUnderwaterFloor = 0.07f;

// A point drawn evenly inside the unit disc.
Vector2 InsideUnitCircle(engine::SeededRandom& rand) {
  // The square root spreads points evenly over the area; a plain draw would crowd the centre. A
  // draw of 0.25 gives radius 0.5, and that inner disc holds a quarter of the area.
  const float r = std::sqrt(static_cast<float>(rand.NextDouble()));
  const float a = static_cast<float>(rand.NextDouble()) * 2.f * engine::Mathf::PI;
  return Vector2(r * std::cos(a), r * std::sin(a));
}

}  // namespace

// Sums in unsigned arithmetic, where negative coordinates and overflow wrap in a defined way. Seed
// 5 at (2, 3) gives 5 + 2 + 3000 = 3007, and at (-1, 0) it gives 4.
int ObstacleChunk::ChunkSeed(int seed, Vector2 coord) {
  const auto x = static_cast<std::uint32_t>(static_cast<int>(coord.x));
  const auto y = static_cast<std::uint32_t>(static_cast<int>(coord.y));
  return static_cast<int>(static_cast<std::uint32_t>(seed) + x + 1000u * y);
}

void ObstacleChunk::Initialize(Vector2 coord, std::shared_ptr<const PathChunk> pathChunk, int seed) {
  _rand.emplace(ChunkSeed(seed, coord));
  // The decorations draw from a stream of their own, so they move no obstacle.
  _decorationRand.emplace(ChunkSeed(seed, coord) ^ 0x0dec0dec);
  _coordinates = coord;
  auto* manager = GameManager::Instance();
  _underwater = manager && manager->_isUnderwater;
  BuildWeightedLists();
  ScanGrid(pathChunk.get());
  std::vector<float> radii;
  // Spacing uses the templates' radii, as no instance has been taken from a pool yet.
  for (const Obstacle* type : _types) radii.push_back(type ? type->_radius : 0.f);
  SpaceObstacles(_grid, radii, _minDistInBetweenObs);
  PlaceProps();
}

void ObstacleChunk::BuildWeightedLists() {
  _types.clear();
  _obstacleWeights.clear();
  _decorationWeights.clear();
  if (auto* obstacles = _obstacles.get()) {
    const auto& list = obstacles->_ObstaclesList();
    for (size_t i = 0; i < list.size(); ++i) {
      Pool* pool = obstacles->Get(static_cast<int>(i));
      // A type without a usable template still gets an entry, so that grid value v keeps matching
      // _types[v - 1].
      _types.push_back(pool ? dynamic_cast<Obstacle*>(pool->_templateItem()) : nullptr);
      // Each type is repeated by its weight, which makes an even draw a weighted one: weights 3
      // and 1 give {1, 1, 1, 2}. A weight of 0 or less leaves the type out.
      for (int w = 0; w < list[i]._weight; ++w) _obstacleWeights.push_back(static_cast<int>(i) + 1);
    }
  }
  if (auto* decorations = _decorations.get()) {
    const auto& list = decorations->_DecorationList();
    for (size_t i = 0; i < list.size(); ++i)
      for (int w = 0; w < list[i]._weight; ++w) _decorationWeights.push_back(static_cast<int>(i) + 1);
  }
}

int ObstacleChunk::PickObstacle() {
  // The draw is made even with nothing to pick, so the rest of the sequence keeps its place;
  // with no obstacle types the cell simply stays empty.
  int at = _rand->NextInt(0, static_cast<int>(_obstacleWeights.size()));
  return _obstacleWeights.empty() ? 0 : _obstacleWeights[at];
}

void ObstacleChunk::ScanGrid(const PathChunk* pathChunk) {
  const int n = _meshSettings._numVertsPerLine;
  _grid = FloatGrid(n, n);
  // The chance per cell that yields the wanted number on average: 20 obstacles on 29 x 29 cells
  // give about 0.024.
  const float p = static_cast<float>(_obstaclesQuantity) / static_cast<float>(n * n);
  const FloatGrid* window = pathChunk ? &pathChunk->_chunkPathMap() : nullptr;
  // A window of another size cannot be matched cell by cell, so the chunk is treated as away from
  // the trail.
  if (window && (window->width() != n || window->height() != n)) window = nullptr;
  const int r = _pathClearingRadius;
  for (int i = 0; i < n; ++i) {
    for (int k = 0; k < n; ++k) {
      // The grid's rows run against the trail window's.
      const int j = n - 1 - k;
      if (window) {
        if ((*window)(i, k) > 0) {
          // Clears a square around the trail cell, 3 x 3 for a radius of 1. It also overwrites
          // obstacles already drawn, and cells still to come are marked so that they make no roll.
          for (int di = -r; di <= r; ++di)
            for (int dj = -r; dj <= r; ++dj)
              if (_grid.Contains(i + di, j + dj)) _grid(i + di, j + dj) = -1;
        } else if (_grid(i, j) >= 0) {
          const float roll = static_cast<float>(_rand->NextDouble());
          if (roll <= p) _grid(i, j) = static_cast<float>(PickObstacle());
        }
      } else {
        const float roll = static_cast<float>(_rand->NextDouble());
        // A failed roll writes -1 rather than 0 here, so away from the trail no decoration fills
        // the gap.
        _grid(i, j) = roll <= p * _outOfPathRangeObstacleDensity ? static_cast<float>(PickObstacle()) : -1.f;
      }
    }
  }
}

void ObstacleChunk::SpaceObstacles(FloatGrid& grid, const std::vector<float>& typeRadii, float minDistInBetweenObs) {
  const int width = grid.width(), height = grid.height();
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      const int v = static_cast<int>(grid(x, y));
      // Cells emptied by an earlier obstacle no longer clear anything around themselves.
      if (v <= 0) continue;
      const float radius = v - 1 < static_cast<int>(typeRadii.size()) ? typeRadii[v - 1] : 0.f;
      // Radius 2 with a spacing of 1 gives 2.5, cut to 2, so offsets run from -2 to 1. A reach of
      // 0 clears nothing.
      const int reach = static_cast<int>(radius + minDistInBetweenObs * 0.5f);
      // One cell further before than after.
      for (int dx = -reach; dx <= reach - 1; ++dx) {
        for (int dy = -reach; dy <= reach - 1; ++dy) {
          // Offsets past the grid's edge fold back onto its edge cells; the test below spares the
          // obstacle's own cell.
          const int cx = std::clamp(x + dx, 0, width - 1), cy = std::clamp(y + dy, 0, height - 1);
          if (cx != x || cy != y) grid(cx, cy) = 0;
        }
      }
    }
  }
}

void ObstacleChunk::PlaceProps() {
  const int n = _grid.width();
  const float w = _meshSettings._meshWorldSize;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const float lx = (static_cast<float>(i) / static_cast<float>(n) - 0.5f) * w;
      const float lz = (static_cast<float>(j) / static_cast<float>(n) - 0.5f) * w;
      Vector3 point(lx * kSpread + _coordinates.x * w, 0, lz * kSpread + _coordinates.y * w);
      engine::RaycastHit hit;
      if (engine::Physics::Raycast(Vector3(point.x, kRayHeight, point.z), Vector3::down(), hit, kRayLength, _ground))
        point.y = hit.point.y;
      // A ray that hits nothing leaves y at 0, so this also drops cells with no ground beneath
      // them.
      if (point.y <= 0 || (_underwater && point.y <= kUnderwaterFloor)) continue;

      const int v = static_cast<int>(_grid(i, j));
      if (v > 0) Place(_obstacles.get(), v - 1, point);
      // Obstacle cells qualify too, so a decoration can stand beside an obstacle.
      if (!_decorationWeights.empty() && v >= 0 && static_cast<float>(_decorationRand->NextDouble()) < _decorationDensity) {
        const int type = _decorationWeights[_decorationRand->NextInt(0, static_cast<int>(_decorationWeights.size()))] - 1;
        // Moves the decoration by at most half a cell; it keeps the ground height measured at the
        // cell's own point.
        const Vector2 offset = InsideUnitCircle(*_decorationRand) * (w / static_cast<float>(n) * 0.5f);
        Place(_decorations.get(), type, point + Vector3(offset.x, 0, offset.y));
      }
    }
  }
}

void ObstacleChunk::Place(ObjectGenerator* generator, int index, Vector3 position) {
  Pool* pool = generator ? generator->Get(index) : nullptr;
  PoolItem* item = pool ? pool->GetAPoolObject() : nullptr;
  // The yaw is drawn whatever happens, so that one missing prop shifts no other.
  const float yaw = static_cast<float>(_rand->NextDouble()) * 360.f;
  if (!item) return;
  engine::Transform* t = item->transform();
  // Props become siblings of the chunk, not its children, and are placed after the change of
  // parent.
  t->SetParent(transform()->parent(), true);
  t->SetPosition(position);
  t->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
  item->gameObject()->SetStatic(true);
  for (const auto& child : item->gameObject()->children()) child->SetStatic(true);
}

}  // namespace ca::zepho::orvinet
