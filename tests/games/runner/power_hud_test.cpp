// The powers and the HUD: power timing and restarts, the magnet's reach, the rampage's
// charge, its roar sequence and its end, and what the HUD and the end window show.
#include <gtest/gtest.h>

#include "games/runner/hud.h"
#include "tests/games/runner/runner_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::GameProgress;
using runner::GameState;

class PowerHudTest : public RunnerTest {
 protected:
  RunnerScene Playing(bool tutorialDone = true, const SceneOptions& options = {}) {
    GameProgress::SetRunnerTutoDone(tutorialDone);
    RunnerScene s = Running(options);
    s.player->_maxSpeed = 0;
    return s;
  }
  static runner::HUD* Hud() { return UI::GetWindow<runner::HUD>(); }
  // Steps until the rampage view has played and the game runs again.
  static void AfterTheRoar(RunnerScene& s) {
    EXPECT_GT(StepUntil([&] { return !s.dinoView->gameObject()->activeSelf() && !s.manager->_paused(); }, 300), 0);
  }
};

TEST_F(PowerHudTest, APowerLastsItsDurationOfUnpausedPlayAndRestartsWhenTakenAgain) {
  RunnerScene s = Playing();
  s.magnet->_duration = 1.f;
  s.powers->ToggleMagnet();
  EXPECT_TRUE(s.magnet->_active);
  Step(20);
  s.powers->ToggleMagnet();  // again: the full duration once more
  Step(25);
  EXPECT_TRUE(s.magnet->_active);
  s.manager->Pause(true);
  Step(60);
  EXPECT_TRUE(s.magnet->_active);
  s.manager->Pause(false);
  EXPECT_GT(StepUntil([&] { return !s.magnet->_active; }, 20), 0);
}

TEST_F(PowerHudTest, TheMagnetPullsAtMostFiveTokensNearAPointAheadOfIt) {
  RunnerScene s = Playing();
  s.player->SetSpeed(0);
  Step(2);
  Vector3 centre = s.magnet->transform()->position() + Vector3{0, 0, 5};
  std::vector<runner::Currency*> near, far;
  for (int i = 0; i < 7; ++i)
    near.push_back(dynamic_cast<runner::Currency*>(
        s.collectibles->SpawnCurrency(centre + Vector3{0.3f * static_cast<float>(i % 3), 1, 0}, nullptr, 0)));
  far.push_back(dynamic_cast<runner::Currency*>(s.collectibles->SpawnCurrency(centre + Vector3{0, 1, 6}, nullptr, 0)));
  s.powers->ToggleMagnet();
  Step();
  EXPECT_EQ(s.magnet->_lastHits(), 5);
  int pulled = 0;
  for (auto* t : near) pulled += t->_isAttracted() ? 1 : 0;
  EXPECT_GE(pulled, 5);
  EXPECT_FALSE(far[0]->_isAttracted());
}

TEST_F(PowerHudTest, TheRampageChargesFasterInTheTutorialOnceAndItsPickUpMakesItReady) {
  struct Case {
    bool tutorialDone;
    float firstCharge;
  };
  for (const Case& c : {Case{false, 10.f}, Case{true, 30.f}}) {
    SCOPED_TRACE(c.tutorialDone);
    RunnerScene s = Playing(c.tutorialDone);
    EXPECT_FLOAT_EQ(s.dino->_maxTime(), c.firstCharge);
    EXPECT_FALSE(s.dino->PowerReady());
    s.manager->Pause(true);
    Step(30);
    EXPECT_FLOAT_EQ(s.dino->_dinoCooldownTime(), 0.f);  // no charge while paused
    s.manager->Pause(false);
    Step(30);
    EXPECT_NEAR(Hud()->_dinoCooldownImg->fillAmount(), 1.f / c.firstCharge, 0.05f);
    s.dino->Complete();  // the pick-up
    EXPECT_TRUE(s.dino->PowerReady());
    EXPECT_FLOAT_EQ(s.dino->_maxTime(), 30.f);
    EXPECT_TRUE(Hud()->_cooldownBtn->interactable());
    EXPECT_FLOAT_EQ(Hud()->_dinoCooldownImg->fillAmount(), 1.f);
    engine::Object::DestroyImmediate(s.root.get());
    UI::CloseInstant(WindowLayers::HUD);
    Step(2);
  }
}

TEST_F(PowerHudTest, TheRampageRoarsSwapsToTheDinosaurRunsItsTimeAndHandsBack) {
  RunnerScene s = Playing();
  s.dino->_duration = 2.f;
  std::vector<std::string> events;
  s.dino->_onDinoPowerUpClicked.Add([&](bool a) { events.push_back(a ? "clicked" : "unclicked"); });
  s.dino->_onDinoPowerUpActivated.Add([&](bool a) { events.push_back(a ? "dino" : "bike"); });
  s.dino->_onDinoPowerUpOver.Add([&] { events.push_back("over"); });
  s.dino->Complete();
  s.powers->ToggleMagnet();
  Hud()->_cooldownBtn->Press();
  // The click is answered at once; the swap waits for the roar, the game paused meanwhile.
  EXPECT_EQ(events, std::vector<std::string>{"clicked"});
  EXPECT_TRUE(s.manager->_paused());
  EXPECT_TRUE(s.dinoView->gameObject()->activeSelf());
  EXPECT_TRUE(Hud()->_rageBar->activeSelf());
  AfterTheRoar(s);
  EXPECT_EQ(events, (std::vector<std::string>{"clicked", "dino"}));
  EXPECT_FALSE(s.dino->_player->activeSelf());
  EXPECT_TRUE(s.dino->_dino->activeSelf());
  EXPECT_TRUE(s.dino->_active);
  EXPECT_FALSE(s.magnet->_active);  // the rampage stopped the magnet
  EXPECT_FALSE(Hud()->_cooldownBtn->interactable());
  float bar = Hud()->_dinoRampageBar->fillAmount();
  Step(15);
  EXPECT_LT(Hud()->_dinoRampageBar->fillAmount(), bar);
  // After its duration: the charge starts again at once, the bike comes back after the outro.
  EXPECT_GT(StepUntil([&] { return !s.dino->_active; }, 120), 0);
  EXPECT_FALSE(s.dino->PowerReady());
  EXPECT_FLOAT_EQ(s.dino->_dinoCooldownTime(), 0.f);
  AfterTheRoar(s);
  EXPECT_EQ(events, (std::vector<std::string>{"clicked", "dino", "unclicked", "over", "bike"}));
  EXPECT_TRUE(s.dino->_player->activeSelf());
  EXPECT_FALSE(s.dino->_dino->activeSelf());
  EXPECT_FALSE(Hud()->_rageBar->activeSelf());
}

TEST_F(PowerHudTest, TheHudShowsDistanceTokensSlidersAndLostLives) {
  RunnerScene s = Playing();
  s.player->SetSpeed(30);
  Step(30);
  int metres = static_cast<int>(s.player->_realZ());
  EXPECT_EQ(Hud()->_distance->text(), std::to_string(metres) + " m");
  s.currency->Collect();
  EXPECT_EQ(Hud()->_currencyTxt->text(), "1");
  // A power taken again re-opens its slider instead of a second one.
  s.powers->ToggleMagnet();
  s.powers->ToggleMagnet();
  int open = 0;
  for (auto& slider : Hud()->_powerUpSliders) open += slider->_active ? 1 : 0;
  EXPECT_EQ(open, 1);
  s.powers->ToggleDoubleCurrency();
  open = 0;
  for (auto& slider : Hud()->_powerUpSliders) open += slider->_active ? 1 : 0;
  EXPECT_EQ(open, 2);
  // The first life lost with three lives hides the third icon.
  s.lives->Crash(false);
  Step(10);
  EXPECT_FALSE(Hud()->_life[2]->gameObject()->activeSelf());
  EXPECT_TRUE(Hud()->_life[1]->gameObject()->activeSelf());
  // A rage bar value while it is hidden changes nothing; 0 hides it.
  Hud()->SetDinoPowerRageBar(0.5f);
  EXPECT_FLOAT_EQ(Hud()->_dinoRampageBar->fillAmount(), 0.f);
  Hud()->_rageBar->SetActive(true);
  Hud()->SetDinoPowerRageBar(0.f);
  EXPECT_FALSE(Hud()->_rageBar->activeSelf());
}

TEST_F(PowerHudTest, NoLifeIconIsHiddenInTheTutorial) {
  RunnerScene s = Playing(false);
  s.lives->Crash(false);
  Step(10);
  for (auto& icon : Hud()->_life) EXPECT_TRUE(icon->gameObject()->activeSelf());
}

TEST_F(PowerHudTest, TheEndWindowShowsTheRunAndItsReplayWaitsForTheTutorial) {
  for (bool done : {false, true}) {
    SCOPED_TRACE(done);
    RunnerScene s = Playing(done);
    s.player->SetSpeed(25);
    Step(20);
    s.currency->Collect();
    s.manager->Pause(true);
    s.manager->OpenEndPopup();
    Step(3);
    auto* end = UI::GetWindow<runner::End>();
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->_meter->text(), std::to_string(static_cast<int>(s.player->_realZ())));
    EXPECT_EQ(end->_currency->text(), "1");
    end->_replay->Press();
    EXPECT_EQ(s.manager->_clicked(), done);
    if (!done) {
      // Before the tutorial is done the back key leads to the scroll map.
      end->BackButton();
      EXPECT_TRUE(s.manager->_clicked());
    }
    engine::Object::DestroyImmediate(s.root.get());
    UI::CloseInstant(WindowLayers::HUD);
    UI::CloseInstant(WindowLayers::Popup);
    UI::CloseInstant(WindowLayers::Foreground);
    Step(2);
  }
}

}  // namespace
}  // namespace kuvo::testing
