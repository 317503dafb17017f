// The trail: curve building, end alignment, branches, resampling, world mapping and the
// height drop.
#include <gtest/gtest.h>

#include <cmath>

#include "games/orvinet/path_generator.h"
#include "games/orvinet/truck_orvinet.h"
#include "games/orvinet/vehicle_path.h"
#include "platform/engine/log.h"
#include "platform/physics/collider.h"
#include "tests/support/engine_fixture.h"

namespace ca::zepho::orvinet {
namespace {

using engine::Vector2;
using engine::Vector3;

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST(VehiclePathTest, AddSegmentMirrorsTheLastControlAndPlacesTheAffectedControls) {
  // The second argument is an offset from the start, not a point. Points are stored as anchor,
  // control, control, anchor, so the anchors sit at indices 0, 3, 6 and so on.
  VehiclePath path({0, 0}, {0, 1}, 0.1f, 1, 2.5f);
  ASSERT_EQ(path._generationPoints().size(), 4u);
  ExpectNear(path._generationPoints()[1], {0, 0.5f});
  ExpectNear(path._generationPoints()[2], {0, 0.5f});

  path.AddSegment({1, 1});
  // At the middle anchor (0, 1) the controls lie along the normalised difference of the directions
  // to its neighbours, (0, -1) - (1, 0), at half the distance to each: 0.5 * 0.7071 = 0.35355 per
  // axis. The first control is the midpoint of points 0 and 2; the last lies halfway from (1, 1)
  // back to (0, 1).
  const std::vector<Vector2> expected = {{0, 0},          {-0.17678f, 0.32322f}, {-0.35355f, 0.64645f}, {0, 1},
                                         {0.35355f, 1.35355f}, {0.5f, 1},          {1, 1}};
  ASSERT_EQ(path._generationPoints().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectNear(path._generationPoints()[i], expected[i]);
  }
  EXPECT_EQ(path.NumSegments(), 2);
}

TEST(VehiclePathTest, DeleteSegmentRemovesAnAnchorWithItsControls) {
  struct Case {
    int anchor;
    std::vector<Vector2> remainingAnchors;
  };
  const Case cases[] = {
      {0, {{0, 1}, {0, 2}, {0, 3}}},
      {9, {{0, 0}, {0, 1}, {0, 2}}},
      {3, {{0, 0}, {0, 2}, {0, 3}}},
      {4, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},  // not an anchor
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.anchor);
    VehiclePath path({0, 0}, {0, 1}, 0.1f, 1, 2.5f);
    path.AddSegment({0, 2});
    path.AddSegment({0, 3});
    path.DeleteSegment(c.anchor);
    const auto& points = path._generationPoints();
    // n anchors need 3n - 2 points: four give 10, and removing one leaves 7. Index 4 is a control,
    // so that path keeps its 10.
    ASSERT_EQ(points.size(), c.remainingAnchors.size() * 3 - 2);
    for (size_t i = 0; i < c.remainingAnchors.size(); ++i) ExpectNear(points[i * 3], c.remainingAnchors[i]);
  }
  // A path with a single segment refuses the deletion, even though index 3 is a real anchor.
  VehiclePath single({0, 0}, {0, 1}, 0.1f, 1, 2.5f);
  single.DeleteSegment(3);
  EXPECT_EQ(single._generationPoints().size(), 4u);
}

TEST(VehiclePathTest, EvenSpacingCarriesOverSegmentBorders) {
  VehiclePath path({0, 0.5f}, {0, 1}, 0.1f, 1, 2.5f);
  for (int i = 1; i <= 3; ++i) path.AddSegment({0, 1.5f + 0.75f * static_cast<float>(i)});
  path.GenerateEvenlySpacedPoints();
  const auto& points = path._evenlySpacedPoints();
  // 3.25 units of straight curve, 0.5 to 3.75, with borders at 1.5, 2.25 and 3: a point
  // every 0.1 from the start, none lost or doubled at the borders.
  ASSERT_EQ(points.size(), 33u);
  // The border at 2.25 falls between two points: the 0.05 travelled since 2.2 must count towards
  // the next step, so that 2.3 follows. The last point is at 3.7; the end at 3.75 gets none of its
  // own.
  for (size_t i = 0; i < points.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectNear(points[i], {0, 0.5f + 0.1f * static_cast<float>(i)}, 2e-4f);
  }
}

TEST(VehiclePathTest, WorldPointsUseTheTerrainScale) {
  VehiclePath path({0, 0.5f}, {0, 1}, 0.1f, 1, 2.5f);
  path.GenerateEvenlySpacedPoints();
  // Maps the evenly spaced points, so those must be generated first. World z is y / 2.5 * 27 *
  // 0.2443 less half of 6.3518: for y = 0.5 that is 1.31922 - 3.1759 = -1.85668.
  path.GenerateWorldPoints(27, 0.2443f, 0.2352518f * 2, 6.3518f * 0.5f);
  const Vector3 first = path._worldPoints().front();
  EXPECT_NEAR(first.x, 0.4705036f, 1e-5f);
  EXPECT_FLOAT_EQ(first.y, 0.5f);
  EXPECT_NEAR(first.z, 0.5f / 2.5f * 27 * 0.2443f - 3.1759f, 1e-5f);
  // One path unit is 2.63844 world units.
  const Vector3 second = path._worldPoints()[1];
  EXPECT_NEAR(second.z - first.z, 0.263844f, 1e-5f);
}

class PathGeneratorTest : public kuvo::testing::EngineTest {
 protected:
  PathGenerator* MakeGenerator() {
    auto* world = engine::GameObject::Create("World");
    return world->AddComponent<PathGenerator>();
  }
};

TEST_F(PathGeneratorTest, OneSeedGivesOneTrail) {
  auto* a = MakeGenerator();
  auto* b = MakeGenerator();
  auto* c = MakeGenerator();
  a->Initialize(1234);
  // The first generator has already run by now, so equal trails also show that Initialize starts
  // again from its seed and does not carry on a random sequence shared between generators.
  b->Initialize(1234);
  c->Initialize(1235);
  ASSERT_EQ(a->PathList().size(), b->PathList().size());
  for (size_t i = 0; i < a->PathList().size(); ++i) {
    EXPECT_EQ(a->PathList()[i]->_generationPoints(), b->PathList()[i]->_generationPoints());
    EXPECT_EQ(a->PathList()[i]->_evenlySpacedPoints(), b->PathList()[i]->_evenlySpacedPoints());
  }
  EXPECT_NE(a->_vehicleMainPath()->_generationPoints(), c->_vehicleMainPath()->_generationPoints());
}

TEST_F(PathGeneratorTest, TheMainPathEndsShortOfAChunkRowBoundary) {
  // Straight steps (no heading range) make the ends known; the start moves the row.
  struct Case {
    float startY;
    int anchors;
    float lastY;
    int segments;
  };
  // The closing step is 2.5 * (1 - c) - 0.02 * y, where y is the last anchor before it and c the
  // fraction of y / 2.5. From y = 3, c is 0.2 and the step 2 - 0.06 = 1.94, ending at 4.94, just
  // short of the boundary at 5. From 61.5 it would be 1 - 1.23 = -0.23, so none is added.
  const Case cases[] = {
      {19.75f, 0, 20.75f + 2.5f * 0.7f - 20.75f * 0.02f, 2},  // c = 0.3: a closing step of 1.335
      {0.5f, 2, 3.f + 2.5f * 0.8f - 3.f * 0.02f, 4},          // c = 0.2
      {0.5f, 3, 3.f + 2.5f * 0.8f - 3.f * 0.02f, 4},          // 3.75 is mid-row: that anchor goes first
      {60.5f, 0, 61.5f, 1},                                    // a closing step below 0.1 is left out
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.startY);
    auto* generator = MakeGenerator();
    generator->_pathStart = {0, c.startY};
    generator->_numberOfAnchor = c.anchors;
    generator->_angleLimitBtwAnchor = 0;
    generator->_approxBranchQte = 0;
    generator->Initialize(7);
    auto main = generator->_vehicleMainPath();
    EXPECT_NEAR(main->GetLastGenerationPoint().y, c.lastY, 1e-4f);
    EXPECT_FLOAT_EQ(main->GetLastGenerationPoint().x, 0);
    EXPECT_EQ(main->NumSegments(), c.segments);
  }
}

TEST_F(PathGeneratorTest, RandomMainPathsAlignTheirEndsToo) {
  for (int seed = 0; seed < 40; ++seed) {
    SCOPED_TRACE(seed);
    auto* generator = MakeGenerator();
    // Spreads the seeds from -100000 to 208841, so negative ones are covered as well.
    generator->Initialize(seed * 7919 - 100000);
    const auto& points = generator->_vehicleMainPath()->_generationPoints();
    // Two controls lie between neighbouring anchors, so the anchor before the last point is three
    // places back, at size - 4.
    Vector2 last = points.back(), before = points[points.size() - 4];
    float c = before.y / 2.5f - std::floor(before.y / 2.5f);
    EXPECT_FLOAT_EQ(last.x, before.x);
    EXPECT_NEAR(last.y - before.y, 2.5f * (1 - c) - 0.02f * before.y, 1e-4f);
  }
}

TEST_F(PathGeneratorTest, BranchesStartAndEndOnMainAnchors) {
  for (int seed : {1, 42, -77, 123456789}) {
    SCOPED_TRACE(seed);
    auto* generator = MakeGenerator();
    generator->Initialize(seed);
    EXPECT_EQ(generator->_averageRange(), 2);
    // The defaults give two branches: the second starts at or just after the first's end.
    ASSERT_EQ(generator->PathList().size(), 3u);
    const auto& main = generator->_vehicleMainPath()->_generationPoints();
    // Looks at anchors only, so a branch end that matches just a control point counts as not
    // found.
    auto anchorIndex = [&](Vector2 p) {
      for (size_t i = 0; i < main.size(); i += 3)
        if (main[i] == p) return static_cast<int>(i);
      return -1;
    };
    int previousEnd = -1;
    for (size_t b = 1; b < generator->PathList().size(); ++b) {
      const auto& branch = generator->PathList()[b]->_generationPoints();
      int start = anchorIndex(branch.front()), end = anchorIndex(branch.back());
      EXPECT_GE(start, 0);
      EXPECT_GT(end, start);
      // A branch may start on the anchor where the previous one ended, but not before it. With
      // previousEnd at -1 the first branch is free to begin at anchor 0.
      EXPECT_GE(start, previousEnd);
      previousEnd = end;
      EXPECT_FALSE(generator->PathList()[b]->_evenlySpacedPoints().empty());
    }
  }
}

TEST_F(PathGeneratorTest, WithoutBranchesOnlyTheMainPathIsMade) {
  auto* generator = MakeGenerator();
  generator->_approxBranchQte = 0;
  generator->Initialize(99);
  ASSERT_EQ(generator->PathList().size(), 1u);
  EXPECT_EQ(generator->_worldPoints().size(), generator->_vehicleMainPath()->_worldPoints().size());
}

TEST_F(PathGeneratorTest, TheWorldPointsAndTheirBoundsCoverEveryPath) {
  auto* generator = MakeGenerator();
  Vector3 dino = generator->Initialize(5);
  size_t total = 0;
  for (const auto& path : generator->PathList()) total += path->_worldPoints().size();
  ASSERT_EQ(generator->_worldPoints().size(), total);
  EXPECT_EQ(dino, generator->_vehicleMainPath()->_worldPoints().back());
  for (const Vector3& p : generator->_worldPoints()) {
    // The bounds are flat vectors: their y holds world z.
    EXPECT_GE(p.x, generator->_minWorld().x);
    EXPECT_LE(p.x, generator->_maxWorld().x);
    EXPECT_GE(p.z, generator->_minWorld().y);
    EXPECT_LE(p.z, generator->_maxWorld().y);
  }
  auto [end, look] = generator->GetMainPathEndPointAndLookTarget();
  const auto& main = generator->_vehicleMainPath()->_worldPoints();
  EXPECT_EQ(end, main.back());
  // The look target is two points before the end, so looking at it from the end faces back along
  // the trail.
  EXPECT_EQ(look, main[main.size() - 3]);
}

TEST_F(PathGeneratorTest, TheHeightDropFollowsTheGroundAndReachesTheTrailKeeper) {
  constexpr int kGround = 11;
  auto* ground = engine::GameObject::Create("Ground");
  ground->SetLayer(kGround);
  auto* box = ground->AddComponent<engine::BoxCollider>();
  box->SetCenter({0, 1.5f, 30});
  box->SetSize({200, 1, 200});  // top face at y = 2
  auto* other = engine::GameObject::Create("HigherButOtherLayer");
  other->SetLayer(3);
  auto* roof = other->AddComponent<engine::BoxCollider>();
  roof->SetCenter({0, 10, 30});
  roof->SetSize({200, 1, 200});

  auto* generator = MakeGenerator();
  auto* truck = generator->gameObject()->AddComponent<TruckOrvinet>();
  generator->_truckOrvinet = truck;
  // Only layer 11 is in the mask. The roof's top face is at 10.5, so a drop that took it for
  // ground would leave points near 11 instead of 2 + 0.5 = 2.5.
  generator->_groundLayerMask = 1 << kGround;
  generator->Initialize(3);
  generator->RefreshPathHeights();
  // Rays meet convex shapes to within a fraction of a millimetre.
  for (const Vector3& p : generator->_worldPoints()) EXPECT_NEAR(p.y, 2.5f, 1e-3f);
  EXPECT_EQ(truck->_positions(), generator->_worldPoints());
  // The main path's size less one is a valid index for its end only while its points come first in
  // the combined list, ahead of the branches.
  EXPECT_EQ(truck->_mainPathLastIndex(),
            static_cast<int>(generator->_vehicleMainPath()->_worldPoints().size()) - 1);
}

TEST_F(PathGeneratorTest, PointsWithoutGroundKeepTheirHeightAndAreReported) {
  engine::LogCapture log;
  auto* generator = MakeGenerator();
  generator->_approxBranchQte = 0;
  generator->Initialize(3);
  generator->RefreshPathHeights();
  for (const Vector3& p : generator->_worldPoints()) EXPECT_FLOAT_EQ(p.y, 0.5f);
  // This scene has no collider, so the drop finds nothing under the whole path, yet one warning
  // covers it rather than one per point.
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no ground"));
}

}  // namespace
}  // namespace ca::zepho::orvinet
