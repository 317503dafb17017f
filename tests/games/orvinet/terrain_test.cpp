// Terrain and world generation: the chunk grid, noise and heights, water, the trail's
// imprint, and the whole pipeline from seed to the game's callback.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "games/orvinet/path_chunk.h"
#include "games/orvinet/trail_end.h"
#include "platform/engine/log.h"
#include "platform/physics/physics.h"
#include "tests/games/orvinet/world_fixture.h"

namespace ca::zepho::orvinet {
namespace {

using engine::Vector2;
using engine::Vector3;


// Checks terrain from single functions up to a finished world. The first tests call the static
// grid, noise, height and water functions directly, with Input supplying the data that a chunk's
// worker would get and SampleCentre the matching place in the noise. The WorldTest cases build the
// full scene and run it: BuildWorld comes first, changes to settings next, and Generate or
// Initialize last, after which chunks, trail and callbacks are inspected. Neighbouring chunks must
// agree wherever their 29-wide grids overlap, since each is computed on its own.
constexpr int kN = 29;

TEST(ChunkGridTest, TheGridCoversTheTrailTheViewAndTheKeepersReach) {
  struct Case {
    Vector2 min, max;
    float farClip, reach, w;
    TerrainGenerator::GridBounds expected;
  };
  // Each side is pushed out by the far clip and the reach and divided by the chunk width. In the
  // first case (5 + 30 + 2.5) / 6.3518 is about 5.9, giving 6, and (60 + 30 + 2.5) / 6.3518 is
  // about 14.6, giving 15. In the others 5 / 2 = 2.5 goes to 2 and 7 / 2 = 3.5 goes to 4.
  const Case cases[] = {
      {{-5, -3}, {5, 60}, 30, 2.5f, 6.3518f, {-6, 6, -6, 15}},  // 13 x 22 chunks
      {{-5, -5}, {5, 5}, 0, 0, 2, {-2, 2, -2, 2}},               // halves go to the even side
      {{-7, -7}, {7, 7}, 0, 0, 2, {-4, 4, -4, 4}},
  };
  for (const auto& c : cases) {
    auto b = TerrainGenerator::ChunkGridBounds(c.min, c.max, c.farClip, c.reach, c.w);
    EXPECT_EQ(b.xMin, c.expected.xMin);
    EXPECT_EQ(b.xMax, c.expected.xMax);
    EXPECT_EQ(b.yMin, c.expected.yMin);
    EXPECT_EQ(b.yMax, c.expected.yMax);
  }
  // Both ends are counted: -6 to 6 is 13 columns and -6 to 15 is 22 rows, so 13 * 22 = 286.
  EXPECT_EQ(TerrainGenerator::ChunkGridBounds({-5, -3}, {5, 60}, 30, 2.5f, 6.3518f).count(), 286);
}

TEST(TerrainNoiseTest, OneSeedGivesOneMapAndNeighboursShareTheirEdge) {
  NoiseSettings settings;
  auto a = TerrainChunk::GenerateNoiseMap(kN, kN, settings, {26 * 3, 26 * -2}, 77);
  EXPECT_EQ(a, TerrainChunk::GenerateNoiseMap(kN, kN, settings, {26 * 3, 26 * -2}, 77));
  EXPECT_NE(a, TerrainChunk::GenerateNoiseMap(kN, kN, settings, {26 * 3, 26 * -2}, 78));
  // Chunks lie 26 samples apart but each grid is 29 wide, so neighbours overlap: columns 26 and 27
  // here are columns 0 and 1 of the chunk to the right. The second index runs against the world's
  // z, so row 1 here is row 27 of the chunk ahead. Exact equality is asked for, as any difference
  // would open a seam.
  auto right = TerrainChunk::GenerateNoiseMap(kN, kN, settings, {26 * 4, 26 * -2}, 77);
  auto ahead = TerrainChunk::GenerateNoiseMap(kN, kN, settings, {26 * 3, 26 * -1}, 77);
  for (int k = 0; k < kN; ++k) {
    EXPECT_EQ(a(27, k), right(1, k));
    EXPECT_EQ(a(26, k), right(0, k));
    EXPECT_EQ(a(k, 1), ahead(k, 27));
  }
  for (float v : a.values()) EXPECT_GE(v, 0.f);
}

TEST(TerrainNoiseTest, LocalNormalisationStretchesEachChunkOverItsOwnRange) {
  NoiseSettings settings;
  settings.normalizeMode = NoiseNormalizeMode::Local;
  settings.octaves = 3;
  auto map = TerrainChunk::GenerateNoiseMap(kN, kN, settings, {0, 0}, 5);
  // The results are iterators into map, so map has to stay alive while they are read.
  auto [lo, hi] = std::minmax_element(map.values().begin(), map.values().end());
  EXPECT_FLOAT_EQ(*lo, 0.f);
  EXPECT_FLOAT_EQ(*hi, 1.f);
  // With no octaves all samples are equal and the range has no width; a division by it would give
  // NaN, which the comparison with 0 would catch.
  settings.octaves = 0;  // nothing to stretch: all zero
  // The grid gets a name because a range loop over values() of a temporary would, before C++23,
  // read from a grid already destroyed.
  const FloatGrid flat = TerrainChunk::GenerateNoiseMap(kN, kN, settings, {0, 0}, 5);
  for (float v : flat.values()) EXPECT_EQ(v, 0.f);
}

// Makes the data for one chunk's height work. The height curve returns its input unchanged, while
// the x profile rises from 0 to 2 and the z profile falls from 1 to 0, so mixing up the two axes
// would show. The grid must be more than one chunk wide in both directions, as its spans are
// divided by.
TerrainChunk::WorkInput Input(Vector2 coord, TerrainGenerator::GridBounds grid) {
  TerrainChunk::WorkInput input;
  input.seed = 1234;
  input.coord = coord;
  input.heightMapSettings._heightCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  input.heightMapSettings._xProfileCurve = engine::AnimationCurve::Linear(0, 0, 1, 2);
  input.heightMapSettings._zProfileCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
  const float spanX = static_cast<float>(grid.xMax - grid.xMin), spanY = static_cast<float>(grid.yMax - grid.yMin);
  // The first two numbers say where the chunk lies in the world from 0 to 1, the last two how much
  // of it one step covers. In a grid of -3 to 3 by -2 to 6, chunk (0, 1) gets 3 / 6 = 0.5, 3 / 8 =
  // 0.375, 1 / 6 and 1 / 8.
  input.xzProfile = engine::Vector4((coord.x - static_cast<float>(grid.xMin)) / spanX,
                                    (coord.y - static_cast<float>(grid.yMin)) / spanY, 1 / spanX, 1 / spanY);
  return input;
}

// One chunk step is 26 samples, so chunk (3, -2) is centred on (78, -52).
Vector2 SampleCentre(Vector2 coord) { return coord * 26.f; }

TEST(TerrainHeightTest, NeighbouringChunksMeetWithGlobalNoiseAndTheWorldProfile) {
  const TerrainGenerator::GridBounds grid{-3, 3, -2, 6};
  auto heights = [&](Vector2 c) {
    return TerrainChunk::GenerateHeightMap(kN, kN, Input(c, grid), SampleCentre(c))._heightMap();
  };
  FloatGrid a = heights({0, 1}), right = heights({1, 1}), ahead = heights({0, 2});
  for (int k = 0; k < kN; ++k) {
    // A small tolerance is allowed here, unlike for the bare noise, because each chunk works out
    // the profile from its own starting point and may round differently.
    EXPECT_NEAR(a(27, k), right(1, k), 1e-5f);
    EXPECT_NEAR(a(k, 1), ahead(k, 27), 1e-5f);
  }
  // The profile spans the world: 0 at its first chunk's near edge, 1 at its last's.
  const float first = TerrainChunk::GenerateHeightMap(kN, kN, Input({-3, -2}, grid), SampleCentre({-3, -2}))
                          ._heightMap()(1, 27);
  const float noiseThere = TerrainChunk::GenerateNoiseMap(kN, kN, NoiseSettings(), SampleCentre({-3, -2}), 1234)(1, 27);
  // Sample (1, 27) lies 1 / 26 of a chunk inside the corner. The z profile there is 1 - 1 / 208,
  // about 0.9952, and the x profile 2 / 156, about 0.0128; together 1.0080, times 0.2, they add
  // about 0.2016 to the noise weighted by 0.75.
  EXPECT_NEAR(first, noiseThere * 0.75f + (1 - 1.f / 8 / 26 + 2 * (1.f / 6 / 26)) * 0.2f, 1e-5f);
}

TEST(TerrainHeightTest, TheTrailSinksTheHeightsByItsWindow) {
  engine::LogCapture log;
  FloatGrid heights(kN, kN);
  for (int x = 0; x < kN; ++x)
    for (int y = 0; y < kN; ++y) heights(x, y) = 1.f;
  FloatGrid full(27, 27);
  full(10, 10) = 1.f;
  full(11, 10) = 0.366f;
  PathChunk trail({0, 0});
  trail.SetHeightMap(full, kN, {0, 0}, {0, 0});

  // Without a trail the heights come through unchanged, which is the case for chunks away from it.
  EXPECT_EQ(HeightMap(heights, nullptr, 0.125f)._heightMap(), heights);
  const FloatGrid sunk = HeightMap(heights, &trail, 0.125f)._heightMap();
  for (int x = 0; x < kN; ++x)
    for (int y = 0; y < kN; ++y) EXPECT_FLOAT_EQ(sunk(x, y), 1.f - trail._chunkPathMap()(x, y) * 0.125f);
  // Full-map cell (10, 10) lands in the window at (11, 17), one column on and with its row counted
  // from the other end. Its value of 1 sinks the ground by the full depth: 1 - 0.125 = 0.875.
  EXPECT_FLOAT_EQ(sunk(11, 27 - 10), 0.875f);
  // This must come before the mismatch below, which logs an error on purpose.
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u);

  PathChunk wrong({0, 0});
  // The window is made 27 wide against heights of 29. The result is then a grid of zeros and a
  // logged error, not a partly sunk map.
  wrong.SetHeightMap(full, 27, {0, 0}, {0, 0});
  const FloatGrid zeroed = HeightMap(heights, &wrong, 0.125f)._heightMap();
  EXPECT_EQ(zeroed, FloatGrid(kN, kN));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, HeightMap::kSizeMismatch));
}

TEST(TerrainWaterTest, WaterBeginsOnAParabolaInFrontOfTheDinosaur) {
  TerrainGenerator::WaterEndingSettings water;
  const Vector2 dino(0, 50);
  struct Case {
    float lx, wz;
    bool water;
  };
  // The cases fit a curve that starts 3 in front of the dinosaur and bends back with the square of
  // the distance to the side: z = 47 + 0.1 * x * x. At 5 to either side that is 47 + 2.5 = 49.5,
  // and a point on the curve counts as water.
  const Case cases[] = {{0, 47.1f, true}, {0, 46.9f, false}, {5, 49.5f, true}, {-5, 49.5f, true},
                        {5, 49.4f, false}, {0, 80, true},    {0, 10, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lx << "," << c.wz);
    EXPECT_EQ(TerrainChunk::IsWaterCell(c.lx, c.wz, dino, water), c.water);
  }
}

TEST(TerrainWaterTest, UnderWaterTheFarSideIsFlatWaterAndTheNearSideIsLand) {
  const TerrainGenerator::GridBounds grid{-2, 2, -1, 12};
  auto build = [&](Vector2 coord, bool underwater) {
    auto input = Input(coord, grid);
    input.isUnderwater = underwater;
    input.dinoPos = {0, 50};
    input.waterEndingSettings._waterHeight = -0.3f;
    return TerrainChunk::GenerateHeightMap(kN, kN, input, SampleCentre(coord))._heightMap();
  };
  const FloatGrid far = build({0, 10}, true);  // z around 63.5
  for (float h : far.values()) EXPECT_FLOAT_EQ(h, -0.3f);
  // Land in front of the curve must not change by a single bit when the flag is set, so the two
  // grids are compared exactly.
  EXPECT_EQ(build({0, 2}, true), build({0, 2}, false));                    // z around 12.7
  // The chunk holding the parabola's tip has both.
  auto mixed = build({0, 7}, true);
  int waterCells = 0;
  for (float h : mixed.values()) waterCells += h == -0.3f;
  EXPECT_GT(waterCells, 0);
  EXPECT_LT(waterCells, kN * kN);
}

using WorldGenerationTest = WorldTest;

TEST_F(WorldGenerationTest, TheWorldIsReadyOnlyOnceEveryChunkStandsWithItsTrail) {
  BuildWorld();
  ASSERT_TRUE(Generate(2024));
  const auto bounds = _terrain->_bounds();
  const int count = bounds.count();
  ASSERT_EQ(static_cast<int>(_terrain->_terrainChunkDictionary().size()), count);
  EXPECT_EQ(_generationOverCalls, 1);
  // The number was taken inside the callback. Read now, it would be complete even if the callback
  // had come too early.
  EXPECT_EQ(_completedAtGenerationOver, count);
  EXPECT_EQ(_eggs->_initializeCount(), 1);
  EXPECT_EQ(_terrain->_seed(), 2024);

  const float w = _terrain->_meshSettings._meshWorldSize;
  int withTrail = 0;
  for (const auto& [key, ref] : _terrain->_terrainChunkDictionary()) {
    TerrainChunk* chunk = ref.get();
    ASSERT_NE(chunk, nullptr);
    SCOPED_TRACE(testing::Message() << key.first << "," << key.second);
    EXPECT_TRUE(chunk->_completed());
    EXPECT_TRUE(chunk->gameObject()->isStatic());
    EXPECT_EQ(chunk->transform()->position(),
              Vector3(static_cast<float>(key.first) * w, 0, static_cast<float>(key.second) * w));
    auto mesh = chunk->GetComponent<engine::MeshFilter>()->mesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->vertexCount(), 321);
    // The collider must use the very mesh that is drawn, or rays and wheels would meet a different
    // ground from the one seen.
    EXPECT_EQ(chunk->GetComponent<engine::MeshCollider>()->sharedMesh(), mesh);
    // Chunks of the trail's neighbourhood show their window's texture; the others none.
    auto* material = chunk->GetComponent<engine::render::MeshRenderer>()->material();
    auto trail = _paths->TryGetPathChunk(Vector2(static_cast<float>(key.first), static_cast<float>(key.second)));
    EXPECT_EQ(chunk->_pathChunk(), trail);
    // The material must not have the texture at all where there is no path chunk; a chunk of the
    // neighbourhood may still have a null one, which is why the count below tests the texture too.
    EXPECT_EQ(material->HasTexture(TerrainChunk::PathTexture), trail != nullptr);
    if (trail) {
      EXPECT_EQ(material->GetTexture(TerrainChunk::PathTexture), trail->_texture());
    }
    withTrail += trail && trail->_texture();
  }
  EXPECT_GT(withTrail, 0);

  // The trail lies on the ground and the keeper has it.
  ASSERT_FALSE(_truck->_positions().empty());
  EXPECT_EQ(_truck->_positions(), _paths->_worldPoints());
  for (const Vector3& p : _paths->_worldPoints()) {
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({p.x, 20, p.z}, Vector3::down(), hit, 100, 1 << kGroundLayer));
    // Trail points float 0.5 above the ground hit below them.
    EXPECT_NEAR(p.y, hit.point.y + 0.5f, 1e-4f);
  }
}

TEST_F(WorldGenerationTest, OneSeedBuildsTheSameGroundWhateverOrderTheWorkersFinishIn) {
  auto heights = [this](int seed) {
    BuildWorld(12, true);
    EXPECT_TRUE(Generate(seed));
    std::map<std::pair<int, int>, std::vector<Vector3>> ground;
    // The vertices are copied and filed under the chunk's coordinate, so they outlive the world
    // destroyed below and the order in which chunks finished cannot affect the comparison.
    for (const auto& [key, ref] : _terrain->_terrainChunkDictionary())
      ground[key] = ref->GetComponent<engine::MeshFilter>()->mesh()->vertices();
    engine::Object::DestroyImmediate(_world);
    return ground;
  };
  auto first = heights(-99);
  auto second = heights(-99);
  auto other = heights(100);
  EXPECT_EQ(first, second);
  EXPECT_NE(first, other);
}

TEST_F(WorldGenerationTest, AChunkWhoseWorkFailedStillLetsTheWorldFinish) {
  engine::LogCapture log;
  BuildWorld();
  // Initialize is called directly, without running on to the end, so that a chunk can be failed
  // while the world is still waiting for its workers.
  _generator->Initialize(8, [this] { ++_generationOverCalls; });
  TerrainChunk* broken = Chunk(0, 0);
  ASSERT_NE(broken, nullptr);
  // A null result stands for failed work. The chunk has to log it and still count as completed,
  // otherwise the callback would wait for it for good.
  broken->OnMeshDataReceived(nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "got no mesh data"));
  _requester->WaitForWorkers();
  Step();
  EXPECT_EQ(_generationOverCalls, 1);
  EXPECT_EQ(broken->GetComponent<engine::MeshFilter>()->mesh(), nullptr);
  // The total must match exactly: the broken chunk is counted once, neither left out nor added a
  // second time.
  EXPECT_EQ(_terrain->_completedChunks(), _terrain->_bounds().count());
}

TEST_F(WorldGenerationTest, TheUnderwaterFlagIsTakenWhenTheChunksStart) {
  auto* manager = engine::GameObject::Create("Game")->AddComponent<GameManager>();
  manager->_isUnderwater = true;
  BuildWorld(8, false, 20);
  // The height is changed before Generate, as each chunk's work takes its own input when it
  // starts.
  _terrain->_waterEndingSettings._waterHeight = -0.5f;
  ASSERT_TRUE(Generate(31));
  for (const auto& [key, ref] : _terrain->_terrainChunkDictionary()) EXPECT_TRUE(ref->_workInput().isUnderwater);
  // Well past the dinosaur (and the trail's windows) everything is water.
  const Vector3 dino = _paths->_vehicleMainPath()->_worldPoints().back();
  const float w = _terrain->_meshSettings._meshWorldSize;
  // The column nearest to the dinosaur in the farthest row: its centre is at most half a chunk to
  // the side of him.
  TerrainChunk* beyond = Chunk(static_cast<int>(std::lround(dino.x / w)), _terrain->_bounds().yMax);
  ASSERT_NE(beyond, nullptr);
  ASSERT_EQ(beyond->_pathChunk(), nullptr);
  // Points of this chunk lie at most w to his side, half from the rounding and half from the
  // chunk's own width, so the curve bends back by at most 0.1 * w * w there. Taking a full w off
  // the centre goes beyond the near edge, so passing this means the whole chunk is past the curve.
  ASSERT_GT(beyond->transform()->position().z - w, dino.z + 0.1f * w * w);
  for (const Vector3& v : beyond->GetComponent<engine::MeshFilter>()->mesh()->vertices())
    EXPECT_LE(v.y, -0.5f + 1e-6f);
}

}  // namespace
}  // namespace ca::zepho::orvinet
