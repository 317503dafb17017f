// The end of a run: a win grades the trophy by the energy left and keeps the best one in the
// unlock store; the run is then frozen; pauses follow the player's and the keeper's rules.
#include <gtest/gtest.h>

#include "core/catalogue/dinosaur_database.h"
#include "core/selection/dino_selection.h"
#include "games/orvinet/energy_controller.h"
#include "games/orvinet/trail_end.h"
#include "tests/support/catalogue_fixture.h"

namespace ca::zepho::orvinet {
namespace {

using Trophy = UnlockedOrvinetDino::Trophy;

class EndTest : public kuvo::testing::CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    ASSERT_TRUE(LoadSample(kuvo::testing::Date("20/01/2024 12:00:00")));
    engine::PlayerPrefs::SetString(DinosaurDatabase::ALL_UNLOCK, DinosaurDatabase::ALL_UNLOCK);
    _dino = Dino<DinosaurOrvinet>("Orv_M101", "orvinet");
    ASSERT_NE(_dino, nullptr);
    DinoSelection::Set(_dino);
    auto* scene = engine::GameObject::Create("Game");
    _manager = scene->AddComponent<GameManager>();
    _energy = scene->AddComponent<EnergyController>();
  }
  // A run won with `ratio` of the energy left.
  Trophy Win(float ratio) {
    _energy->Init();
    _energy->AdjustEnergy(-(1 - ratio) * _energy->_maxEnergy());
    _manager->_playing = true;
    _manager->End(true);
    return _manager->_NewTrophy();
  }
  DinosaurOrvinet* _dino = nullptr;
  GameManager* _manager = nullptr;
  EnergyController* _energy = nullptr;
};

TEST_F(EndTest, TheTrophyFollowsTheEnergyLeftAndOnlyABetterOneIsStored) {
  struct Case {
    float ratio;
    Trophy earned;
    Trophy stored;
  } cases[] = {
      {0.2f, Trophy::Bronze, Trophy::Bronze},  // a first win creates the record
      {0.5f, Trophy::Silver, Trophy::Silver},
      {0.9f, Trophy::Gold, Trophy::Gold},
      {0.5f, Trophy::Silver, Trophy::Gold},  // a worse win keeps the stored gold
  };
  EXPECT_EQ(DinosaurDatabase::GetOrvinetTrophy(_dino), Trophy::None);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ratio);
    EXPECT_EQ(Win(c.ratio), c.earned);
    EXPECT_EQ(DinosaurDatabase::GetOrvinetTrophy(_dino), c.stored);
    EXPECT_FALSE(_manager->_playing);
  }
  EXPECT_EQ(GameManager::GradeTrophy(0.666f), Trophy::Silver);
  EXPECT_EQ(GameManager::GradeTrophy(0.333f), Trophy::Bronze);
  // The stored trophy survives a restart of the app.
  Restart();
  ASSERT_TRUE(LoadCatalogue());
  EXPECT_EQ(DinosaurDatabase::GetOrvinetTrophy(Dino<DinosaurOrvinet>("Orv_M101", "orvinet")), Trophy::Gold);
}

TEST_F(EndTest, ALossStoresNothingAndFreezesTheRun) {
  _manager->_playing = true;
  _energy->Init();
  _energy->AdjustEnergy(-100);
  EXPECT_TRUE(_manager->_ended());
  EXPECT_FALSE(_manager->_won());
  EXPECT_TRUE(_manager->_paused);
  EXPECT_FALSE(_manager->_playing);
  EXPECT_EQ(DinosaurDatabase::GetOrvinetTrophy(_dino), Trophy::None);
  // No pause changes once the run is over.
  _manager->SetPause(false, false, true);
  EXPECT_TRUE(_manager->_paused);
}

}  // namespace
}  // namespace ca::zepho::orvinet
