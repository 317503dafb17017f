// The world stand-ins' state: seeded draws, gradient noise, textures and materials.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/renderer.h"
#include "platform/world/perlin_noise.h"
#include "platform/world/seeded_random.h"
#include "platform/texture/texture2d.h"

namespace engine {
namespace {

TEST(SeededRandomTest, OneSeedGivesOneSequenceAndEveryCallIsOneDraw) {
  SeededRandom a(42), b(42), c(43);
  for (int i = 0; i < 100; ++i) {
    double x = a.NextDouble();
    EXPECT_EQ(x, b.NextDouble());
    EXPECT_GE(x, 0.0);
    EXPECT_LT(x, 1.0);
  }
  EXPECT_NE(a.NextDouble(), c.NextDouble());

  // An empty range still costs a draw, so the sequence after it does not shift.
  SeededRandom d(7), e(7);
  EXPECT_EQ(d.NextInt(5, 5), 5);
  // A reversed range returns its lower argument instead of failing, and also uses up one draw. The
  // two NextDouble calls on e below match these two calls.
  EXPECT_EQ(d.NextInt(9, 3), 9);
  e.NextDouble();
  e.NextDouble();
  EXPECT_EQ(d.NextDouble(), e.NextDouble());
}

TEST(SeededRandomTest, IntegersStayInTheirHalfOpenRange) {
  SeededRandom r(-5);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    int v = r.NextInt(-3, 3);
    EXPECT_GE(v, -3);
    EXPECT_LT(v, 3);
    // The upper bound is excluded, so 2 is the largest value of [-3, 3). Seeing both ends shows
    // that the range is not narrowed.
    sawLow = sawLow || v == -3;
    sawHigh = sawHigh || v == 2;
  }
  EXPECT_TRUE(sawLow && sawHigh);
  // The width of this range is 2^32 - 1, which does not fit in an int, so the draw has to be
  // scaled in a wider type.
  int wide = r.NextInt(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(PerlinNoiseTest, SmoothValuesInTheUnitRangeWithHalfOnTheLattice) {
  // Gradient noise is zero at whole coordinates, which maps to the middle of the unit range. This
  // must hold for negative coordinates and for ones beyond 32 bits, such as 2e12.
  EXPECT_DOUBLE_EQ(PerlinNoise::Sample(3, -7), 0.5);
  EXPECT_DOUBLE_EQ(PerlinNoise::Sample(1.7e9, 2e12), 0.5);
  double minV = 1, maxV = 0;
  for (int i = 0; i < 200; ++i) {
    for (int j = 0; j < 200; ++j) {
      double x = i * 0.0731 - 5, y = j * 0.0917 + 3;
      double v = PerlinNoise::Sample(x, y);
      minV = std::min(minV, v), maxV = std::max(maxV, v);
      // A step of 1e-4 may change the value by at most 1e-3, so a jump at a cell border would fail
      // here.
      EXPECT_NEAR(v, PerlinNoise::Sample(x + 1e-4, y), 1e-3);
    }
  }
  EXPECT_GE(minV, 0.0);
  EXPECT_LE(maxV, 1.0);
  // A constant 0.5 would pass the range checks above; these two demand a real spread.
  EXPECT_LT(minV, 0.3);
  EXPECT_GT(maxV, 0.7);
  EXPECT_DOUBLE_EQ(PerlinNoise::Sample(std::nan(""), 1), 0.5);
  // Coordinates this large do not fit in any built-in integer type, so only the range of the
  // result is checked.
  double far = PerlinNoise::Sample(1e30, -1e30);
  EXPECT_TRUE(far >= 0 && far <= 1);
}

TEST(TextureTest, PixelsFollowTheFormatAndWrapMode) {
  Texture2D t(4, 2, TextureFormat::RGB24, false);
  EXPECT_FALSE(t.mipChain());
  t.SetWrapMode(TextureWrapMode::Clamp);
  t.SetPixel(3, 1, Color(0.5f, 0, 0, 0));
  // RGB24 stores no alpha, so the 0 written above reads back as 1.
  EXPECT_EQ(t.GetPixel(3, 1), Color(0.5f, 0, 0, 1));
  // Clamp pulls (9, 7) to the last pixel, (3, 1). Repeat below reaches the same pixel through 7
  // mod 4 = 3 and 3 mod 2 = 1.
  EXPECT_EQ(t.GetPixel(9, 7), Color(0.5f, 0, 0, 1));
  t.SetWrapMode(TextureWrapMode::Repeat);
  EXPECT_EQ(t.GetPixel(7, 3), Color(0.5f, 0, 0, 1));
  // Setting pixels changes only the copy in memory; Apply is what counts as an upload.
  EXPECT_EQ(t.uploadCount(), 0);
  t.Apply();
  EXPECT_EQ(t.uploadCount(), 1);
  EXPECT_THROW(Texture2D(0, 3), std::invalid_argument);
}

// The world's renderers are the render stand-in's: a texture with pixels is a material
// property like any other, and a renderer's change stays on its own copy.
TEST(MaterialTest, ARendererChangesOnlyItsOwnCopy) {
  auto shared = std::make_shared<render::Material>("Terrain");
  shared->SetFloat("_Glossiness", 0.25f);
  render::MeshRenderer a, b;
  a.SetSharedMaterial(shared);
  b.SetSharedMaterial(shared);
  auto texture = std::make_shared<Texture2D>(2, 2);
  // Calling material() gives the renderer its own copy, and later calls return that same copy.
  // From then on a.sharedMaterial() is no longer the shared object, while b, which never asked,
  // still holds it.
  a.material()->SetTexture("TrailMap", texture);
  EXPECT_EQ(a.material()->GetTexture("TrailMap"), texture);
  EXPECT_FLOAT_EQ(a.material()->GetFloat("_Glossiness"), 0.25f);
  EXPECT_EQ(shared->GetTexture("TrailMap"), nullptr);
  EXPECT_EQ(b.sharedMaterial(), shared);
  EXPECT_NE(a.sharedMaterial(), shared);
}

}  // namespace
}  // namespace engine
