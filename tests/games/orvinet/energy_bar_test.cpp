// The HUD's energy gauge as the game adds it: its own material copy, the fill following the
// energy at up to one bar per second, rank changes with hysteresis one step at a time, and
// flashes on eggs and hits that make later flashes wait.
#include <gtest/gtest.h>

#include <cmath>

#include "games/orvinet/energy_bar.h"
#include "games/orvinet/energy_controller.h"
#include "games/orvinet/trail_end.h"
#include "tests/platform/ui/ui_test_support.h"
#include "tests/support/engine_fixture.h"

namespace ca::zepho::orvinet {
namespace {

using engine::Color;
using engine::GameObject;

class EnergyBarTest : public kuvo::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* game = GameObject::Create("Game");
    _manager = game->AddComponent<GameManager>();
    _energy = game->AddComponent<EnergyController>();
    auto* canvas = kuvo::testing::MakeCanvas("HUDCanvas", 0);
    _hud = kuvo::testing::MakeStretched("HUD", canvas->transform())->gameObject();
    _bar = AddEnergyBar(*_hud);
    Step(1);
  }
  float Fill() const { return _bar->_FuelMaterial()->GetFloat(EnergyBarHelper::FillValueProperty); }
  Color Colour1() const { return _bar->_FuelMaterial()->GetColor(EnergyBarHelper::Color1); }
  const EnergyBarHelper::EnergyRank& Rank(int i) const { return _bar->_fuelRanks[static_cast<std::size_t>(i)]; }
  static float Distance(Color a, Color b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) + std::fabs(a.a - b.a);
  }
  // Values arriving one per frame until the running colour change is over.
  void Settle(float ratio) {
    for (int i = 0; i < 12; ++i) {
      _bar->UpdateEnergy(ratio);
      Step(1);
    }
  }

  GameManager* _manager = nullptr;
  EnergyController* _energy = nullptr;
  GameObject* _hud = nullptr;
  EnergyBarHelper* _bar = nullptr;
};

TEST_F(EnergyBarTest, TheBarDrawsWithItsOwnMaterialInTheTopRanksColoursFull) {
  ASSERT_NE(_bar->_FuelMaterial(), nullptr);
  EXPECT_EQ(_bar->_renderer->material(), _bar->_FuelMaterial());
  EXPECT_FLOAT_EQ(Fill(), 1.f);
  EXPECT_EQ(Colour1(), Rank(0)._color1);
  EXPECT_EQ(_bar->_CurrentFuelRankIndex(), 0);
  // A second gauge has a material of its own.
  auto* other = AddEnergyBar(*_hud);
  Step(1);
  EXPECT_NE(other->_FuelMaterial(), _bar->_FuelMaterial());
}

TEST_F(EnergyBarTest, TheFillFollowsTheEnergyAtUpToOneBarPerSecond) {
  _energy->Init();
  _manager->_paused = true;  // no drain: only the values sent count
  _energy->AdjustEnergy(-20);  // ratio 0.5 arrives once
  EXPECT_FLOAT_EQ(_bar->_Fill(), 0.5f);
  EXPECT_NEAR(Fill(), 1.f - static_cast<float>(kuvo::testing::kFrame), 1e-5f);
  for (int i = 0; i < 30; ++i) {
    Step(1);
    _energy->AdjustEnergy(0);
  }
  EXPECT_FLOAT_EQ(Fill(), 0.5f);
}

TEST_F(EnergyBarTest, RanksChangeAtTheirBoundsOneStepAtATimeAndGoBackUpOnlyAboveThem) {
  Settle(0.7f);
  EXPECT_EQ(_bar->_CurrentFuelRankIndex(), 0);
  Settle(0.66f);
  EXPECT_EQ(_bar->_CurrentFuelRankIndex(), 1);
  EXPECT_EQ(Colour1(), Rank(1)._color1);
  EXPECT_EQ(Rank(0)._rankImage->color().a, 0.5f);
  EXPECT_EQ(Rank(1)._rankImage->color().a, 1.f);
  EXPECT_EQ(_bar->_rankFrameRectTransform->parent(), Rank(1)._rankFramePosition.get());
  Settle(0.66f);
  EXPECT_EQ(_bar->_CurrentFuelRankIndex(), 1);
  // A fall straight to 0.1 steps one rank per value received after each change is over.
  _bar->UpdateEnergy(0.1f);
  EXPECT_EQ(_bar->_CurrentFuelRankIndex(), 2);
  Settle(0.1f);
  EXPECT_EQ(_bar->_CurrentFuelRankIndex(), 2);
  Settle(0.34f);
  EXPECT_EQ(_bar->_CurrentFuelRankIndex(), 1);
  Settle(0.67f);
  EXPECT_EQ(_bar->_CurrentFuelRankIndex(), 0);
  EXPECT_EQ(Colour1(), Rank(0)._color1);
}

TEST_F(EnergyBarTest, AHitFlashesThereAndBackAndASecondHitDuringTheFlashOnlyCostsEnergy) {
  _energy->Init();
  _manager->_paused = true;
  _energy->OnHitTaken();
  EXPECT_TRUE(_bar->_IsBusy());
  Step(3, 0.05);  // half of the 0.3 s flash: at the hit colour
  EXPECT_LT(Distance(Colour1(), _bar->_hitColor), 0.02f);
  _energy->OnHitTaken();
  EXPECT_FLOAT_EQ(_energy->_energy(), 36.f);
  Step(5);
  EXPECT_FALSE(_bar->_IsBusy());
  EXPECT_EQ(Colour1(), Rank(0)._color1);
  // An egg after the flash flashes in its own colour.
  _energy->CollectibleCollected();
  Step(3, 0.05);
  EXPECT_LT(Distance(Colour1(), _bar->_collectColor), 0.02f);
}

}  // namespace
}  // namespace ca::zepho::orvinet
