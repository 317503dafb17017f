// Splines: the Catmull-Rom form against values worked by hand, positions at fractions of
// the length, straight segments kept exactly, and curves too short to evaluate.
#include "platform/spline/spline.h"

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.h"

namespace kuvo::testing {
namespace {

using engine::Vector3;
using engine::spline::CatmullRom;
using engine::spline::CatmullRomTangent;
using engine::spline::Spline;

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(CatmullRomTest, KnownValues) {
  struct Case {
    Vector3 p0, p1, p2, p3;
    float u;
    Vector3 position, tangent;
  };
  // Worked from 0.5 * (2p1 + (p2 - p0)u + (2p0 - 5p1 + 4p2 - p3)u^2 + (3p1 - p0 - 3p2 + p3)u^3).
  const Case cases[] = {
      {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, 0.5f, {1.5f, 0, 0}, {1, 0, 0}},
      {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, 0.f, {1, 0, 0}, {1, 0, 0}},
      {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, 1.f, {2, 0, 0}, {1, 0, 0}},
      // A bend: (0,0) (0,1) (1,1) (1,0) at u = 0.5 gives (0.5, 1.125), heading +x.
      {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, 0.5f, {0.5f, 1.125f, 0}, {1.25f, 0, 0}},
      // An uneven spacing: 0, 1, 3, 6 at u = 0.5 gives 1.875, speed 2.
      {{0, 0, 0}, {0, 0, 1}, {0, 0, 3}, {0, 0, 6}, 0.5f, {0, 0, 1.875f}, {0, 0, 2.f}},
  };
  for (const Case& c : cases) {
    ExpectNear(CatmullRom(c.p0, c.p1, c.p2, c.p3, c.u), c.position);
    ExpectNear(CatmullRomTangent(c.p0, c.p1, c.p2, c.p3, c.u), c.tangent);
  }
}

class SplineTest : public EngineTest {
 protected:
  Spline* Make(std::vector<Vector3> points, Spline::Type type = Spline::Type::CatmullRom) {
    auto* s = engine::GameObject::Create("Spline")->AddComponent<Spline>();
    s->type = type;
    s->SetPoints(points);
    s->Rebuild();
    return s;
  }
};

TEST_F(SplineTest, FractionsAreFractionsOfTheLength) {
  // A straight line with uneven control points: the curve stays on the line, and the
  // fraction is measured along it, not per control point.
  Spline* s = Make({{0, 0, 0}, {0, 0, 1}, {0, 0, 10}}, Spline::Type::Linear);
  EXPECT_NEAR(s->Length(), 10.f, 1e-4f);
  ExpectNear(s->EvaluatePosition(0.f), {0, 0, 0});
  ExpectNear(s->EvaluatePosition(0.05f), {0, 0, 0.5f});
  ExpectNear(s->EvaluatePosition(0.5f), {0, 0, 5});
  ExpectNear(s->EvaluatePosition(1.f), {0, 0, 10});
  ExpectNear(s->EvaluatePosition(2.f), {0, 0, 10});
  ExpectNear(s->EvaluateTangent(0.7f), {0, 0, 1});
}

TEST_F(SplineTest, SmoothCurvePassesThroughItsPoints) {
  Spline* s = Make({{0, 0, 0}, {2, 0, 10}, {0, 0, 20}});
  ExpectNear(s->EvaluatePosition(0.f), {0, 0, 0});
  ExpectNear(s->EvaluatePosition(1.f), {0, 0, 20});
  // Symmetric about its middle point, which is halfway along the length.
  ExpectNear(s->EvaluatePosition(0.5f), {2, 0, 10}, 2e-2f);
  EXPECT_GT(s->Length(), 20.f);
  ExpectNear(s->EvaluateTangent(0.5f), {0, 0, 1}, 2e-2f);
}

TEST_F(SplineTest, StraightSegmentsKeepExactlyToTheirLane) {
  Spline* s = Make({{-2, 0, 3}, {-2, 0, 13}, {0, 0, 14}, {0, 0, 24}}, Spline::Type::Linear);
  for (float t : {0.f, 0.1f, 0.2f, 0.4f}) EXPECT_EQ(s->EvaluatePosition(t).x, -2.f) << t;
  EXPECT_EQ(s->EvaluatePosition(0.99f).x, 0.f);
}

TEST_F(SplineTest, TooFewPointsGiveTheOnlyPointOrTheOrigin) {
  Spline* one = Make({{1, 2, 3}});
  EXPECT_FALSE(one->valid());
  ExpectNear(one->EvaluatePosition(0.5f), {1, 2, 3});
  Spline* none = Make({});
  ExpectNear(none->EvaluatePosition(0.5f), {0, 0, 0});
  ExpectNear(none->EvaluateTangent(0.5f), {0, 0, 1});
}

TEST_F(SplineTest, RebuildWithNewPointsReplacesTheCurve) {
  Spline* s = Make({{0, 0, 0}, {0, 0, 10}}, Spline::Type::Linear);
  s->SetPoint(1, {0, 0, 20});
  s->Rebuild();
  EXPECT_NEAR(s->Length(), 20.f, 1e-4f);
  ExpectNear(s->EvaluatePosition(0.5f), {0, 0, 10});
}

}  // namespace
}  // namespace kuvo::testing
