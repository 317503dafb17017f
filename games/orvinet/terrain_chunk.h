#pragma once
// One square chunk of terrain. Its heights and mesh arrays are computed on a worker from an
// immutable snapshot of everything they read (settings, its trail window, the dinosaur and
// water settings, the underwater flag), taken on the main thread when the chunk starts; the
// mesh, its collider and the chunk's obstacles are made on the main thread when the result
// arrives.
#include <functional>
#include <memory>

#include "games/orvinet/float_grid.h"
#include "games/orvinet/height_map.h"
#include "games/orvinet/mesh_data.h"
#include "games/orvinet/terrain_generator.h"
#include "games/orvinet/threaded_data_requester.h"
#include "platform/engine/object.h"
#include "platform/render/renderer.h"
#include "platform/physics/collider.h"
#include "platform/world/mesh_filter.h"

namespace ca::zepho::orvinet {

class PathChunk;
class ObstacleChunk;

class TerrainChunk : public engine::Behaviour {
 public:
  using HeightMapSettings = TerrainGenerator::HeightMapSettings;
  using WaterEndingSettings = TerrainGenerator::WaterEndingSettings;

  // The terrain material's property that shows the trail.
  static constexpr const char* PathTexture = "TrailMap";

  // What a chunk's work reads: fixed before the request, never written after.
  struct WorkInput {
    int seed = 0;
    engine::Vector2 coord;
    HeightMapSettings heightMapSettings;
    std::shared_ptr<const PathChunk> pathChunk;
    float pathDeformationFactor = 0;
    engine::Vector4 xzProfile;
    MeshSettings meshSettings;
    engine::Vector2 dinoPos;
    WaterEndingSettings waterEndingSettings;
    bool isUnderwater = false;
  };

  engine::Ref<engine::render::MeshRenderer> _renderer;
  engine::Ref<engine::MeshCollider> _meshCollider;
  engine::Ref<engine::MeshFilter> _meshFilter;
  engine::Ref<ObstacleChunk> _obstacleChunk;
  MeshSettings _meshSettings;

  // Keeps the arguments, shows the trail texture, places the chunk and requests its work.
  void Initialize(int seed, engine::Vector2 coord, const HeightMapSettings& heightMapSettings,
                  std::shared_ptr<PathChunk> pathChunk, float pathDeformationFactor, int oceanStart,
                  engine::Vector4 xzProfile, std::function<void()> onChunkCompleted);
  // Main thread, before the chunks start: where the dinosaur stands and how water ends the
  // world in front of it.
  static void SetDinoPosAndWaterEndingSettings(engine::Vector2 dinoPos, const WaterEndingSettings& settings);

  // The chunk's work (any thread): noise, heights, trail, mesh arrays.
  std::shared_ptr<MeshData> GetMeshData(engine::Vector2 chunkWorldPos) const;
  static std::shared_ptr<MeshData> BuildMeshData(const WorkInput& input, engine::Vector2 chunkWorldPos);
  // The result, on the main thread. Without data (the work failed) the error is logged and
  // the chunk still reports completion, without ground, so the world is not left waiting.
  void OnMeshDataReceived(ThreadedDataRequester::Result meshDataObject);
  // Places the chunk's obstacles and decorations; once every chunk has its ground, so that
  // the placement rays at the chunk's edges always find the neighbours' ground too.
  void DressChunk();

  // Thread-safe pure functions of the chunk's work.
  static FloatGrid GenerateNoiseMap(int mapWidth, int mapHeight, const NoiseSettings& settings,
                                    engine::Vector2 sampleCentre, int seed);
  static HeightMap GenerateHeightMap(int width, int height, const WorkInput& input, engine::Vector2 sampleCentre);
  // Whether a cell at world x relative to the dinosaur (lx) and absolute world z (wz) lies
  // beyond the water's parabola.
  static bool IsWaterCell(float lx, float wz, engine::Vector2 dinoPos, const WaterEndingSettings& settings);

  engine::Vector2 _coordinates() const { return _coord; }
  std::shared_ptr<PathChunk> _pathChunk() const { return _trail; }
  bool _completed() const { return _done; }
  // Whether its mesh came (a failed worker leaves the chunk without ground).
  bool _hasGround() const { return _ground; }
  const WorkInput& _workInput() const { return *_input; }

 private:
  void ResolveComponents();

  static inline engine::Vector2 _dinoPos;
  static inline WaterEndingSettings _waterEndingSettings;

  engine::Vector2 _coord;
  std::shared_ptr<PathChunk> _trail;
  std::shared_ptr<const WorkInput> _input;
  std::function<void()> _onChunkCompleted;
  bool _done = false;
  bool _ground = false;
};

}  // namespace ca::zepho::orvinet
