/*
 * Turns a chunk coordinate and a seed into ground. Initialize copies the settings into one
 * WorkInput on the main thread, a worker derives noise, heights and mesh data from it, and
 * OnMeshDataReceived puts the mesh on the object and reports completion. The dinosaur position and
 * water settings must be set before Initialize, which snapshots them. DressChunk comes last and
 * does nothing until the mesh is there.
 */
#include "games/orvinet/terrain_chunk.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "games/orvinet/obstacle_chunk.h"
#include "games/orvinet/path_chunk.h"
#include "games/orvinet/trail_end.h"
#include "platform/engine/log.h"
#include "platform/world/perlin_noise.h"
#include "platform/world/seeded_random.h"

namespace ca::zepho::orvinet {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {

// Octave offsets are drawn in [-kOffsetRange, kOffsetRange).
constexpr int kOffsetRange = 100000;
// Global normalisation expects the noise to reach this share of its possible maximum.
constexpr float kGlobalReach = 0.9f;
constexpr float kGlobalCeiling = 2147483648.f;

}  // namespace

void TerrainChunk::SetDinoPosAndWaterEndingSettings(Vector2 dinoPos, const WaterEndingSettings& settings) {
  _dinoPos = dinoPos;
  _waterEndingSettings = settings;
}

void TerrainChunk::ResolveComponents() {
  if (!_renderer) _renderer = GetComponent<engine::render::MeshRenderer>();
  if (!_meshCollider) _meshCollider = GetComponent<engine::MeshCollider>();
  if (!_meshFilter) _meshFilter = GetComponent<engine::MeshFilter>();
  if (!_obstacleChunk) _obstacleChunk = GetComponentInChildren<ObstacleChunk>(true);
}

void TerrainChunk::Initialize(int seed, Vector2 coord, const HeightMapSettings& heightMapSettings,
                              std::shared_ptr<PathChunk> pathChunk, float pathDeformationFactor, int /*oceanStart*/,
                              engine::Vector4 xzProfile, std::function<void()> onChunkCompleted) {
  ResolveComponents();
  _coord = coord;
  _trail = std::move(pathChunk);
  _onChunkCompleted = std::move(onChunkCompleted);
  _done = false;

  // The request's closure shares ownership of this snapshot and, through it, of the trail window,
  // so the worker's data outlives a destroyed chunk and later changes to the members do not reach
  // a running job.
  auto input = std::make_shared<WorkInput>();
  input->seed = seed;
  input->coord = coord;
  input->heightMapSettings = heightMapSettings;
  input->pathChunk = _trail;
  input->pathDeformationFactor = pathDeformationFactor;
  input->xzProfile = xzProfile;
  input->meshSettings = _meshSettings;
  input->dinoPos = _dinoPos;
  input->waterEndingSettings = _waterEndingSettings;
  // Fixed before the world is generated; read here, on the main thread, not by the workers.
  auto* manager = GameManager::Instance();
  input->isUnderwater = manager && manager->_isUnderwater;
  _input = input;

  if (_trail && _renderer) _renderer->material()->SetTexture(PathTexture, _trail->_texture());
  const float w = _meshSettings._meshWorldSize;
  transform()->SetPosition(Vector3(coord.x * w, 0, coord.y * w));

  // If the chunk is gone when the result arrives, the result is dropped and the completion
  // callback does not run.
  engine::Ref<TerrainChunk> self(this);
  ThreadedDataRequester::RequestData(
      [input](Vector2 position) -> ThreadedDataRequester::Result { return BuildMeshData(*input, position); },
      [self](ThreadedDataRequester::Result result) {
        if (auto* chunk = self.get()) chunk->OnMeshDataReceived(std::move(result));
      },
      Vector2(coord.x * w, coord.y * w));
}

// Needs an earlier Initialize, which fills _input; it builds on the caller's thread and leaves the
// object's own mesh alone.
std::shared_ptr<MeshData> TerrainChunk::GetMeshData(Vector2 chunkWorldPos) const {
  return BuildMeshData(*_input, chunkWorldPos);
}

std::shared_ptr<MeshData> TerrainChunk::BuildMeshData(const WorkInput& input, Vector2 chunkWorldPos) {
  const int n = input.meshSettings._numVertsPerLine;
  const float m = input.meshSettings.meshScale;
  // The chunk's centre in noise units, one unit per vertex step. W / m is a whole number of
  // steps, so it is rounded to it: neighbouring chunks then sample bit-equal noise along
  // their shared edge.
  const Vector2 sampleCentre(static_cast<float>(Mathf::RoundToInt(chunkWorldPos.x / m)),
                             static_cast<float>(Mathf::RoundToInt(chunkWorldPos.y / m)));
  HeightMap heights = GenerateHeightMap(n, n, input, sampleCentre);
  return std::make_shared<MeshData>(MeshData::GenerateTerrainMesh(heights._heightMap(), input.meshSettings, Vector3()));
}

FloatGrid TerrainChunk::GenerateNoiseMap(int mapWidth, int mapHeight, const NoiseSettings& settings,
                                         Vector2 sampleCentre, int seed) {
  FloatGrid noise(mapWidth, mapHeight);
  // The same generator for every chunk, so the octaves line up across chunks.
  engine::SeededRandom prng(seed);
  const int octaves = std::max(settings.octaves, 0);
  std::vector<Vector2> offsets(static_cast<size_t>(octaves));
  float maxPossible = 0, amplitude = 1;
  // Each octave takes two draws, x then y; changing their order or number gives the same seed a
  // different landscape.
  for (auto& offset : offsets) {
    float x = static_cast<float>(prng.NextInt(-kOffsetRange, kOffsetRange)) + settings.offset.x + sampleCentre.x;
    // Map y runs against world z, so the centre is subtracted. With centres 0 and 10, a point 4
    // steps beyond the first has y offset -4 and gives -4 - 0; seen from the second it lies 6
    // steps short and gives 6 - 10 = -4, so both chunks sample the same noise there.
    float y = static_cast<float>(prng.NextInt(-kOffsetRange, kOffsetRange)) - settings.offset.y - sampleCentre.y;
    offset = Vector2(x, y);
    maxPossible += amplitude;
    amplitude *= settings.persistance;
  }

  const float halfWidth = static_cast<float>(mapWidth) / 2.f, halfHeight = static_cast<float>(mapHeight) / 2.f;
  float smallest = std::numeric_limits<float>::max(), largest = std::numeric_limits<float>::lowest();
  for (int y = 0; y < mapHeight; ++y) {
    for (int x = 0; x < mapWidth; ++x) {
      float a = 1, frequency = 1, value = 0;
      for (const Vector2& offset : offsets) {
        float sampleX = (static_cast<float>(x) - halfWidth + offset.x) / settings.scale * frequency;
        float sampleY = (static_cast<float>(y) - halfHeight + offset.y) / settings.scale * frequency;
        float perlin = static_cast<float>(engine::PerlinNoise::Sample(sampleX, sampleY)) * 2 - 1;
        value += perlin * a;
        a *= settings.persistance;
        frequency *= settings.lacunarity;
      }
      smallest = std::min(smallest, value);
      largest = std::max(largest, value);
      if (settings.normalizeMode == NoiseNormalizeMode::Global) {
        // With 4 octaves and persistance 0.5, maxPossible is 1.875 and the divisor about 2.08, so
        // noise 0 becomes 0.48 and anything at or below -1 becomes 0. Noise above about 1.08 gives
        // more than 1, which the height curve then receives.
        value = std::clamp((value + 1) / (maxPossible / kGlobalReach), 0.f, kGlobalCeiling);
      }
      noise(x, y) = value;
    }
  }
  // Local stretches each map to 0..1 by its own extremes, so equal noise can give different
  // heights in two chunks; Global scales by the settings alone, which lets shared edges match.
  if (settings.normalizeMode == NoiseNormalizeMode::Local) {
    for (int y = 0; y < mapHeight; ++y)
      for (int x = 0; x < mapWidth; ++x) noise(x, y) = Mathf::InverseLerp(smallest, largest, noise(x, y));
  }
  return noise;
}

// The shoreline is a parabola centred on the dinosaur's x. With steepness 0.1, distance 5 and the
// dinosaur at z 100, water starts at z 95 where lx is 0 and at z 105 where lx is 10 or -10.
bool TerrainChunk::IsWaterCell(float lx, float wz, Vector2 dinoPos, const WaterEndingSettings& settings) {
  return wz >= dinoPos.y + (settings._steepness * lx * lx - settings._distanceInFrontOfDino);
}

HeightMap TerrainChunk::GenerateHeightMap(int width, int height, const WorkInput& input, Vector2 sampleCentre) {
  const HeightMapSettings& settings = input.heightMapSettings;
  const FloatGrid noise = GenerateNoiseMap(width, height, settings._noise, sampleCentre, input.seed);
  // Private copies: the worker does not evaluate the shared curve objects.
  const engine::AnimationCurve heightCurve = settings._heightCurve;
  const engine::AnimationCurve zProfileCurve = settings._zProfileCurve;
  const engine::AnimationCurve xProfileCurve = settings._xProfileCurve;
  const engine::Vector4 p = input.xzProfile;
  const float m = input.meshSettings.meshScale, w = input.meshSettings._meshWorldSize;
  const float fw = static_cast<float>(width), fh = static_cast<float>(height);

  FloatGrid heights(width, height);
  for (int i = 0; i < width; ++i) {
    for (int j = 0; j < height; ++j) {
      // Rows counted from the far side, like the mesh, whose z falls as y grows.
      const int a = height - 1 - j;
      // The span p.w covers height - 3 steps, so the last two rows run past it. With height 13,
      // p.y 0.2 and p.w 0.1, a step is 0.01: row 10 reaches 0.3 and row 12 reaches 0.32, the
      // values of rows 0 and 2 in a chunk whose profile starts at 0.3.
      const float zp = zProfileCurve.Evaluate(p.y + p.w / (fh - 3) * static_cast<float>(a));
      const float xp = xProfileCurve.Evaluate(p.x + p.z / (fw - 3) * static_cast<float>(i));
      if (input.isUnderwater) {
        // lx is relative to the dinosaur while wz stays a world z, because IsWaterCell adds the
        // dinosaur's z itself.
        const float lx = sampleCentre.x * m + (static_cast<float>(i) / fw - 0.5f) * w - input.dinoPos.x;
        const float wz = sampleCentre.y * m + (static_cast<float>(a) / fh - 0.5f) * w;
        if (IsWaterCell(lx, wz, input.dinoPos, input.waterEndingSettings)) {
          heights(i, j) = input.waterEndingSettings._waterHeight;
          continue;
        }
      }
      heights(i, j) = heightCurve.Evaluate(noise(i, j)) * settings.heightMultiplier + (zp + xp) * settings.heightModifier;
    }
  }
  return HeightMap(std::move(heights), input.pathChunk.get(), input.pathDeformationFactor);
}

void TerrainChunk::OnMeshDataReceived(ThreadedDataRequester::Result meshDataObject) {
  // Only the first result counts until Initialize clears _done, so a repeat cannot report
  // completion twice.
  if (_done) return;
  auto data = std::static_pointer_cast<MeshData>(meshDataObject);
  if (!data) {
    engine::Debug::LogErrorFormat("Terrain chunk {} got no mesh data; it stays without ground", _coord);
  } else {
    ResolveComponents();
    auto mesh = data->CreateMesh();
    if (_meshFilter) _meshFilter->SetMesh(mesh);
    if (_meshCollider) _meshCollider->SetSharedMesh(mesh);
    gameObject()->SetStatic(true);
    _ground = true;
  }
  // Set before the callback, so that the callback may call DressChunk at once. A chunk without
  // data reports completion too, so a caller waiting for it still goes on.
  _done = true;
  if (_onChunkCompleted) _onChunkCompleted();
}

void TerrainChunk::DressChunk() {
  if (!_done || !_input) return;
  if (!_meshFilter || !_meshFilter->mesh()) return;  // no ground, nothing stands on it
  if (auto* obstacles = _obstacleChunk.get()) {
    obstacles->_meshSettings = _meshSettings;
    obstacles->Initialize(_coord, _trail, _input->seed);
  }
}

}  // namespace ca::zepho::orvinet
