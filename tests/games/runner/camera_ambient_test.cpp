// The runner's cameras and ambient effects: the roar flight's timed events, the shake and
// the pause, the rider camera's slide and lane tilt and the floating origin, the switch of
// cameras for the rampage, the horizon bend and its hold after a crash, the speed lines, and
// the roadside dinosaur's shove and reaction.
#include <gtest/gtest.h>

#include <set>

#include "games/runner/dino.h"
#include "games/runner/horizon_controller.h"
#include "tests/games/runner/runner_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::GameProgress;

class CameraAmbientTest : public RunnerTest {
 protected:
  // A maximum speed of 0 keeps the rider from accelerating, so distances and frame counts stay
  // steady through a test.
  RunnerScene Playing() {
    GameProgress::SetRunnerTutoDone(true);
    RunnerScene s = Running();
    s.player->_maxSpeed = 0;
    return s;
  }
};

TEST_F(CameraAmbientTest, TheRoarFlightFiresEachTimedEventOnceAtMostOneAFrame) {
  RunnerScene s = Playing();
  auto* path = s.cameras->_pathPlayer.get();
  std::vector<std::pair<std::string, float>> fired;
  auto* dolly = path->_dollyCam();
  // Both events sit at the same path position, so they fall due together; this is what brings out
  // the limit of one a frame. Each records the dolly's position at the moment it fires.
  path->_events = {{0.5f, [&] { fired.push_back({"half", dolly->pathPosition()}); }},
                   {0.5f, [&] { fired.push_back({"half again", dolly->pathPosition()}); }}};
  bool done = false;
  path->Play(1.f, [&] { done = true; });
  Step(14);  // 14/30 s: not yet half way
  EXPECT_TRUE(fired.empty());
  // The 15th frame reaches 15/30, exactly the events' position. Only the first may fire here.
  Step();
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_GE(fired[0].second, 0.5f);
  // The second event, due since the last frame, must be delayed and not lost.
  Step();
  ASSERT_EQ(fired.size(), 2u);
  EXPECT_EQ(fired[1].first, "half again");
  EXPECT_GT(StepUntil([&] { return done; }, 40), 0);
  // Playing on to the end fires neither event again.
  EXPECT_EQ(fired.size(), 2u);
  // The dolly ends exactly on 1, with no overshoot from the last frame.
  EXPECT_FLOAT_EQ(dolly->pathPosition(), 1.f);
}

TEST_F(CameraAmbientTest, APauseSilencesTheShakeAndTheResumeRestartsItWhole) {
  RunnerScene s = Playing();
  // The crash is reported directly, with no obstacle needed; the first argument is the number of
  // lives left.
  s.player->OnCrash(2, false);
  auto* channel = s.shake->_activePerlinChannel();
  ASSERT_NE(channel, nullptr);
  EXPECT_EQ(channel->gameObject(), s.cameraHelper->gameObject());  // the live camera's noise
  EXPECT_GT(channel->amplitudeGain, 0.f);
  Step(5);
  s.manager->Pause(true);
  // No step comes between the pause and this check, so the gain must drop within the call.
  EXPECT_FLOAT_EQ(channel->amplitudeGain, 0.f);
  // The shake is silenced but remembered, or the resume would have nothing to restart.
  EXPECT_TRUE(s.shake->_current());
  Step(5);
  s.manager->Pause(false);
  EXPECT_GT(channel->amplitudeGain, 0.f);
  // The crash shake lasts 0.5 s from the resume.
  Step(14);
  // 14 frames are about 0.47 s. Five frames had run before the pause, so a shake that merely went
  // on would have ended after ten more; still shaking here proves a restart from zero.
  EXPECT_TRUE(s.shake->_shaking());
  EXPECT_GT(StepUntil([&] { return !s.shake->_shaking(); }, 5), 0);
  EXPECT_FLOAT_EQ(channel->amplitudeGain, 0.f);
}

TEST_F(CameraAmbientTest, TheSlideLowersTheCameraOnceAndALaneChangeTiltsItAndComesBack) {
  RunnerScene s = Playing();
  auto* transposer = s.cameraHelper->_transposerRef.get();
  Vector3 base = transposer->followOffset;
  s.cameraHelper->OnSlide();
  Step(3);
  // After three frames the offset is on its way. This catches a camera that does not move at all
  // before the end point is compared.
  Vector3 mid = transposer->followOffset;
  EXPECT_NE(mid, base);
  s.cameraHelper->OnSlide();  // a second slide while the first runs changes nothing
  Step(10);
  // 13 frames after the first call the offset is exactly on its end value, so the second call has
  // not disturbed the move.
  EXPECT_EQ(transposer->followOffset, s.cameraHelper->_slideOffsetEnd);
  s.cameraHelper->OnSlideEnd();
  Step(12);
  // Compared exactly, because an error left after each slide would add up over a run.
  EXPECT_EQ(transposer->followOffset, base);

  s.player->ChangeLane(1);
  Step(4);
  // Euler angles may be reported from 0 to 360. DeltaAngle makes them signed, so a small tilt the
  // other way reads as -1 and not as 359.
  float roll = engine::Mathf::DeltaAngle(0, s.cameraHelper->transform()->localEulerAngles().z);
  EXPECT_GT(roll, 0.5f);
  EXPECT_GT(s.cameraHelper->_cinemachineCameraOffset->offset.y, 0.f);
  Step(10);
  // Both the tilt and the lift are passing effects and must be gone 14 frames after the lane
  // change.
  EXPECT_NEAR(engine::Mathf::DeltaAngle(0, s.cameraHelper->transform()->localEulerAngles().z), 0.f, 1e-3f);
  EXPECT_NEAR(s.cameraHelper->_cinemachineCameraOffset->offset.y, 0.f, 1e-4f);
}

TEST_F(CameraAmbientTest, TheFloatingOriginMovesTheCameraWithTheRiderWithoutALurch) {
  RunnerScene s = Playing();
  auto* transposer = s.cameraHelper->_transposerRef.get();
  // Damping makes the camera trail its target, which gives a lag that the origin's move could
  // upset.
  transposer->damping = 0.5f;
  s.player->SetSpeed(20);
  Step(20);
  Vector3 target = transposer->follow()->position() + transposer->followOffset;
  // How far the camera trails behind the place it aims for, measured while the ride is steady.
  float lag = target.z - s.cameraHelper->transform()->position().z;
  // Puts the reset just ahead of the rider, so it comes within a few frames.
  s.player->_distanceBeforeReset = s.player->_z() + 1;
  // The rider's z only grows while riding, so a small value shows that the origin has moved.
  StepUntil([&] { return s.player->_z() < 5; }, 30);
  Step();
  target = transposer->follow()->position() + transposer->followOffset;
  // The lag must be about the same as before. A camera left at its old place, or one that eased
  // toward the new one, would be off by far more than 1.5.
  EXPECT_NEAR(target.z - s.cameraHelper->transform()->position().z, lag, 1.5f);
}

TEST_F(CameraAmbientTest, TheRampageSwitchesToTheRoarCameraThenToTheChase) {
  RunnerScene s = Playing();
  s.dino->Complete();
  s.powers->ToggleDinoPower();
  // During the roar its own camera replaces the game camera; the two must not be active together.
  EXPECT_GT(StepUntil([&] { return s.cameras->_dinoCamera->gameObject()->activeSelf(); }, 60), 0);
  EXPECT_FALSE(s.cameras->_gameCamera->gameObject()->activeSelf());
  EXPECT_TRUE(s.cameras->_roarDinoVC->enabled());
  EXPECT_TRUE(s.cameras->_pathPlayer->_moving());
  // The chase returns to the game camera object, now with the chase's virtual camera enabled and
  // the roar's disabled.
  EXPECT_GT(StepUntil([&] { return s.cameras->_dinoVC->enabled(); }, 200), 0);
  EXPECT_TRUE(s.cameras->_gameCamera->gameObject()->activeSelf());
  EXPECT_FALSE(s.cameras->_roarDinoVC->enabled());
  EXPECT_TRUE(s.cameras->_dinoCameraHelper()->_active());
}

TEST_F(CameraAmbientTest, TheHorizonBendsTowardItsTargetAndHoldsAfterACrash) {
  RunnerScene s = Playing();
  auto* h = s.horizon.get();
  h->_crashPauseDuration = 0.5f;
  // With no delay between curves and a transition of one second, the bend starts to change almost
  // at once.
  h->_minDelay = h->_maxDelay = 0;
  h->_transitionDuration = 1;
  // A negative, a zero and a positive lower bound. Even with 0.7 the target's y may not rise above
  // 0, and ten curves are tried for each bound.
  for (float minY : {-0.5f, 0.f, 0.7f}) {
    h->_minY = minY;
    for (int i = 0; i < 10; ++i) {
      h->StartNewCurve();
      EXPECT_LE(h->_target().y, 0.f) << minY;
    }
  }
  EXPECT_GT(StepUntil([&] { return s.world->bendHorizontalSize != 0.f; }, 60), 0);
  // A crash with a life left holds the bend; one with no life left does not.
  h->OnCrash(2, false);
  float held = s.world->bendHorizontalSize;
  // 12 frames are 0.4 s, inside the hold of 0.5 s, so the bend must not have changed at all.
  Step(12);
  EXPECT_EQ(s.world->bendHorizontalSize, held);
  // Ten more make 22 frames, about 0.73 s. The first hold is over, and the bend can move again
  // before the second crash.
  Step(10);
  h->OnCrash(0, false);
  held = s.world->bendHorizontalSize;
  Step(3);
  EXPECT_NE(s.world->bendHorizontalSize, held);
}

TEST_F(CameraAmbientTest, SpeedLinesCycleTheirImages) {
  auto* o = GameObject::Create("Speedlines");
  auto* image = o->AddComponent<engine::ui::Image>();
  auto* lines = o->AddComponent<ca::zepho::SpeedlinesPlayer>();
  lines->_speedlinesSprites = {"L0", "L1", "L2"};
  // Each image stays for 0.1 s, which is three frames. The 16 frames give five images of three
  // frames and the first frame of a sixth.
  lines->_speed = 0.1f;
  std::vector<std::string> shown;
  for (int i = 0; i < 16; ++i) {
    Step();
    // Records an image only when it differs from the last, so the list shows the order and not the
    // time each one stayed.
    if (shown.empty() || shown.back() != image->sprite()) shown.push_back(image->sprite());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"L0", "L1", "L2", "L0", "L1", "L2"}));
  EXPECT_FLOAT_EQ(image->color().a, 1.f);
}

TEST_F(CameraAmbientTest, TheRunsSpeedLinesFlickerOverTheScreenWithoutTakingTouches) {
  RunnerScene s = Playing();
  auto* lines = GameObject::FindObjectOfType<ca::zepho::SpeedlinesPlayer>();
  ASSERT_NE(lines, nullptr);
  auto* image = lines->GetComponent<engine::ui::Image>();
  ASSERT_NE(image, nullptr);
  // The lines cover the screen, so an image that took raycasts would swallow the rider's swipes.
  EXPECT_FALSE(image->raycastTarget());
  // A set, because only the number of different images matters here, not their order.
  std::set<std::string> shown;
  for (int i = 0; i < 12; ++i) {
    Step();
    shown.insert(image->sprite());
  }
  EXPECT_EQ(shown.size(), lines->_speedlinesSprites.size());
}

TEST_F(CameraAmbientTest, TheRoadsideDinosaurShovesTheRiderAwayAndReactsOncePerApproach) {
  RunnerScene s = Playing();
  // The group's x, the lane the rider starts in and the lane expected after the shove.
  struct Case {
    float groupX;
    int riderLane;
    int lane;
  };
  // The shove points away from the group: one at x -2 pushes a rider from lane -1 to 0. With the
  // group in the centre, a rider already in an outer lane would be pushed off the road and so
  // stays where he is.
  for (const Case& c : {Case{-2, -1, 0}, Case{2, 1, 0}, Case{0, -1, -1}, Case{0, 1, 1}}) {
    SCOPED_TRACE(::testing::Message() << c.groupX << " " << c.riderLane);
    auto* group = GameObject::Create("Group");
    group->transform()->SetLocalPosition({c.groupX, 0, 0});
    while (s.player->_currentLane() != c.riderLane) s.player->ChangeLane(c.riderLane > s.player->_currentLane() ? 1 : -1);
    runner::ShoveRider(s.player.get(), group->transform());
    EXPECT_EQ(s.player->_currentLane(), c.lane);
  }
  // From the centre lane: left or right.
  std::set<int> lanes;
  // With the group and the rider both in the centre, the side is a matter of chance. At even odds,
  // 30 tries miss one side about once in half a billion runs.
  for (int i = 0; i < 30; ++i) {
    while (s.player->_currentLane() != 0) s.player->ChangeLane(s.player->_currentLane() > 0 ? -1 : 1);
    runner::ShoveRider(s.player.get(), GameObject::Create("Centre")->transform());
    lanes.insert(s.player->_currentLane());
  }
  EXPECT_EQ(lanes, (std::set<int>{-1, 1}));

  // Its reaction plays once as the rider comes near in its lane.
  auto* layout = Layout("Dino", {{"length", 30}, {"obstacles", {{{"lane", 0}, {"z", 20}, {"kind", "dino"}}}}});
  auto* pattern = dynamic_cast<runner::Pattern*>(runner::PatternTemplate(*layout).Instantiate(nullptr));
  ASSERT_NE(pattern, nullptr);
  auto* audio = pattern->GetComponentInChildren<runner::DinoAudio>(true);
  ASSERT_NE(audio, nullptr);
  while (s.player->_currentLane() != 0) s.player->ChangeLane(s.player->_currentLane() > 0 ? -1 : 1);
  // The dinosaur stands 20 into its pattern, so it is about 120 ahead of the rider here and about
  // 30 ahead after the second placement.
  pattern->transform()->SetPosition({0, 0, s.player->_z() + 100});
  Step(20);
  // 20 frames far from the rider must leave it muted; being in the same lane is not enough.
  EXPECT_TRUE(audio->_mute);
  EXPECT_FALSE(audio->_isPlaying());
  pattern->transform()->SetPosition({0, 0, s.player->_z() + 10});
  Step(2);
  EXPECT_FALSE(audio->_mute);
  EXPECT_TRUE(audio->_isPlaying());
  auto* anim = audio->GetComponent<engine::ui::Animator>();
  EXPECT_TRUE(anim->GetBool("Unlocked"));
  s.manager->Pause(true);
  // The pause freezes the animation in place by setting its speed to 0, so the reaction is not cut
  // short.
  EXPECT_FLOAT_EQ(anim->speed(), 0.f);
  s.manager->Pause(false);
  // The flag drops without any further call once the run goes on, which leaves the reaction as a
  // single one.
  EXPECT_GT(StepUntil([&] { return !anim->GetBool("Unlocked"); }, 30), 0);
}

}  // namespace
}  // namespace kuvo::testing
