// The run's ambient effects in the built game scene: the exhaust's backfires and their smoke,
// the dust of a landing and the slide debris with the pause, the shader clock standing still
// during a pause, the hovering roadside props, and the testers' pattern-name display.
#include <gtest/gtest.h>

#include "games/runner/ambient_effects.h"
#include "games/runner/pattern.h"
#include "games/runner/runner_cheats.h"
#include "platform/engine/application.h"
#include "platform/render/shader_globals.h"
#include "tests/games/runner/runner_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::GameProgress;
using engine::render::ParticleSystem;

class AmbientEffectsTest : public RunnerTest {
 protected:
  // The tutorial flag is set before the scene starts, so the run begins as ordinary riding. The
  // constant speed keeps the frame counts in the tests predictable.
  RunnerScene Riding() {
    GameProgress::SetRunnerTutoDone(true);
    RunnerScene s = Running();
    s.player->_maxSpeed = 0;  // no acceleration: the speed stays at the start speed
    return s;
  }
  // An empty reference counts as not playing, so only an expected true also proves that the system
  // exists.
  static bool Plays(const engine::Ref<ParticleSystem>& p) { return p && p->isPlaying(); }
  // Checks every frame from the next one on (the scene's first check comes after 10 s).
  void CheckEveryFrame(runner::BackfireHelper& b) {
    // No backfire may come while the helper waits, or the counts taken by the tests would already
    // have moved.
    b._probability = 0.f;
    // Half a frame is shorter than any step, so the timer runs out on each frame and each frame
    // makes one check.
    b._rateOfFire = static_cast<float>(kFrame) / 2;
    // The timer still holds the rest of the old 10 s, about 300 frames at 30 a second. It equals
    // the new rate only once it has been reloaded, so 400 frames leave room for that.
    ASSERT_GT(StepUntil([&] { return b._timer() == b._rateOfFire; }, 400), 0);
  }
  using RunnerTest::Plays;
};

struct BackfireCase {
  float probability;
  int minFires, maxFires;  // out of 200 checks
};

TEST_F(AmbientEffectsTest, BackfiresFollowTheirChanceAndNoneComeDuringAPause) {
  RunnerScene s = Riding();
  auto* backfire = s.backfire.get();
  ASSERT_NE(backfire, nullptr);
  EXPECT_FLOAT_EQ(backfire->_rateOfFire, 10.f);
  CheckEveryFrame(*backfire);
  // Chances 0 and 1 have exact counts. At 0.5 the mean is 100 with a standard deviation of about
  // 7, so 70 to 130 lies more than four deviations out on each side and a random failure is very
  // unlikely.
  for (BackfireCase c : {BackfireCase{0.f, 0, 0}, BackfireCase{1.f, 200, 200}, BackfireCase{0.5f, 70, 130}}) {
    SCOPED_TRACE(c.probability);
    backfire->_probability = c.probability;
    int before = backfire->_backfires();
    Step(200);
    int fired = backfire->_backfires() - before;
    EXPECT_GE(fired, c.minFires);
    EXPECT_LE(fired, c.maxFires);
  }
  // With a certain backfire on each check, a single check made during the pause would show in the
  // count.
  backfire->_probability = 1.f;
  s.manager->Pause(true);
  int paused = backfire->_backfires();
  Step(60);
  EXPECT_EQ(backfire->_backfires(), paused);
  s.manager->Pause(false);
  Step();
  // Exactly one more after one frame: the 60 paused frames are not made up for on resume.
  EXPECT_EQ(backfire->_backfires(), paused + 1);
}

TEST_F(AmbientEffectsTest, ABackfirePlaysItsClipAndItsSmokeComesAndGoesWithTheClipsEvents) {
  RunnerScene s = Riding();
  auto* backfire = s.backfire.get();
  ASSERT_NE(backfire, nullptr);
  ParticleSystem* smoke = backfire->_smokeSystem.get();
  CheckEveryFrame(*backfire);
  backfire->_probability = 1.f;
  int before = backfire->_backfires();
  Step();
  ASSERT_EQ(backfire->_backfires(), before + 1);
  backfire->_probability = 0.f;  // that one alone
  // The backfire has been counted, but the smoke waits for the clip's own event and is not started
  // by the shot itself.
  EXPECT_FALSE(smoke->isPlaying());
  // The clip switches the smoke on at 0.05 s and off at 0.5 s.
  Step(2);
  // Two frames are about 0.067 s, just past the event at 0.05 s.
  EXPECT_TRUE(backfire->_animator->GetCurrentAnimatorStateInfo(0).IsName(runner::BackfireHelper::FIRING_STATE));
  EXPECT_TRUE(smoke->isPlaying());
  // 14 frames in all, about 0.47 s, still short of the event at 0.5 s.
  Step(12);
  EXPECT_TRUE(smoke->isPlaying());
  // 16 frames in all, about 0.53 s, so the switch-off has passed.
  Step(2);
  EXPECT_FALSE(smoke->isPlaying());
  // Another second shows that the clip does not start over and bring the smoke back.
  Step(30);
  EXPECT_FALSE(smoke->isPlaying());
}

TEST_F(AmbientEffectsTest, ALandingPlaysItsDustAndSoundOnceAndTheAirPlaysNothingMore) {
  RunnerScene s = Riding();
  auto* dust = s.landingDust.get();
  ASSERT_NE(dust, nullptr);
  Step(5);
  EXPECT_FALSE(Plays(dust->_landingDustParticles[0]));
  // For a sound, Plays gives a count. It is taken as a baseline because the sound may have played
  // before this jump.
  int landings = Plays(s.motoAudio->_hitGround);
  s.moto->Jump();
  Step();
  // Being in the air arms the landing effect; playing it disarms it again, which is what keeps it
  // to once per landing.
  EXPECT_TRUE(dust->_canPlay());
  EXPECT_FALSE(Plays(dust->_wheelDustParticle));
  int airborne = StepUntil([&] { return s.moto->_grounded(); }, 300);
  ASSERT_GT(airborne, 0);
  Step();
  EXPECT_EQ(Plays(s.motoAudio->_hitGround), landings + 1);
  EXPECT_TRUE(Plays(dust->_landingDustParticles[0]));
  EXPECT_TRUE(Plays(dust->_landingDustParticles[1]));
  EXPECT_TRUE(Plays(dust->_wheelDustParticle));
  EXPECT_FALSE(dust->_canPlay());
  // Two seconds on the ground must not repeat the sound, since only a new flight arms it again.
  Step(60);
  EXPECT_EQ(Plays(s.motoAudio->_hitGround), landings + 1);
  // The dust runs at the rider's speed ratio.
  s.player->SetSpeed(s.player->_startSpeed * 1.5f);
  Step();
  // The ratio is current speed over start speed, here 1.5 to 1.
  EXPECT_FLOAT_EQ(dust->_wheelDustParticle->simulationSpeed, 1.5f);
}

TEST_F(AmbientEffectsTest, APauseWhileSlidingPausesTheDebrisAndTheResumePlaysItAgain) {
  RunnerScene s = Riding();
  auto* dust = s.landingDust.get();
  ASSERT_NE(dust, nullptr);
  Step(3);
  s.moto->Slide();
  Step();
  ASSERT_TRUE(s.moto->_isSliding());
  EXPECT_TRUE(Plays(dust->_slideDebrisParticle));
  s.manager->Pause(true);
  // Checked without a step in between: the pause must reach the particles within the call, not on
  // the next frame.
  EXPECT_TRUE(dust->_slideDebrisParticle->isPaused());
  Step(10);
  EXPECT_TRUE(dust->_slideDebrisParticle->isPaused());
  s.manager->Pause(false);
  EXPECT_TRUE(Plays(dust->_slideDebrisParticle));
  s.moto->SlideEnd();
  Step();
  // IsAlive asks more than isPlaying: no particle may be left over once the slide has ended.
  EXPECT_FALSE(dust->_slideDebrisParticle->IsAlive());
}

TEST_F(AmbientEffectsTest, TheShaderClockStandsStillDuringAPause) {
  RunnerScene s = Riding();
  auto* clock = s.shaderClock.get();
  ASSERT_NE(clock, nullptr);
  const int id = engine::render::Shader::PropertyToID(ca::zepho::TimeParameterFeeder::CustomTime);
  float running = clock->_CustomTime();
  Step(30);
  // 30 frames of 1/30 s add one second to the clock.
  EXPECT_NEAR(clock->_CustomTime() - running, 1.f, 1e-3);
  s.manager->Pause(true);
  float paused = clock->_CustomTime();
  Step(30);
  EXPECT_FLOAT_EQ(clock->_CustomTime(), paused);
  // The global is what shaders read, so it has to hold the paused value as well as the feeder's
  // own field.
  EXPECT_FLOAT_EQ(engine::render::ShaderGlobals::GetFloat(id), paused);
  s.manager->Pause(false);
  Step();
  EXPECT_GT(clock->_CustomTime(), paused);
}

TEST_F(AmbientEffectsTest, AHoverGoesToAndFroBetweenItsEndsAndTurnsWithIt) {
  auto* o = GameObject::Create("Prop");
  auto* hover = o->AddComponent<ca::zepho::SimpleHoverRotate>();
  // A straight curve makes the position proportional to time, so half the duration gives exactly
  // half the height.
  hover->_moveCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  hover->_duration = 1.f;
  hover->_posEnabled = true;
  hover->_startPosition = {0, 0, 0};
  hover->_endPosition = {0, 2, 0};
  Step();
  // The angle between the prop's rotation and the given yaw; 0 means it faces that way.
  auto facing = [&](float yaw) {
    return engine::Quaternion::Angle(o->transform()->localRotation(), engine::Quaternion::Euler(0, yaw, 0));
  };
  // From the frame a half-cycle begins: at its start end, half way after half a second.
  for (int half = 0; half < 3; ++half) {
    // Waiting for the direction to flip lines the test up with the first frame of a half-cycle. A
    // half-cycle lasts 30 frames, so 40 are enough. Three rounds cover both directions whichever
    // comes first.
    bool up = hover->_up();
    ASSERT_GT(StepUntil([&] { return hover->_up() != up; }, 40), 0);
    up = hover->_up();
    SCOPED_TRACE(up ? "up" : "back");
    EXPECT_NEAR(o->transform()->localPosition().y, up ? 0.f : 2.f, 1e-3);
    EXPECT_NEAR(facing(up ? 0.f : 180.f), 0.f, 0.5f);
    Step(15);
    EXPECT_NEAR(o->transform()->localPosition().y, 1.f, 1e-3);
    // The yaw goes from 0 at the start position to 180 at the end position, so it passes 90 half
    // way in both directions.
    EXPECT_NEAR(facing(90.f), 0.f, 0.5f);
  }
}

TEST_F(AmbientEffectsTest, ThePatternNameShowsOnTheRunPanelWhileTheRiderIsInsideThePattern) {
  // The name display depends on the debug build flag, so the flag is set before the scene is
  // created.
  engine::Application::SetIsDebugBuild(true);
  SceneOptions options;
  runner::PatternLayout* line = TokenLine("Line", 0);
  line->_variants[0].name = "Straight";
  // Each difficulty pool holds the same single layout, so whichever pool the run draws from, the
  // pattern is known.
  options.patterns.veryEasy = options.patterns.easy = options.patterns.generic = options.patterns.dino = {line};
  GameProgress::SetRunnerTutoDone(true);
  RunnerScene s = Running(options);
  auto* hud = UI::GetWindow<runner::HUD>();
  ASSERT_NE(hud, nullptr);
  auto* panel = hud->GetComponentInChildren<runner::CheatRunner>(true);
  ASSERT_NE(panel, nullptr);
  std::string shown;
  // The text stays empty until the rider is inside a pattern, so the first non-empty text is the
  // one to compare.
  EXPECT_GT(StepUntil([&] {
              shown = panel->_patternName->text();
              return !shown.empty();
            }, 600),
            0);
  // The variant's name comes first and the layout's name follows on the second line.
  EXPECT_EQ(shown, "Collectible Pattern Straight\nLine");
  // The display sits on every laid pattern.
  auto* pattern = engine::GameObject::FindObjectOfType<runner::Pattern>();
  ASSERT_NE(pattern, nullptr);
  EXPECT_NE(pattern->GetComponent<runner::DebugPatternName>(), nullptr);
}

TEST_F(AmbientEffectsTest, WithoutCheatsThePatternNameDisplayRemovesItselfAndLeavesThePattern) {
  engine::Application::SetIsDebugBuild(false);
  SceneOptions options;
  runner::PatternLayout* line = TokenLine("Line", 0);
  options.patterns.veryEasy = options.patterns.easy = options.patterns.generic = options.patterns.dino = {line};
  GameProgress::SetRunnerTutoDone(true);
  RunnerScene s = Running(options);
  Step(30);
  auto* pattern = engine::GameObject::FindObjectOfType<runner::Pattern>();
  ASSERT_NE(pattern, nullptr);
  // Only the display component may go; destroying its object would take the laid pattern off the
  // road with it.
  EXPECT_TRUE(pattern->gameObject()->activeSelf());
  EXPECT_EQ(pattern->GetComponent<runner::DebugPatternName>(), nullptr);
}

}  // namespace
}  // namespace kuvo::testing
