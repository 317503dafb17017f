// The tutorial run with the sample content: the steps shown by the trigger volumes, the
// pauses they hold until the swipe is made, the step that needs no input, and the dinosaur
// power button that ends the tutorial into the easy phase.
#include <gtest/gtest.h>

#include "games/runner/pattern_layout.h"
#include "games/runner/tuto_controller.h"
#include "tests/games/runner/runner_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::GameProgress;
using runner::GameState;

class TutorialTest : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    runner::PatternLayout::RegisterType();
    runner::PatternIndex::RegisterType();
  }
  static runner::TutoWindow* Tuto() {
    return dynamic_cast<runner::TutoWindow*>(UI::GetWindow(WindowLayers::Foreground));
  }
  static runner::CustomSwipe* Detector(RunnerScene& s, const std::string& name) {
    for (auto& d : s.tuto->_swipes())
      if (d->gameObject()->name() == name) return d.get();
    return nullptr;
  }
  // Steps until the tutorial window shows `step`.
  static void UntilStep(int step, int frames = 3000) {
    EXPECT_GT(StepUntil([&] { return Tuto() && Tuto()->_step() == step; }, frames), 0) << "step " << step;
  }
};

TEST_F(TutorialTest, TheTutorialRunShowsEachStepAndEndsWithTheRampage) {
  GameProgress::SetRunnerTutoDone(false);
  SceneOptions options;
  static_cast<runner::RunnerContent&>(options) = runner::SampleRunnerContent();
  ASSERT_EQ(options.patterns.tutorial.size(), 3u);
  RunnerScene s = Started(options);
  s.manager->StartGame();

  // Step 0: swipe right; the game waits paused with only that detector on.
  UntilStep(0);
  EXPECT_TRUE(Tuto()->_isNew());
  EXPECT_TRUE(s.manager->_paused());
  EXPECT_TRUE(s.manager->_pauseByTuto());
  auto* right = Detector(s, "SwipeRight");
  ASSERT_NE(right, nullptr);
  EXPECT_TRUE(right->enabled());
  EXPECT_FALSE(Detector(s, "SwipeLeft")->enabled());
  Step(10);
  float z = s.player->_realZ();
  right->_onValidate().Invoke();
  EXPECT_EQ(s.player->_currentLane(), 1);
  EXPECT_FALSE(s.manager->_paused());
  Step(2);
  EXPECT_EQ(Tuto(), nullptr);
  EXPECT_NEAR(z, s.player->_realZ(), 1.f);

  // The same step again: not new, "RightSwipeDone" on; the left swipe ends it.
  UntilStep(0);
  EXPECT_FALSE(Tuto()->_isNew());
  EXPECT_TRUE(Tuto()->_tuto->GetBool(runner::TutoWindow::RIGHT_SWIPE_DONE));
  Detector(s, "SwipeLeft")->_onValidate().Invoke();
  EXPECT_EQ(s.player->_currentLane(), 0);

  // After the tutorial time of play the next tutorial pattern: the jump, then a step that
  // needs no input and ends when the rider leaves its volume.
  UntilStep(1);
  EXPECT_TRUE(s.manager->_paused());
  Detector(s, "SwipeUp")->_onValidate().Invoke();
  EXPECT_FALSE(s.manager->_paused());
  UntilStep(2);
  EXPECT_FALSE(s.manager->_paused());
  EXPECT_GT(StepUntil([] { return Tuto() == nullptr; }, 200), 0);

  // The power step: the rampage is charged by now; its button ends the tutorial.
  UntilStep(runner::TutoWindow::POWER_UP_STEP);
  EXPECT_TRUE(s.manager->_paused());
  EXPECT_TRUE(s.dino->PowerReady());
  EXPECT_EQ(s.manager->_state(), GameState::Tutorial);
  UI::GetWindow<runner::HUD>()->_cooldownBtn->Press();
  EXPECT_TRUE(GameProgress::_IsRunnerTutorialDone());
  EXPECT_EQ(s.manager->_state(), GameState::Easy);
  EXPECT_FALSE(s.manager->_pauseByTuto());
  EXPECT_GT(StepUntil([&] { return s.dino->_active; }, 300), 0);
  EXPECT_FLOAT_EQ(s.timer->_current(), s.timer->_timeEasy);
  // The life bar shows once the rampage is over.
  EXPECT_FALSE(UI::GetWindow<runner::HUD>()->_lifeBar->_isAnimated());
  EXPECT_GT(StepUntil([&] { return UI::GetWindow<runner::HUD>()->_lifeBar->_isAnimated(); }, 600), 0);
}

TEST_F(TutorialTest, WithTheTutorialDoneTheRunStartsEasyWithoutTutorialPatterns) {
  GameProgress::SetRunnerTutoDone(true);
  SceneOptions options;
  static_cast<runner::RunnerContent&>(options) = runner::SampleRunnerContent();
  RunnerScene s = Running(options);
  EXPECT_EQ(s.manager->_state(), GameState::Easy);
  EXPECT_FALSE(s.patterns->_hasVeryEasyPool());
  for (auto& p : s.patterns->_patterns()) EXPECT_EQ(p->gameObject()->name().rfind("Tuto", 0), std::string::npos);
  EXPECT_FALSE(s.tuto->CanSwipe());
}

}  // namespace
}  // namespace kuvo::testing
