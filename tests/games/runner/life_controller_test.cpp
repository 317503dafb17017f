// The lives: which contacts count, the grace delay in real time, and the end of the run.
#include <gtest/gtest.h>

#include "tests/games/runner/runner_fixture.h"

namespace kuvo::testing {
namespace {

// Sends contacts straight to the life controller and records the events that come back. Playing
// adds the listeners once the run is going, so the lists hold only what the test causes. A crash
// event and a lost life are separate: a contact can report a crash and slow the rider without
// costing a life. Tests step 70 frames between crashes meant to count apart, which outlasts the
// grace delay of about 2 s.
class LifeControllerTest : public RunnerTest {
 protected:
  RunnerScene Playing(bool tutorialDone = true) {
    ca::zepho::GameProgress::SetRunnerTutoDone(tutorialDone);
    RunnerScene s = Running();
    s.lives->_onCrash.Add([this](int life, bool dino) { crashes.push_back({life, dino}); });
    s.lives->_onLifeLost.Add([this](int life) { lost.push_back(life); });
    s.manager->_onGameEnd.Add([this] { ++ends; });
    return s;
  }
  std::vector<std::pair<int, bool>> crashes;
  std::vector<int> lost;
  int ends = 0;
};

TEST_F(LifeControllerTest, ThreeCrashesApartEndTheRunAtTheThirdAndTheEndComesOnce) {
  RunnerScene s = Playing();
  for (int i = 0; i < 3; ++i) {
    s.lives->Crash(i == 1);
    Step(70);
  }
  // The event carries the count before the loss, hence 3, 2, 1 while the controller itself ends at
  // 0.
  EXPECT_EQ(lost, (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(crashes, (std::vector<std::pair<int, bool>>{{3, false}, {2, true}, {1, false}}));
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(s.lives->_lives(), 0);
  EXPECT_TRUE(s.manager->_paused());
  // A contact during the slow-down neither loses a life nor ends the run again.
  s.lives->Crash(false);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(lost.size(), 3u);
  EXPECT_EQ(s.lives->_lives(), 0);
  EXPECT_EQ(crashes.back(), (std::pair<int, bool>{0, false}));
}

TEST_F(LifeControllerTest, ASecondCrashInTheGraceDelayCostsNoLifeButStillSlowsTheRider) {
  RunnerScene s = Playing();
  s.lives->Crash(false);
  EXPECT_TRUE(s.lives->_alreadyCrash());
  Step(30);
  s.player->_maxSpeed = 0;
  s.player->SetSpeed(15);
  s.lives->Crash(false);
  EXPECT_EQ(lost, std::vector<int>{3});
  EXPECT_EQ(crashes.size(), 2u);
  EXPECT_FLOAT_EQ(s.player->_speed(), 5.f);
  EXPECT_EQ(s.lives->_lives(), 2);
}

TEST_F(LifeControllerTest, APauseDoesNotExtendTheGraceDelay) {
  RunnerScene s = Playing();
  s.lives->Crash(false);
  s.manager->SetPause(true, false);
  // 55 frames are about 1.8 s and 65 about 2.2 s: the delay runs out between them although the
  // game is still paused.
  Step(55);
  EXPECT_TRUE(s.lives->_alreadyCrash());
  Step(10);
  EXPECT_FALSE(s.lives->_alreadyCrash());
}

TEST_F(LifeControllerTest, NoLifeIsLostInTheTutorialAndNoContactCountsDuringTheRampage) {
  RunnerScene s = Playing(false);
  s.lives->Crash(false);
  Step(70);
  s.lives->Crash(false);
  EXPECT_EQ(crashes.size(), 2u);
  EXPECT_TRUE(lost.empty());
  EXPECT_EQ(s.lives->_lives(), 3);

  s.manager->ChangeState();
  s.dino->_onDinoPowerUpActivated.Invoke(true);
  EXPECT_TRUE(s.lives->_powerUpActive());
  s.lives->Crash(false);
  EXPECT_EQ(crashes.size(), 2u);
  EXPECT_EQ(s.lives->_lives(), 3);
  s.dino->_onDinoPowerUpActivated.Invoke(false);
  // No frame has passed since the last tutorial crash, so the life lost here also shows that
  // neither that crash nor the one ignored during the rampage left a grace delay running.
  s.lives->Crash(false);
  EXPECT_EQ(lost, std::vector<int>{3});
}

TEST_F(LifeControllerTest, WithTheInvincibilitySwitchTheCountGoesBelowZeroAndTheRunGoesOn) {
  RunnerScene s = Playing();
  s.manager->_debug = true;
  for (int i = 0; i < 4; ++i) {
    s.lives->Crash(false);
    Step(70);
  }
  // Four counted crashes from three lives give 3 - 4 = -1: the switch stops the end of the run,
  // not the counting.
  EXPECT_EQ(s.lives->_lives(), -1);
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(s.manager->_paused());
}

}  // namespace
}  // namespace kuvo::testing
