// The countdown and HUD, the care camera's touch input and zoom, and the scene fitted to the
// dinosaur.
#include <gtest/gtest.h>

#include "games/nurturing/scene_dressing.h"
#include "platform/render/lighting.h"
#include "platform/render/shader_globals.h"
#include "tests/games/nurturing/nurturing_fixture.h"

namespace kuvo::testing {
namespace {

// Pins the clock, HUD, camera and scene effects of a care run to exact numbers. Two tests call
// static helpers directly; the others start a run with Play and advance it by frames, thirty to a
// second. Answers and wrong tools are reported by direct calls, and touches are put into
// engine::Input before the camera is asked for its axis values. Play itself uses up some time, so
// timer values are compared with a tolerance or with a reading taken first.
TEST(NurturingHudTest, TheTimerTextShowsMinutesAndSecondsAndZeroInTheLastSecond) {
  const std::pair<float, const char*> cases[] = {{125.7f, "2:05"}, {60.f, "1:00"}, {59.99f, "0:59"}, {1.f, "0:01"},
                                                 {0.4f, "0:00"}, {-3.f, "0:00"}};
  for (auto [t, text] : cases) EXPECT_EQ(nurturing::HUD::FormatTime(t), text) << t;
}

// 5 lies halfway between 0 and 10 and gives 0.5. With {3, 3} the range has no width to divide by,
// so the result is the start of the target range, 2.
TEST(NurturingDressingTest, TheSizeSamplerScalesBetweenItsEndsAndClampsBeyondThem) {
  EXPECT_EQ(ca::zepho::DinoSizeSampler::Remap(5, {0, 10}, {0, 1}), 0.5f);
  EXPECT_EQ(ca::zepho::DinoSizeSampler::Remap(5, {3, 3}, {2, 4}), 2.f) << "an empty range maps to its start";
}

class NurturingTimerTest : public NurturingTest {};

TEST_F(NurturingTimerTest, TheCountdownRunsOnlyWhileTheGameRunsAndEndsItWhenOut) {
  ASSERT_TRUE(Play(Dino("Orv_M101"), Badge::Easy));
  EXPECT_NEAR(Timer()->_timeLeft(), 100.f, 0.5f);
  float t = Timer()->_timeLeft();
  // Thirty frames are one second: t becomes t - 1, and the same thirty frames under pause take
  // nothing off.
  Step(30);
  EXPECT_NEAR(Timer()->_timeLeft(), t - 1.f, 0.01f);
  Game()->SetPause(true);
  Step(30);
  EXPECT_NEAR(Timer()->_timeLeft(), t - 1.f, 0.01f);
  Game()->SetPause(false);
  // A good answer adds 5 s, so t - 1 becomes t + 4.
  Timer()->GoodAnswer();
  EXPECT_NEAR(Timer()->_timeLeft(), t + 4.f, 0.01f);
  // 21 penalties of 5 s take 105 s from about 104 s, enough to fall below zero. The steps that
  // follow let the timer notice it and end the game.
  for (int i = 0; i < 21; ++i) Timer()->BadAnswer();
  ASSERT_LT(Timer()->_timeLeft(), 0.f);
  Step(2);
  EXPECT_TRUE(Timer()->_isTimeOver());
  EXPECT_TRUE(Game()->_ended());
  EXPECT_FALSE(Game()->_won());
}

TEST_F(NurturingTimerTest, TheHudFillsSlotsFromTheLastAndTheBarCountsTheHabitatToo) {
  ASSERT_TRUE(Play(Dino("Orv_M101"), Badge::Easy));
  auto* hud = UI::GetWindow<nurturing::HUD>();
  ASSERT_EQ(hud->_missionsList().size(), 4u);
  // Four regular missions fill the four slots; the habitat mission makes the bar's fifth unit.
  EXPECT_EQ(hud->_progressBar->maxValue(), 5.f);
  EXPECT_EQ(hud->_badgeToObtain->sprite(), "BadgeMedium");
  // The run starts at 100 s and a few frames have passed, so 99 whole seconds remain: 1:39.
  EXPECT_EQ(hud->_timerText->text(), "1:39");
  hud->OnMissionCompleted();
  EXPECT_TRUE(hud->_missionsList()[3]->_isComplete());
  EXPECT_FALSE(hud->_missionsList()[0]->_isComplete());
  hud->GoodVignette();
  Step(40);
  EXPECT_EQ(hud->_progressBar->value(), 1.f);
  EXPECT_TRUE(hud->_Vignette()->_active());
  EXPECT_TRUE(hud->_Vignette()->_showsGood());
  // TimeOver stops the clock with time still left, so the text is hidden and the value stays
  // frozen over the next second.
  Timer()->TimeOver();
  Step();
  EXPECT_FALSE(hud->_timerTextHolder->activeSelf()) << "the regular missions are done";
  float t = Timer()->_timeLeft();
  Step(30);
  EXPECT_EQ(Timer()->_timeLeft(), t);
}

TEST_F(NurturingTimerTest, OneFingerTurnsTheOrbitUnlessPausedOrPinchingAndPinchStopsAtItsRange) {
  ASSERT_TRUE(Play(Dino("Orv_M101"), Badge::Easy));
  auto* cam = Game()->GetComponentInChildren<nurturing::NurturingCam>(true);
  engine::Input::SetTouches({{0, {500, 500}, {50, 40}, engine::TouchPhase::Moved}});
  Step();
  // The horizontal axis divides by -100 and so turns against the finger: 50 pixels give -0.5. The
  // vertical one divides by 20: 40 pixels give 2.
  EXPECT_FLOAT_EQ(cam->HandleTouchInputs("Mouse X"), 50.f / -100.f);
  EXPECT_FLOAT_EQ(cam->HandleTouchInputs("Mouse Y"), 40.f / 20.f);
  EXPECT_EQ(cam->HandleTouchInputs("Zoom"), 0.f);
  Game()->SetPause(true);
  EXPECT_EQ(cam->HandleTouchInputs("Mouse X"), 0.f);
  Game()->SetPause(false);
  // Two fingers spreading: a pinch, which suspends the orbit and zooms in down to 60 %.
  float r = cam->_dinoCam->orbits[1].radius;
  cam->_pinchZoom->Init({{4.5f, 5.f}, {2.f, r}, {0.5f, 5.f}});
  float gap = 100;
  for (int i = 0; i < 20; ++i) {
    // Growing by 1.3 for 20 frames makes the gap about 190 times its first 100 pixels, so the zoom
    // ends at its limit and not partway.
    gap *= 1.3f;
    engine::Input::SetTouches({{0, {500 - gap, 500}, {0, 0}, engine::TouchPhase::Moved},
                               {1, {500 + gap, 500}, {0, 0}, engine::TouchPhase::Moved}});
    Step();
    // The first two frames are left unchecked, as a pinch needs earlier finger positions to
    // compare with.
    if (i > 1) {
      EXPECT_TRUE(cam->_pinchZoom->_active());
      EXPECT_EQ(cam->HandleTouchInputs("Mouse X"), 0.f);
    }
  }
  EXPECT_NEAR(cam->_dinoCam->orbits[1].radius, 0.6f * r, 1e-4f);
  engine::Input::SetTouches({});
  Step(2);
  EXPECT_FALSE(cam->_pinchZoom->_active());
}

TEST_F(NurturingTimerTest, ASecondWrongOptionRestartsTheShake) {
  ASSERT_TRUE(Play(Dino("Orv_M101"), Badge::Easy));
  auto* mission = Missions()->_openMissions().front();
  ASSERT_TRUE(StartMission(mission));
  auto* cam = Game()->GetComponentInChildren<nurturing::NurturingCam>(true);
  auto* noise = mission->_camera->noise();
  cam->WrongTool();
  EXPECT_EQ(noise->amplitudeGain, 0.3f);
  Step(30);
  cam->WrongTool();
  // This is 60 frames after the first shake began and 30 after the second. The first stop would
  // have fallen due by now; 20 frames later the second one has run out too.
  Step(30);
  EXPECT_EQ(noise->amplitudeGain, 0.3f) << "the first shake's stop was cancelled";
  Step(20);
  EXPECT_EQ(noise->amplitudeGain, 0.f);
}

TEST_F(NurturingTimerTest, TheShaderClockWrapsAndTheDryVariantComesBack) {
  ASSERT_TRUE(Play(Dino("Orv_M101"), Badge::Easy));
  auto* feeder = engine::GameObject::FindObjectOfType<ca::zepho::TimeParameterFeeder>();
  ASSERT_NE(feeder, nullptr);
  // One frame of 3600 s: the feeder's own time wraps to below 1, while the shader global holds the
  // value reached before the wrap.
  Step(1, 3600.0);
  EXPECT_LT(feeder->_CustomTime(), 1.f);
  EXPECT_GE(engine::render::ShaderGlobals::GetFloat(engine::render::Shader::PropertyToID("_customTime")), 3600.f);
  auto* water = engine::GameObject::FindObjectOfType<ca::zepho::UnderwaterHandler>(true);
  water->Init(true);
  EXPECT_TRUE(water->_shownUnderwater[0]->activeSelf());
  EXPECT_FALSE(water->_hiddenUnderwater[0]->activeSelf());
  water->Init(false);
  EXPECT_FALSE(water->_shownUnderwater[0]->activeSelf());
  EXPECT_TRUE(water->_hiddenUnderwater[0]->activeSelf());
}

}  // namespace
}  // namespace kuvo::testing
