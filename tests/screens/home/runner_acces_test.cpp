// The globe's runner access: its pulse until tapped and again when the catalogue's number of
// dinosaurs changes, and the scene a tap leads to.
#include "screens/home/runner_acces.h"

#include <gtest/gtest.h>

#include "core/catalogue/dinosaur.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/progress/game_progress.h"
#include "platform/engine/prefs.h"
#include "tests/support/engine_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::DinosaurDatabase;
using ca::zepho::RunnerAcces;

// Works on the static catalogue and the stored preferences, the two things the pulse depends on.
class RunnerAccesTest : public EngineTest {
 protected:
  // The catalogue is static and outlives a test, so it is emptied here before the base fixture is
  // torn down.
  void TearDown() override {
    DinosaurDatabase::_allDinos.clear();
    EngineTest::TearDown();
  }
  // Replaces the whole catalogue. The keys differ, so its size equals count: Catalogue(40) gives
  // D0 to D39.
  static void Catalogue(int count) {
    DinosaurDatabase::_allDinos.clear();
    for (int i = 0; i < count; ++i) {
      auto* d = engine::ScriptableObject::CreateInstance<ca::zepho::DinosaurVantelo>();
      DinosaurDatabase::_allDinos.try_emplace("D" + std::to_string(i), d);
    }
  }
  // Makes a new access object on each call, so anything remembered from one call to the next comes
  // from outside the object, as the preferences do.
  static bool Pulses() {
    auto* access = engine::GameObject::Create("RunnerAcces")->AddComponent<RunnerAcces>();
    access->Show(0.f);
    return access->_pulsing();
  }
};

TEST_F(RunnerAccesTest, ItPulsesUntilTappedAndAgainWhenTheCatalogueChanges) {
  Catalogue(40);
  EXPECT_TRUE(Pulses());
  EXPECT_EQ(engine::PlayerPrefs::GetInt(RunnerAcces::DINO_COUNT), 40);
  EXPECT_TRUE(Pulses());  // not tapped yet
  engine::PlayerPrefs::SetInt(RunnerAcces::CLICKED_SHORTCUT_ONCE, 1);  // what a tap stores
  EXPECT_FALSE(Pulses());
  // The stored count is 40 and the catalogue now holds 41, so showing the access clears the tap
  // flag, stores 41 and pulses again.
  Catalogue(41);
  EXPECT_TRUE(Pulses());
  EXPECT_EQ(engine::PlayerPrefs::GetInt(RunnerAcces::CLICKED_SHORTCUT_ONCE), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(RunnerAcces::DINO_COUNT), 41);
}

TEST_F(RunnerAccesTest, ATapLeadsToTheTutorialRunUntilItIsDoneThenToTheScrollMap) {
  auto* access = engine::GameObject::Create("RunnerAcces")->AddComponent<RunnerAcces>();
  ca::zepho::GameProgress::SetRunnerTutoDone(false);
  EXPECT_EQ(access->SceneToOpen().RuntimeKey(), ca::zepho::runner::addresses::GAME_SCENE.guid);
  // The same object is asked again after the progress changes, so the scene has to be chosen at
  // the time of the call.
  ca::zepho::GameProgress::SetRunnerTutoDone(true);
  EXPECT_EQ(access->SceneToOpen().RuntimeKey(), ca::zepho::runner::addresses::SCROLL_MAP_SCENE.guid);
}

}  // namespace
}  // namespace kuvo::testing
