#pragma once
// Lays out the terrain: a grid of square chunks over the trail's extent plus the camera's
// view distance and the trail keeper's reach on every side, all started in one call, each
// computed on a worker of its own; the generation is over when the last chunk reports.
#include <functional>
#include <map>
#include <utility>

#include "games/orvinet/mesh_settings.h"
#include "games/orvinet/noise_settings.h"
#include "platform/content/addressables.h"
#include "platform/engine/maths.h"
#include "platform/engine/object.h"
#include "platform/ui/animation_curve.h"

namespace engine {
class Camera;
}

namespace ca::zepho::orvinet {

class PathGenerator;
class TerrainChunk;
class TruckOrvinet;

class TerrainGenerator : public engine::Behaviour {
 public:
  // How noise becomes height: the height curve over the noise, and two profile curves
  // across the whole world (0 at its first chunk, 1 at its last) added on top.
  struct HeightMapSettings {
    NoiseSettings _noise;
    engine::AnimationCurve _heightCurve;
    engine::AnimationCurve _zProfileCurve;
    engine::AnimationCurve _xProfileCurve;
    float heightMultiplier = 0.75f;
    float heightModifier = 0.2f;
  };

  // For a dinosaur met under water: flat water beyond a parabola that starts this far in
  // front of the dinosaur and opens forward with this steepness.
  struct WaterEndingSettings {
    float _distanceInFrontOfDino = 3.f;
    float _steepness = 0.1f;
    float _waterHeight = 0.f;
  };

  // The chunk coordinates the grid spans, both ends included.
  struct GridBounds {
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    int count() const { return (xMax - xMin + 1) * (yMax - yMin + 1); }
  };

  HeightMapSettings _heightMapSettings;
  // Depth of the trail at trail-map value 1.
  float _pathDeformationFactor = 0.125f;
  MeshSettings _meshSettings;
  // The chunk template; its root carries a TerrainChunk.
  engine::content::PrefabAsset _prefab;
  engine::Ref<engine::Camera> _camera;
  engine::Ref<TruckOrvinet> _orvinet;
  WaterEndingSettings _waterEndingSettings;
  engine::Ref<PathGenerator> _pathGenerator;

  // Starts every chunk; onGenerationCompleted runs on the main thread once all have reported
  // and have been dressed, in grid order.
  void Initialize(int seed, std::function<void()> onGenerationCompleted, engine::Vector3 dinoPos);
  void OnChunkCompleted();

  // The grid for a trail between minWorld and maxWorld (world x and z), seen as far as
  // farClip and strayed from by maxDistance; halves round to even.
  static GridBounds ChunkGridBounds(engine::Vector2 minWorld, engine::Vector2 maxWorld, float farClip,
                                    float maxDistance, float meshWorldSize);

  const std::map<std::pair<int, int>, engine::Ref<TerrainChunk>>& _terrainChunkDictionary() const { return _chunks; }
  int _completedChunks() const { return _completed; }
  int _seed() const { return _worldSeed; }
  const GridBounds& _bounds() const { return _grid; }

 private:
  std::map<std::pair<int, int>, engine::Ref<TerrainChunk>> _chunks;
  std::function<void()> _onGenerationCompleted;
  GridBounds _grid;
  int _worldSeed = 0;
  int _completed = 0;
  int _expected = 0;
};

}  // namespace ca::zepho::orvinet
