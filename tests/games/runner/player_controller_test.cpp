// The rider: speed law, lanes, crash recovery, floating origin, the end-of-run slow-down and
// the ground probe over ramps and ridable obstacles.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/games/runner/runner_fixture.h"

namespace kuvo::testing {
namespace {

// Every test here starts with the runner tutorial recorded as done. The flag is set after the base
// SetUp and before a test builds its scene, so Running() enters ordinary play rather than the
// tutorial phase.
class PlayerControllerTest : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    ca::zepho::GameProgress::SetRunnerTutoDone(true);
  }
};

// The law is 10 plus 3 for each full 100 units run: at 250 the speed is 10 + 3 * 2 = 16, and at
// 400 it reaches 22. From then on it must stay there, although the formula alone would give 25 at
// 500.
TEST_F(PlayerControllerTest, TheSpeedRisesByStepsOfDistanceAndStopsOnceAtOrPastTheMaximum) {
  RunnerScene s = Running();
  std::vector<float> changes;
  s.player->_onSpeedChange.Add([&](float v) { changes.push_back(v); });
  // The frame cap keeps a stalled rider from looping forever; the distance check after the loop
  // then reports it.
  for (int frame = 0; frame < 2000 && s.player->_realZ() < 600; ++frame) {
    float before = s.player->_realZ();
    // Both values are read before the step because the speed set in a frame follows from the
    // distance and speed at its start.
    bool belowMax = s.player->_speed() < s.player->_maxSpeed;
    Step();
    float expected = belowMax ? 10.f + 3.f * std::floor(before / 100.f) : 22.f;
    ASSERT_FLOAT_EQ(s.player->_speed(), expected) << "at distance " << before;
  }
  EXPECT_FLOAT_EQ(s.player->_speed(), 22.f);
  EXPECT_GE(s.player->_realZ(), 600.f);
  ASSERT_FALSE(changes.empty());
  EXPECT_FLOAT_EQ(changes.back(), 22.f);
}

// Lanes -1, 0 and 1 lie at x = -2, 0 and 2. The target and the camera jump to the new lane at
// once, while the smoothed position needs frames to get there.
TEST_F(PlayerControllerTest, LaneChangesStopAtTheOuterLanesAndTheRiderFollowsSmoothly) {
  RunnerScene s = Running();
  int laneSounds = Plays(s.motoAudio->_changeLane);
  s.player->ChangeLane(-1);
  EXPECT_EQ(s.player->_currentLane(), -1);
  EXPECT_FLOAT_EQ(s.player->_targetPos().x, -2.f);
  EXPECT_FLOAT_EQ(s.player->_cameraPos().x, -2.f);
  EXPECT_EQ(s.moto->_animator()->GetInteger("Strafe"), -1);
  EXPECT_FLOAT_EQ(s.cameraHelper->_endTilt, -s.cameraHelper->_eulersZ);
  s.player->ChangeLane(-1);  // nothing beyond the left lane: no sound, no animation
  EXPECT_EQ(s.player->_currentLane(), -1);
  EXPECT_EQ(Plays(s.motoAudio->_changeLane), laneSounds + 1);
  s.player->ChangeLane(+1);
  s.player->ChangeLane(+1);
  EXPECT_EQ(s.player->_currentLane(), 1);
  EXPECT_FLOAT_EQ(s.player->_targetPos().x, 2.f);
  // Four calls were made but the one beyond the left lane was refused, hence three sounds.
  EXPECT_EQ(Plays(s.motoAudio->_changeLane), laneSounds + 3);

  // Twice the speed, twice as quick a change.
  float reached[2];
  // Each pass begins and ends in lane 1, so both measure the same move from a settled x = 0
  // towards x = 2.
  for (int i = 0; i < 2; ++i) {
    s.player->_maxSpeed = 0;  // the speed law leaves the speed alone
    s.player->SetSpeed(i == 0 ? 10.f : 20.f);
    s.player->ChangeLane(-1);
    Step(60);
    s.player->ChangeLane(+1);
    // Two frames catch the rider still on the way. After a long wait both speeds would have
    // arrived and could not be told apart.
    Step(2);
    reached[i] = s.player->_smoothPos().x;
    s.player->ChangeLane(-1);
    Step(60);
    s.player->ChangeLane(+1);
  }
  EXPECT_GT(reached[1], reached[0]);
  EXPECT_EQ(s.player->_playerTransform->localPosition().x, s.player->_smoothPos().x);
}

TEST_F(PlayerControllerTest, ACrashDropsTheSpeedAndTheRiderRecoversLinearly) {
  RunnerScene s = Running();
  // A maximum of 0 means the speed is never below it, so the distance law cannot overwrite the
  // speeds set here.
  s.player->_maxSpeed = 0;
  s.player->SetSpeed(20);
  s.player->OnCrash(0, false);  // no life left: nothing
  EXPECT_FLOAT_EQ(s.player->_speed(), 20.f);
  s.player->OnCrash(2, false);
  EXPECT_FLOAT_EQ(s.player->_speed(), 5.f);
  EXPECT_FLOAT_EQ(s.player->_speedRatioOnCrash(), 2.f);
  EXPECT_TRUE(s.shake->_shaking());
  // The recovery from 5 to 20 takes 60 frames, so 30 frames give 5 + 15 / 2 = 12.5. The next 31 go
  // one past the end.
  Step(30);
  EXPECT_NEAR(s.player->_speed(), 12.5f, 0.01f);
  Step(31);
  EXPECT_FLOAT_EQ(s.player->_speed(), 20.f);

  // The rampage's start ends a running recovery at once.
  s.player->OnCrash(2, false);
  Step(10);
  s.dino->_onDinoPowerUpActivated.Invoke(true);
  EXPECT_FLOAT_EQ(s.player->_speed(), 20.f);
  EXPECT_FLOAT_EQ(s.player->_z(), 0.f);
  EXPECT_EQ(s.player->_currentLane(), 0);
  EXPECT_EQ(s.player->_currentAnimation(), s.dinoAnimation.get());
  // One more frame shows that the recovery has really stopped: if still running it would pull the
  // speed back to about 7.75.
  Step();
  EXPECT_FLOAT_EQ(s.player->_speed(), 20.f);
  s.dino->_onDinoPowerUpActivated.Invoke(false);
  EXPECT_EQ(s.player->_currentAnimation(), s.moto.get());
}

TEST_F(PlayerControllerTest, TheFloatingOriginPullsTheTrackPositionBackWhileTheRunDistanceGrows) {
  RunnerScene s = Running();
  std::vector<float> resets;
  std::vector<int> distances;
  s.player->_onPositionReset.Add([&](float d) { resets.push_back(d); });
  s.player->_onDistanceChange.Add([&](int d) { distances.push_back(d); });
  s.player->_maxSpeed = 0;
  s.player->SetSpeed(30);
  float realBefore = 0;
  // The loop ends on the frame of the first reset, leaving in realBefore the run distance just
  // before that frame.
  while (resets.empty()) {
    realBefore = s.player->_realZ();
    Step();
  }
  EXPECT_EQ(resets, std::vector<float>{200.f});
  EXPECT_GE(realBefore, 200.f);
  // At this speed a frame covers about one unit. The rider passes 200 by less than one, is pulled
  // back by 200 and then moves one more, so the result stays under 2.
  EXPECT_LT(s.player->_z(), 2.f);
  EXPECT_GT(s.player->_realZ(), 200.f);
  EXPECT_EQ(distances.back(), static_cast<int>(s.player->_realZ()));
  EXPECT_FLOAT_EQ(s.player->_playerTransform->localPosition().z, s.player->_z());
}

TEST_F(PlayerControllerTest, AfterTheLastLifeTheSpeedFallsLinearlyToZeroThroughThePause) {
  RunnerScene s = Running();
  for (int i = 0; i < 3; ++i) {
    s.lives->Crash(false);
    // 70 frames outlast the 60-frame recovery, so each following crash hits a rider back at full
    // speed. There is no wait after the third, because the slow-down is measured from its first
    // frame.
    if (i < 2) Step(70);
  }
  ASSERT_TRUE(s.manager->_paused());
  EXPECT_FLOAT_EQ(s.player->_speed(), 5.f);
  // The fall from 5 to 0 takes 30 frames: half is left after 15, and the 20 that follow go past
  // the end.
  Step(15);
  EXPECT_NEAR(s.player->_speed(), 2.5f, 0.01f);
  float z = s.player->_realZ();
  Step(20);
  EXPECT_FLOAT_EQ(s.player->_speed(), 0.f);
  EXPECT_FALSE(s.player->_gameEnded());
  EXPECT_FLOAT_EQ(s.moto->_animator()->speed(), 0.f);
  Step(10);
  // z was read halfway through the slow-down, so this sees the distance coasted while the game was
  // already paused.
  EXPECT_GT(s.player->_realZ(), z);
  float stopped = s.player->_realZ();
  Step(10);
  EXPECT_FLOAT_EQ(s.player->_realZ(), stopped);
}

TEST_F(PlayerControllerTest, OnARampInItsLaneTheGroundRisesWithTheSlopeUpToTheRampHeight) {
  RunnerScene s = Running();
  s.player->_maxSpeed = 0;
  s.player->SetSpeed(15);
  AddRamp(0, 40, 10, 2);
  AddRamp(2, 10, 10, 2);  // another lane: ignored
  float maxGround = 0;
  // 150 frames at speed 15 cover about 75 units: well past the ramp, which spans 40 to 50, and
  // short of the origin reset at 200, which would shift z.
  for (int i = 0; i < 150; ++i) {
    Step();
    float ground = s.player->_targetPos().y;
    maxGround = std::max(maxGround, ground);
    float z = s.player->_z();
    // The ranges leave gaps around the foot, the top of the slope and the far end, where the
    // ground is changing over.
    if (z < 39.f) {
      ASSERT_FLOAT_EQ(ground, 0.f) << z;
    } else if (z > 41.f && z < 43.f) {
      ASSERT_NEAR(ground, (z - 40) * ca::zepho::Ramp::SIN, 1e-4f) << z;
      EXPECT_TRUE(s.moto->_animator()->GetBool("RideUp"));
    } else if (z > 45.f && z < 49.f) {
      ASSERT_FLOAT_EQ(ground, 2.f) << z;
    } else if (z > 52.f) {
      ASSERT_FLOAT_EQ(ground, 0.f) << z;
      EXPECT_FALSE(s.moto->_animator()->GetBool("RideUp"));
    }
  }
  // The maximum also covers those gaps: the ground never rises above the ramp height anywhere.
  EXPECT_FLOAT_EQ(maxGround, 2.f);
}

TEST_F(PlayerControllerTest, ARidableObstacleLiftsTheGroundOnlyWhenTheFrontIsAboveItsTop) {
  struct Case {
    float height;
    float expectedGround;
  };
  for (const Case& c : {Case{0.2f, 0.2f}, Case{1.f, 0.f}}) {
    SCOPED_TRACE(c.height);
    RunnerScene s = Running();
    s.player->_maxSpeed = 0;
    s.player->SetSpeed(0);
    // Centred at 0.5 and 3 deep, the obstacle spans z from -1 to 2, under the standing rider.
    auto* container = AddObstacle(0, 0.5f, c.height, 3, true);
    Step(2);
    EXPECT_FLOAT_EQ(s.player->_targetPos().y, c.expectedGround);
    // The obstacle was created outside the scene root and the HUD belongs to the window manager,
    // so each is removed separately before the next case builds its own scene.
    engine::Object::DestroyImmediate(container->gameObject());
    engine::Object::DestroyImmediate(s.root.get());
    UI::CloseInstant(WindowLayers::HUD);
    Step(2);
  }
}

}  // namespace
}  // namespace kuvo::testing
