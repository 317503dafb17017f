// The bent world: points ahead of the pivot drawn bent sideways and down, growing with the
// square of the distance; nothing bent at zero bend or behind the pivot.
#include "platform/worldbend/curved_world_controller.h"

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.h"

namespace kuvo::testing {
namespace {

using engine::Quaternion;
using engine::Vector3;
using engine::worldbend::CurvedWorldController;

class CurvedWorldTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    bender = engine::GameObject::Create("World")->AddComponent<CurvedWorldController>();
  }
  CurvedWorldController* bender = nullptr;
};

TEST_F(CurvedWorldTest, ZeroBendAndPointsBehindThePivotAreDrawnWhereTheyAre) {
  Vector3 p{1, 2, 30};
  EXPECT_EQ(bender->TransformPosition(p), p);
  EXPECT_EQ(bender->TransformRotation(p, Vector3::forward(), Vector3::right()), Quaternion::identity());
  bender->bendHorizontalSize = 3;
  bender->bendPivotOffset = 40;
  EXPECT_EQ(bender->TransformPosition(p), p);
}

TEST_F(CurvedWorldTest, TheBendFollowsItsSignAndGrowsWithTheSquareOfTheDistance) {
  bender->bendHorizontalSize = 2;
  bender->bendVerticalSize = -1;
  Vector3 at10 = bender->TransformPosition({0, 0, 10});
  Vector3 at20 = bender->TransformPosition({0, 0, 20});
  EXPECT_GT(at10.x, 0.f);
  EXPECT_LT(at10.y, 0.f);
  EXPECT_NEAR(at20.x, 4 * at10.x, 1e-5f);
  EXPECT_NEAR(at20.y, 4 * at10.y, 1e-5f);
  EXPECT_FLOAT_EQ(at20.z, 20.f);
  Vector3 drawnForward =
      bender->TransformRotation({0, 0, 20}, Vector3::forward(), Vector3::right()) * Vector3::forward();
  EXPECT_GT(drawnForward.x, 0.f);
  EXPECT_LT(drawnForward.y, 0.f);
}

}  // namespace
}  // namespace kuvo::testing
