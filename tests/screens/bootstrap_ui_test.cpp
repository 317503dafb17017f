// The start-up window: its bar's target and smoothing, the one completion call, failure
// and retry, the percentage text and the version line.
#include <gtest/gtest.h>

#include <cmath>

#include "backend/appcms/app_environment.h"
#include "platform/engine/application.h"
#include "screens/bootstrap/bootstrap_ui.h"
#include "tests/screens/screens_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::ui::BootstrapUI;
using engine::ui::UiDriver;

// Plays the start-up component that the window asks for its step count and download progress and
// tells about completion. Its public fields let a test change the progress between frames and
// count the completion calls.
class FakeBootstrap : public engine::Behaviour, public ca::zepho::ui::IBootstrapProgress {
 public:
  float _AmntOfSteps() const override { return steps; }
  std::optional<float> _PublicDownloadCompletion() const override { return completion; }
  void OnBootstrapCompleted() override { ++completed; }
  float steps = 9;
  std::optional<float> completion;
  int completed = 0;
};

class BootstrapUITest : public ScreensTest {
 protected:
  // The component is created before the window so that it already exists when the window opens.
  // With false, `bootstrap` stays null and must not be used by the test.
  BootstrapUI* Open(bool withBootstrap = true) {
    if (withBootstrap) bootstrap = engine::GameObject::Create("Bootstrap")->AddComponent<FakeBootstrap>();
    UI::OpenFromPrefab(&ca::zepho::ui::BootstrapUITemplate());
    EXPECT_TRUE(Settle());
    return UI::GetWindow<BootstrapUI>();
  }
  static bool BarShown() { return UiDriver::Find("Bar")->activeSelf(); }
  // Steps until the bar stops on completion (or `frames` have passed); the frames taken or -1.
  static int RunBar(BootstrapUI* w, int frames = 600) {
    return StepUntil([&] { return !w->_Updating(); }, frames);
  }

  FakeBootstrap* bootstrap = nullptr;
};

TEST_F(BootstrapUITest, TheStepsFillSeventyPercentAndTheDownloadTheRest) {
  BootstrapUI* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->_AmntOfSteps(), 9);
  EXPECT_EQ(w->_Current(), 0);
  // Each step is worth 0.7 / 9 of the bar: step 3 gives 0.2333 and step 9 the full 0.7.
  for (int step = 1; step <= 9; ++step) {
    w->OnBootstrapStep(step, "step");
    EXPECT_FLOAT_EQ(w->_BootstrapTarget(), step / 9.f * 0.7f);
  }
  // Without the last download's progress the bar stops at 70 %.
  EXPECT_EQ(RunBar(w, 300), -1);
  EXPECT_NEAR(w->_Current(), 0.7f, 1e-4);
  EXPECT_EQ(bootstrap->completed, 0);
  // 0.7 + 0.3 x 0.9 = 0.97 is still short of 0.99.
  bootstrap->completion = 0.9f;
  EXPECT_EQ(RunBar(w, 300), -1);
  EXPECT_NEAR(w->_Current(), 0.97f, 1e-4);
  // 0.7 + 0.3 x 0.97 = 0.991, just past 0.99, so the bar may now complete although the download
  // has not reached 1.
  bootstrap->completion = 0.97f;
  ASSERT_GT(RunBar(w, 300), 0);
  EXPECT_EQ(bootstrap->completed, 1);
  EXPECT_FALSE(w->_Updating());
  EXPECT_FALSE(BarShown());
  // Once: the bar has stopped.
  float value = w->_Current();
  Step(30);
  EXPECT_EQ(bootstrap->completed, 1);
  EXPECT_EQ(w->_Current(), value);
}

TEST_F(BootstrapUITest, TheBarFollowsItsTargetByCriticallyDampedSmoothing) {
  BootstrapUI* w = Open();
  // The two speeds are set far apart so that the values below reveal which one the window used.
  w->_workingSpeed = 0.5f;
  w->_doneSpeed = 0.1f;
  w->OnBootstrapStep(9, "Bootstrap over");
  // The formula, one frame at a time, with the window's working speed below 0.99.
  float current = 0, velocity = 0, target = 0.7f;
  auto frame = [&](float t, float dt) {
    float omega = 2.f / t, x = omega * dt;
    float k = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float c = current - target, u = (velocity + omega * c) * dt;
    velocity = (velocity - omega * u) * k;
    float next = target + (c + u) * k;
    // A step that would cross the target, from either side, lands on it and loses its velocity, so
    // the bar cannot swing around its goal.
    if ((current < target && next > target) || (current > target && next < target)) {
      next = target;
      velocity = 0;
    }
    current = next;
  };
  // Compared after every frame, because an error in the carried velocity builds up over time; the
  // assertion stops at the first frame that differs.
  for (int i = 0; i < 20; ++i) {
    Step();
    frame(0.5f, static_cast<float>(kFrame));
    ASSERT_NEAR(w->_Current(), current, 1e-6) << "frame " << i;
  }
  // From 0.99 on the done speed applies.
  bootstrap->completion = 1.f;
  // 0.7 + 0.3 x 1 = 1. The current value and velocity go on from the working phase; starting
  // either from zero would give a different first frame.
  target = 1.f;
  Step();
  frame(0.1f, static_cast<float>(kFrame));
  EXPECT_NEAR(w->_Current(), current, 1e-6);
}

TEST_F(BootstrapUITest, AFailedStepFreezesTheBarAndARetryStartsItAgain) {
  BootstrapUI* w = Open();
  // The target becomes 4 / 9 x 0.7 = 0.311, which leaves the bar well short of completion when the
  // failure comes.
  w->OnBootstrapStep(4, "Download Main Scene");
  Step(20);
  float frozen = w->_Current();
  ASSERT_GT(frozen, 0);
  w->OnBootstrapStepFailed();
  EXPECT_FALSE(BarShown());
  Step(20);
  EXPECT_EQ(w->_Current(), frozen);

  w->Restart();
  EXPECT_TRUE(BarShown());
  EXPECT_EQ(w->_Current(), 0);
  EXPECT_EQ(w->_Step(), 0);
  // The target keeps its value until the next report.
  EXPECT_FLOAT_EQ(w->_BootstrapTarget(), 4 / 9.f * 0.7f);
  // No step has been reported since the restart; the bar moves because it still heads for the old
  // target of 0.311.
  Step();
  EXPECT_GT(w->_Current(), 0);
  // A retried start-up completes again.
  w->OnBootstrapStep(9, "Bootstrap over");
  bootstrap->completion = 1.f;
  ASSERT_GT(RunBar(w), 0);
  // The target and the download are still complete from the first run, so this restart alone
  // carries the bar from 0 to the end and brings the second completion call.
  w->Restart();
  ASSERT_GT(RunBar(w), 0);
  EXPECT_EQ(bootstrap->completed, 2);
}

TEST_F(BootstrapUITest, WithoutTheStartUpComponentTheBarNeverCompletes) {
  BootstrapUI* w = Open(false);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->_AmntOfSteps(), 0);
  // With a step count of 0, step 3 has no meaningful share of the bar, so the value must stay at
  // exactly 0 while the window keeps updating.
  w->OnBootstrapStep(3, "Initialize game");
  Step(60);
  EXPECT_TRUE(w->_Updating());
  EXPECT_EQ(w->_Current(), 0);
  EXPECT_EQ(UiDriver::ReadText("Percent"), "0 <i>%");
}

TEST_F(BootstrapUITest, PercentageText) {
  struct Case {
    float value;
    const char* text;
  };
  // Rounds to the nearest percent with halves going up: 0.125 is 12.5 and shows 13. From 0.995 on
  // the text already reads 100, before the value has reached 1.
  const Case cases[] = {{0.f, "0 <i>%"},       {0.5f, "50 <i>%"}, {0.125f, "13 <i>%"},
                        {0.994f, "99 <i>%"},   {0.995f, "100 <i>%"}, {1.f, "100 <i>%"}};
  for (const auto& c : cases) EXPECT_EQ(BootstrapUI::PercentText(c.value), c.text) << c.value;
}

TEST_F(BootstrapUITest, TheVersionLineWaitsForTheBuildNumber) {
  engine::Application::SetVersion("1.4.0");
  Open();
  Step(5);
  EXPECT_EQ(UiDriver::ReadText("Version"), "1.4.0");
  auto* environment = engine::ScriptableObject::CreateInstance<ca::zepho::AppEnvironment>();
  environment->_buildNumber = 212;
  // The list names no environment for version 1.4.0, and the line then ends in Production. Until
  // this call it shows the bare version.
  environment->ParseVersionJson(R"({"_appEnvironments": []})", true);
  Step(2);
  EXPECT_EQ(UiDriver::ReadText("Version"), "1.4.0_212_Production");
}

TEST_F(BootstrapUITest, TheStepNameShowsOnlyInDevelopmentContexts) {
  struct Case {
    bool debugBuild;
    bool editor;
    bool development;
    bool shown;
  };
  // One flag at a time is set, so each of the three must be enough to show the step name by
  // itself.
  const Case cases[] = {
      {false, false, false, false}, {true, false, false, true}, {false, true, false, true}, {false, false, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.debugBuild << c.editor << c.development);
    // Run by hand to give each case a fresh engine; otherwise the flags and the environment object
    // of one row would carry over into the next. The framework's own SetUp and TearDown still
    // enclose the whole loop.
    TearDown();
    SetUp();
    engine::Application::SetIsDebugBuild(c.debugBuild);
    engine::Application::SetIsEditor(c.editor);
    engine::Application::SetVersion("1.4.0");
    if (c.development)
      engine::ScriptableObject::CreateInstance<ca::zepho::AppEnvironment>()->ParseVersionJson(
          R"({"_appEnvironments": [{"_versionAndBuildNumber": "1.4.0", "_environment": 0}]})", true);
    BootstrapUI* w = Open();
    w->OnBootstrapStep(2, "Fetch CMS files");
    EXPECT_EQ(UiDriver::Find("Step")->activeSelf(), c.shown);
    // The text is written in all four cases; only the visibility of the label depends on the
    // context.
    EXPECT_EQ(UiDriver::ReadText("Step"), "Fetch CMS files");
  }
}

}  // namespace
}  // namespace kuvo::testing
