// The runner's debug panels: shown only where cheats are allowed, the run's panel pausing the
// game, invincibility, the tutorial and easy skips, and the scroll map's token grant.
#include <gtest/gtest.h>

#include "core/debug/cheat.h"
#include "platform/engine/application.h"
#include "games/runner/runner_cheats.h"
#include "games/runner/scroll_map_controller.h"
#include "tests/games/runner/runner_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::GameProgress;
using runner::GameState;

// Builds the debug panels by hand inside a live scene, presses their buttons and reads the effect
// on the game manager, the saved progress and the HUD. The debug-build flag and GameProgress are
// static, so a test sets them before it builds the scene that depends on them. A run panel is
// given two frames after its component is added before its visibility is checked.
class CheatsTest : public RunnerTest {};

TEST_F(CheatsTest, TheRunPanelPausesSkipsPhasesAndMakesTheRiderInvincible) {
  engine::Application::SetIsDebugBuild(true);
  // With the tutorial not done the run starts in its Tutorial phase, which the refused SkipEasy
  // and the accepted SkipTutrial below depend on.
  GameProgress::SetRunnerTutoDone(false);
  RunnerScene s = Running();
  auto* panel = Child(*s.root, "Cheats");
  auto* toggle = Child(*panel, "Toggle")->AddComponent<engine::ui::Toggle>();
  toggle->SetIsOnWithoutNotify(false);
  auto* cheat = panel->AddComponent<runner::CheatRunner>();
  cheat->_enableCheat = toggle;
  cheat->_buttons = Child(*panel, "Buttons");
  cheat->_invincbleText = Child(*panel, "Invincible")->AddComponent<engine::ui::Text>();
  Step(2);
  ASSERT_TRUE(panel->activeSelf());
  EXPECT_FALSE(cheat->_buttons->activeSelf());
  EXPECT_EQ(cheat->_invincbleText->text(), runner::CheatRunner::INVINCIBLE);
  toggle->SetIsOn(true);
  EXPECT_TRUE(s.manager->_paused());
  EXPECT_TRUE(cheat->_buttons->activeSelf());
  toggle->SetIsOn(false);
  EXPECT_FALSE(s.manager->_paused());

  cheat->SkipEasy();  // only outside the tutorial
  EXPECT_EQ(s.manager->_state(), GameState::Tutorial);
  cheat->SkipTutrial();
  EXPECT_EQ(s.manager->_state(), GameState::Easy);
  EXPECT_TRUE(GameProgress::_IsRunnerTutorialDone());
  cheat->SkipTutrial();  // only in the tutorial
  EXPECT_EQ(s.manager->_state(), GameState::Easy);

  cheat->Invincible();
  EXPECT_EQ(cheat->_invincbleText->text(), runner::CheatRunner::VULNERABLE);
  // Four crashes are one more than the three lives, and 80 frames (about 2.7 s at 30 frames a
  // second) outlast the grace delay, so without invincibility the third would end the run.
  for (int i = 0; i < 4; ++i) {
    s.lives->Crash(false);
    Step(80);
  }
  EXPECT_FALSE(s.player->_gameEnded());
  engine::Application::SetIsDebugBuild(false);
}

TEST_F(CheatsTest, InAReleaseBuildThePanelStaysHidden) {
  engine::Application::SetIsDebugBuild(false);
  RunnerScene s = Running();
  auto* panel = Child(*s.root, "Cheats");
  panel->AddComponent<runner::CheatRunner>();
  Step(2);
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(CheatsTest, TheMapPanelGrantsTokensAndCountsThemUp) {
  GameProgress::SetCurrency(500);
  static const ca::zepho::ui::WindowPrefab hud = runner::ScrollMapHUDTemplate();
  UI::OpenFromPrefab(&hud);
  Step(3);
  auto* cheat = GameObject::Create("MapCheats")->AddComponent<runner::CheatScrollMap>();
  cheat->AddCurrency();
  EXPECT_EQ(GameProgress::GetCurrency(), 100499u);
  auto* shown = UI::GetWindow<runner::ScrollMapHUD>();
  // 500 + 99999 = 100499: the balance jumps at once, while the window keeps the old amount to
  // count from; its text is read after 40 frames of counting.
  EXPECT_EQ(shown->_countedFrom(), 500u);
  EXPECT_EQ(shown->_shownCurrency(), 100499u);
  Step(40);
  EXPECT_EQ(shown->_currency->text(), "x 100499");
}

}  // namespace
}  // namespace kuvo::testing
