// The trail map: painting, the chunk list, window cutting with padding and textures.
#include <gtest/gtest.h>

#include <cmath>

#include "games/orvinet/path_chunk.h"
#include "games/orvinet/path_generator.h"
#include "tests/support/engine_fixture.h"

namespace ca::zepho::orvinet {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr int kN = 29;

TEST(PathChunkTest, AWindowIsCutWithSharedBordersMirroredRowsAndPaddedEdges) {
  // A full map of 2 chunk columns (from -1) by 2 chunk rows, every cell distinct.
  FloatGrid full(27 * 2, 27 * 2);
  for (int c = 0; c < full.width(); ++c)
    for (int r = 0; r < full.height(); ++r) full(c, r) = static_cast<float>(1 + c + 100 * r);
  const Vector2 min(-1, 0), max(0, 1);
  PathChunk a({-1, 0}), b({0, 0}), up({-1, 1}), below({-1, -1});
  for (PathChunk* chunk : {&a, &b, &up, &below}) chunk->GenerateChunkPathMap(full, kN, min, max);

  const FloatGrid& w = a._chunkPathMap();
  ASSERT_EQ(w.width(), kN);
  ASSERT_EQ(w.height(), kN);
  // Inner (i, 26 - k) = full (i, k); the window is the inner block shifted by one.
  EXPECT_EQ(w(1, 27), full(0, 0));
  EXPECT_EQ(w(27, 1), full(26, 26));
  EXPECT_EQ(w(5, 20), full(4, 26 - 19));
  // Padding repeats the edges; corners stay 0.
  for (int k = 1; k <= 27; ++k) {
    EXPECT_EQ(w(0, k), w(1, k));
    EXPECT_EQ(w(28, k), w(27, k));
    EXPECT_EQ(w(k, 0), w(k, 1));
    EXPECT_EQ(w(k, 28), w(k, 27));
  }
  for (auto [x, y] : {std::pair{0, 0}, {0, 28}, {28, 0}, {28, 28}}) EXPECT_EQ(w(x, y), 0);
  // Neighbours share their border column and row.
  for (int k = 1; k <= 27; ++k) {
    EXPECT_EQ(w(27, k), b._chunkPathMap()(1, k));
    EXPECT_EQ(w(k, 1), up._chunkPathMap()(k, 27));
  }
  // Outside the map's range the window stays empty.
  for (float v : below._chunkPathMap().values()) EXPECT_EQ(v, 0);
}

TEST(PathChunkTest, OnlyWindowsWithTrailGetATexture) {
  FloatGrid full(27, 27);
  full(3, 5) = 0.732f;
  PathChunk lit({0, 0}), dark({0, -1});
  lit.SetHeightMap(full, kN, {0, 0}, {0, 0});
  dark.SetHeightMap(full, kN, {0, 0}, {0, 0});
  EXPECT_EQ(dark._texture(), nullptr);
  auto texture = lit._texture();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), kN);
  EXPECT_EQ(texture->height(), kN);
  EXPECT_EQ(texture->format(), engine::TextureFormat::RGB24);
  EXPECT_FALSE(texture->mipChain());
  EXPECT_EQ(texture->wrapMode(), engine::TextureWrapMode::Clamp);
  EXPECT_EQ(texture->uploadCount(), 1);
  for (int x = 0; x < kN; ++x)
    for (int y = 0; y < kN; ++y)
      EXPECT_EQ(texture->GetPixel(x, y), engine::Color(lit._chunkPathMap()(x, y), 0, 0, 1));
  EXPECT_EQ(texture->GetPixel(4, 27 - 5), engine::Color(0.732f, 0, 0, 1));
}

TEST(PathChunkTest, ChunksCompareAndHashByCoordinate) {
  PathChunk a({1, 2}), b({1, 2}), c({2, 1});
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a == c);
  EXPECT_TRUE(a == Vector2(1, 2.000001f));
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
}

class TrailMapTest : public kuvo::testing::EngineTest {
 protected:
  // A straight main path along x = startX from y = 0.5, 28 steps of 0.75, no branches.
  PathGenerator* StraightTrail(float startX) {
    auto* generator = engine::GameObject::Create("World")->AddComponent<PathGenerator>();
    generator->_pathStart = {startX, 0.5f};
    generator->_numberOfAnchor = 28;
    generator->_angleLimitBtwAnchor = 0;
    generator->_approxBranchQte = 0;
    generator->Initialize(11);
    return generator;
  }
};

TEST_F(TrailMapTest, AStraightTrailCoversFiveColumnsOfThirteenRows) {
  auto* generator = StraightTrail(0);
  const auto& chunks = generator->_chunkList();
  ASSERT_EQ(chunks.size(), 65u);
  EXPECT_EQ(chunks.front()->_coordinates(), Vector2(-2, -1));
  EXPECT_EQ(chunks[13]->_coordinates(), Vector2(-1, -1));
  EXPECT_EQ(chunks.back()->_coordinates(), Vector2(2, 11));
  EXPECT_EQ(generator->TryGetPathChunk({1, 4}), chunks[3 * 13 + 5]);
  EXPECT_EQ(generator->TryGetPathChunk({3, 4}), nullptr);
  EXPECT_EQ(generator->TryGetPathChunk({0, -2}), nullptr);
  for (const auto& chunk : chunks) {
    SCOPED_TRACE(fmt::format("{}", chunk->_coordinates()));
    // The trail ends at v = 9.82, full row 265; windows step by 26 rows, so row 10's window
    // (from full row 260) still holds it.
    bool lit = chunk->_coordinates().x == 0 && chunk->_coordinates().y >= 0 && chunk->_coordinates().y <= 10;
    EXPECT_EQ(chunk->_texture() != nullptr, lit);
  }
}

TEST_F(TrailMapTest, CellsAddUpPerTouchingPointAndTheCentreIsOne) {
  auto* generator = StraightTrail(0);
  // Chunk (0, 0): window column j is full column 52 + j - 1, window row 27 - r is full row
  // r. The trail's first point paints column 67 from row 5; its 4 x 4 block is columns
  // 65..68 and rows 3..6.
  const FloatGrid& w = generator->TryGetPathChunk({0, 0})->_chunkPathMap();
  struct Case {
    int column, row;
    float value;
  };
  const Case cases[] = {
      {65, 3, 0.366f},  // one block
      {65, 4, 0.732f},  // two blocks
      {65, 5, 1.f},     // three blocks, capped
      {67, 5, 1.f},     // a point's own cell
      {67, 3, 0.366f},
      {69, 5, 0.f},     // beside the block
      {64, 8, 0.f},
      {67, 2, 0.f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.column << "," << c.row);
    EXPECT_FLOAT_EQ(w(c.column - 52 + 1, 27 - c.row), c.value);
  }
}

TEST_F(TrailMapTest, TheTrailMapLinesUpWithTheWorldPointsWhereverTheTrailRuns) {
  // Trails whose chunk columns start at -2 (the usual), -5 and 1.
  for (float startX : {0.f, -10.f, 7.5f}) {
    SCOPED_TRACE(startX);
    auto* generator = StraightTrail(startX);
    const MeshSettings& settings = generator->_meshSettings;
    const float w = settings._meshWorldSize;
    const auto& path = *generator->_vehicleMainPath();
    for (size_t i : {size_t{0}, size_t{40}, size_t{150}}) {
      const Vector2 p = path._evenlySpacedPoints()[i];
      const Vector3 world = path._worldPoints()[i];
      const int row = static_cast<int>(std::floor(p.y / 2.5f * 27));
      const int chunkY = row / 26;
      const int chunkX = static_cast<int>(std::lround(world.x / w));
      auto chunk = generator->TryGetPathChunk(Vector2(static_cast<float>(chunkX), static_cast<float>(chunkY)));
      ASSERT_NE(chunk, nullptr);
      const FloatGrid& window = chunk->_chunkPathMap();
      const int windowRow = 27 - (row - 26 * chunkY);
      // The band of full cells across the row, and where its middle lies in the world.
      float sum = 0;
      int count = 0;
      for (int j = 1; j <= 27; ++j) {
        if (window(j, windowRow) == 1.f) sum += static_cast<float>(j), ++count;
      }
      ASSERT_EQ(count, 4);
      const float middleX = static_cast<float>(chunkX) * w + ((sum / static_cast<float>(count) - 1) / 26.f - 0.5f) * w;
      EXPECT_NEAR(middleX, world.x, 0.15f);
      const float rowZ = static_cast<float>(chunkY) * w + w / 2 - static_cast<float>(windowRow - 1) / 26.f * w;
      EXPECT_NEAR(rowZ, world.z, settings.meshScale);
    }
  }
}

}  // namespace
}  // namespace ca::zepho::orvinet
