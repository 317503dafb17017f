#include "games/orvinet/terrain_generator.h"

#include "games/orvinet/path_generator.h"
#include "games/orvinet/terrain_chunk.h"
#include "games/orvinet/truck_orvinet.h"
#include "platform/engine/log.h"
#include "platform/ui/camera.h"

namespace ca::zepho::orvinet {

using engine::Mathf;
using engine::Vector2;

TerrainGenerator::GridBounds TerrainGenerator::ChunkGridBounds(Vector2 minWorld, Vector2 maxWorld, float farClip,
                                                               float maxDistance, float w) {
  GridBounds b;
  b.xMin = Mathf::RoundToInt((-farClip - maxDistance + minWorld.x) / w);
  b.xMax = Mathf::RoundToInt((farClip + maxDistance + maxWorld.x) / w);
  b.yMin = Mathf::RoundToInt((-farClip - maxDistance + minWorld.y) / w);
  b.yMax = Mathf::RoundToInt((farClip + maxDistance + maxWorld.y) / w);
  return b;
}

void TerrainGenerator::Initialize(int seed, std::function<void()> onGenerationCompleted, engine::Vector3 dinoPos) {
  _worldSeed = seed;
  _onGenerationCompleted = std::move(onGenerationCompleted);
  _completed = 0;
  _expected = 0;
  _chunks.clear();
  if (!_pathGenerator) _pathGenerator = GetComponent<PathGenerator>();
  PathGenerator* paths = _pathGenerator.get();

  float farClip = 0, maxDistance = 0;
  if (auto* camera = _camera.get()) {
    farClip = camera->farClipPlane();
  } else {
    engine::Debug::LogWarning("TerrainGenerator: no camera; the terrain only covers the trail");
  }
  if (auto* truck = _orvinet.get()) {
    maxDistance = truck->_MaxDistance();
  } else {
    engine::Debug::LogWarning("TerrainGenerator: no trail keeper; the terrain does not widen for it");
  }
  const Vector2 minWorld = paths ? paths->_minWorld() : Vector2(), maxWorld = paths ? paths->_maxWorld() : Vector2();
  _grid = ChunkGridBounds(minWorld, maxWorld, farClip, maxDistance, _meshSettings._meshWorldSize);

  TerrainChunk::SetDinoPosAndWaterEndingSettings(Vector2(dinoPos.x, dinoPos.z), _waterEndingSettings);

  // The world's profile runs from 0 at the first chunk to 1 at the last.
  const float spanX = static_cast<float>(std::max(_grid.xMax - _grid.xMin, 1));
  const float spanY = static_cast<float>(std::max(_grid.yMax - _grid.yMin, 1));
  // Completions arrive from the requester's per-frame delivery, never inside this call, so
  // every chunk is counted before the first can report.
  engine::Ref<TerrainGenerator> self(this);
  for (int x = _grid.xMin; x <= _grid.xMax; ++x) {
    for (int y = _grid.yMin; y <= _grid.yMax; ++y) {
      engine::GameObject* object = engine::GameObject::Instantiate(_prefab.name, _prefab.build, transform());
      auto* chunk = object ? object->GetComponent<TerrainChunk>() : nullptr;
      if (!chunk) {
        engine::Debug::LogErrorFormat("TerrainGenerator: the chunk template '{}' has no TerrainChunk", _prefab.name);
        continue;
      }
      object->SetActive(true);
      const Vector2 coord(static_cast<float>(x), static_cast<float>(y));
      const engine::Vector4 profile(static_cast<float>(x - _grid.xMin) / spanX,
                                    static_cast<float>(y - _grid.yMin) / spanY, 1.f / spanX, 1.f / spanY);
      ++_expected;
      // One set of mesh settings for the whole terrain.
      chunk->_meshSettings = _meshSettings;
      chunk->Initialize(seed, coord, _heightMapSettings, paths ? paths->TryGetPathChunk(coord) : nullptr,
                        _pathDeformationFactor, 0, profile, [self] {
                          if (auto* generator = self.get()) generator->OnChunkCompleted();
                        });
      _chunks[{x, y}] = chunk;
    }
  }
  if (_expected == 0 && _onGenerationCompleted) _onGenerationCompleted();
}

void TerrainGenerator::OnChunkCompleted() {
  ++_completed;
  if (_completed != _expected) return;
  // Dressing waits for the last ground, and goes in grid order: the placement rays at a
  // chunk's near edges land on its neighbours, so dressing in the order the workers finish
  // would make the props depend on thread timing rather than on the seed.
  for (auto& [key, chunk] : _chunks)
    if (auto* c = chunk.get()) c->DressChunk();
  if (_onGenerationCompleted) _onGenerationCompleted();
}

}  // namespace ca::zepho::orvinet
