/*
 * Checks when the simulated screen turns and when it announces the change. Requests are made
 * through static setters and take effect as frames are stepped, so each check follows a Step().
 */
#include "platform/device/screen.h"

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.h"

namespace {

using engine::device::PhysicalOrientation;
using engine::device::Screen;
using engine::device::ScreenOrientation;

class ScreenTest : public kuvo::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::onResized().Add([this] { ++announced; });
    Step();  // the first frame announces the starting size
    announced = 0;
  }
  // Counts announcements made since SetUp() finished.
  int announced = 0;
};

TEST_F(ScreenTest, AutoRotationTurnsAfterTheConfiguredLatency) {
  Screen::SetOrientation(ScreenOrientation::AutoRotation);
  Screen::SetRotationLatencyFrames(2);
  Screen::SetPhysicalOrientation(PhysicalOrientation::LandscapeLeft);
  // With a latency of 2, two frames pass without a change and the third makes the turn.
  Step(2);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
  EXPECT_EQ(announced, 0);
  Step();
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(Screen::width(), 1920);
  EXPECT_EQ(announced, 1);

  // A device put back before the turn happened cancels it.
  Screen::SetPhysicalOrientation(PhysicalOrientation::Portrait);
  // Portrait is held for one frame only, less than the latency. The three steps further down would
  // be enough to show a turn that was still pending.
  Step();
  Screen::SetPhysicalOrientation(PhysicalOrientation::LandscapeLeft);
  Step(3);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(announced, 1);
}

TEST_F(ScreenTest, AHalfTurnIsAnnouncedThoughTheSizeStays) {
  Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
  Step();
  EXPECT_EQ(announced, 1);
  Screen::SetOrientation(ScreenOrientation::LandscapeRight);
  // Both landscape directions are 1920 wide, so comparing sizes alone would miss this turn.
  Step();
  EXPECT_EQ(announced, 2);
  EXPECT_EQ(Screen::width(), 1920);
  Step();
  EXPECT_EQ(announced, 2);
}

}  // namespace
