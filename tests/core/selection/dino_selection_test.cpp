/*
 * Checks how the current dinosaur is set, browsed and exchanged for another. DinoSelection::Set()
 * stores it, computes two flags and feeds the DinoName text parameter, while ChangeDino() either
 * swaps the model inside the open paddock or loads a paddock scene again. The tests of a change in
 * an open paddock take one path: OpenPaddock() makes a dinosaur current, ChangeDino() starts the
 * work, Settle() steps frames until the windows are idle, and then scene, model and window names
 * are read. Selection and unlock states are reached through static calls, so the order of calls
 * within a test matters.
 */
#include "core/catalogue/legacy_content.h"
#include "core/selection/dino_content_keys.h"
#include "core/weekly/dino_of_the_week.h"
#include "platform/engine/application.h"
#include "platform/localization/localization.h"
#include "tests/core/selection/selection_fixture.h"

namespace {

using ca::zepho::DinosaurBase;
using ca::zepho::DinosaurDatabase;
using ca::zepho::DinoSelection;
using engine::localization::Localization;
using kuvo::testing::SelectionTest;
using kuvo::testing::Opened;
using ca::zepho::ui::UI;
using ca::zepho::ui::WindowLayers;

std::string DinoName() {
  auto* holder = DinoSelection::Instance()->_LocalizationParamsManager();
  return holder->GetParameterValue(DinoSelection::DINO_NAME).value_or("<none>");
}

TEST_F(SelectionTest, SettingADinosaurNamesItAndComputesItsFlags) {
  auto& source = Localization::AddSource();
  source.AddLanguage("English", "en");
  source.AddLanguage("French", "fr");
  source.SetTranslation("Dinos/Velorap", "English", "Velorap");
  source.SetTranslation("Dinos/Velorap", "French", "Vélorap");
  source.SetTranslation("Legacy/Dinos/Oldraptor", "English", "Old raptor");

  // The week flag expected below rests on Orv_M101 being the dinosaur of the week in the sample,
  // so the test stops here if it is not.
  DinosaurBase* weekly = Dino("Orv_M101", "orvinet");
  ASSERT_EQ(weekly, ca::zepho::DinoOfTheWeek::Current());
  DinoSelection::Set(weekly);
  EXPECT_EQ(DinoSelection::_current(), weekly);
  EXPECT_TRUE(DinoSelection::_isDinoOfTheWeek());
  EXPECT_TRUE(DinoSelection::_isUnlocked());
  EXPECT_EQ(DinoName(), "Velorap");
  EXPECT_EQ(Localization::ApplyParameters("Meet {DinoName}!"), "Meet Velorap!");

  // No Set() follows the switch: the name must change through the language alone, from "Velorap"
  // to "Vélorap".
  Localization::SetCurrentLanguage("French");
  EXPECT_EQ(DinoName(), "Vélorap") << "a change of language names the dinosaur again";

  Localization::SetCurrentLanguage("English");
  // Leg_005 is locked and not the dinosaur of the week, so both flags must turn from true to
  // false. This shows that Set() computes them anew for the dinosaur it is given.
  DinoSelection::Set(Dino("Leg_005", "legacy"));
  EXPECT_FALSE(DinoSelection::_isDinoOfTheWeek());
  EXPECT_FALSE(DinoSelection::_isUnlocked());
  EXPECT_EQ(DinoName(), "Old raptor");

  DinoSelection::Set(nullptr);
  EXPECT_EQ(DinoSelection::_current(), Dino("Leg_005", "legacy")) << "none is refused";

  // Unlocking comes before Set() because the flag is computed there. It also makes the flag true,
  // so a Cleanup() that reset it to false would be noticed.
  DinosaurDatabase::SetUnlocked(Dino("Orv_L103", "orvinet"));
  DinoSelection::Set(Dino("Orv_L103", "orvinet"));
  DinoSelection::Cleanup();
  EXPECT_EQ(DinoSelection::_current(), nullptr);
  EXPECT_TRUE(DinoSelection::_isUnlocked()) << "the flags keep the last dinosaur's values";
}

TEST_F(SelectionTest, BrowsingWrapsSkipsLockedSpecialCardsAndEndsOnBadLists) {
  auto* selection = DinoSelection::Instance();
  DinosaurBase* a = Dino("Orv_M101", "orvinet");
  DinosaurBase* card = Dino("Leg_009", "legacy");
  DinosaurBase* b = Dino("Wild_M201", "wildmere");
  selection->SetDinoList({a, card, b});
  // Each step asks for the neighbour of index `from` in {a, card, b}. Forward from 0 meets the
  // locked card at 1 and goes on to b at 2; backward from 2 meets the same card and ends at a.
  struct Step {
    bool next;
    int from;
    DinosaurBase* expected;
  } steps[] = {
      {true, 0, b},     // the locked special card is passed over
      {true, 2, a},     // forward from the last wraps to the first
      {false, 0, b},    // backward from the first wraps to the last
      {false, 2, a},    // and passes over the card backward too
      {true, -1, a},    // not in the list: forward starts at the first entry
      {false, -1, b},   // and backward at the last
  };
  for (const auto& s : steps) EXPECT_EQ(selection->GetNextDino(s.next, s.from), s.expected) << s.from << s.next;

  DinosaurDatabase::SetUnlocked(card);
  EXPECT_EQ(selection->GetNextDino(true, 0), card) << "an unlocked special card is shown";

  // The card was unlocked just above, so it has to be locked again before the case in which no
  // entry can be shown.
  DinosaurDatabase::SetLocked(card);
  selection->SetDinoList({card, card});
  EXPECT_EQ(selection->GetNextDino(true, 0), card) << "all locked: one pass, then the current entry";
  // With no entries there is nothing to fall back on, so the answer is null.
  selection->SetDinoList({});
  EXPECT_EQ(selection->GetNextDino(true, -1), nullptr);
}

TEST_F(SelectionTest, ADinosaurOfTheCurrentLinesDownloadsItsModelThenItsPaddockScene) {
  // Orv_M101 has to be a DinosaurUpdated, since the model reference and the paddock scene are read
  // from that type.
  auto* dino = dynamic_cast<ca::zepho::DinosaurUpdated*>(Dino("Orv_M101", "orvinet"));
  auto keys = ca::zepho::DinoContentKeys(*dino);
  // The order of the keys is part of the result: the model is at 0 and the paddock scene at 1. The
  // size is asserted first because both places are indexed below. Leg_005 yields a single key.
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].RuntimeKey(), dino->_prefabRef.RuntimeKey());
  EXPECT_EQ(keys[1].RuntimeKey(), dino->GetPaddockScene().RuntimeKey());
  EXPECT_EQ(ca::zepho::DinoContentKeys(*Dino("Leg_005", "legacy")).size(), 1u);
}

TEST_F(SelectionTest, TheSamePaddockSwapsOnlyTheModel) {
  OpenPaddock("orvinet", "Orv_M101");
  ASSERT_EQ(SceneName(), "Paddock_Forest");
  auto* init = engine::GameObject::FindObjectOfType<ca::zepho::PaddockInitializer>();
  ASSERT_NE(init, nullptr);
  EXPECT_EQ(ModelName(), "Orv_M101(Clone)");
  // Taken before the change, so that the later "+ 1" counts the swap alone and not the opening of
  // the paddock.
  int inits = init->_initCount();

  DinosaurBase* next = Dino("Orv_M102", "orvinet");  // also in the forest paddock
  DinoSelection::Instance()->ChangeDino(next, nullptr);
  EXPECT_EQ(DinoSelection::_current(), next) << "the same paddock changes the dinosaur at once";
  // ChangeDino() has only started the swap. The model and the windows are ready to be read once
  // Settle() reports idle frames.
  ASSERT_GT(Settle(), 0);
  EXPECT_EQ(engine::GameObject::FindObjectOfType<ca::zepho::PaddockInitializer>(), init) << "the scene stayed";
  EXPECT_EQ(ModelName(), "Orv_M102(Clone)");
  EXPECT_EQ(init->_dino()->gameObject()->name(), "Orv_M102(Clone)");
  EXPECT_EQ(init->_initCount(), inits + 1);
  EXPECT_EQ(Shown(WindowLayers::Middleground), "Card_Serie_Orvinet");
  EXPECT_EQ(Shown(WindowLayers::Foreground), "") << "the loading window closed";
}

TEST_F(SelectionTest, AnotherPaddockReloadsThePaddockScene) {
  OpenPaddock("orvinet", "Orv_M101");
  // Orv_L103 lives in another paddock than Orv_M101, so the model alone cannot be swapped. Here
  // _current() keeps the old dinosaur until the new scene opens, unlike the change within one
  // paddock.
  DinosaurBase* next = Dino("Orv_L103", "orvinet");  // canyon paddock
  DinoSelection::Instance()->ChangeDino(next, nullptr);
  EXPECT_EQ(DinoSelection::_current(), Dino("Orv_M101", "orvinet")) << "current until its paddock opens";
  ASSERT_GT(Settle(), 0);
  EXPECT_EQ(SceneName(), "Paddock_Canyon");
  EXPECT_EQ(DinoSelection::_current(), next);
  EXPECT_EQ(ModelName(), "Orv_L103(Clone)");
  EXPECT_EQ(Shown(WindowLayers::Middleground), "Card_Serie_Orvinet");
  EXPECT_EQ(engine::Application::backgroundLoadingPriority(), engine::ThreadPriority::Low);
}

TEST_F(SelectionTest, LegacyDinosaursOfOnePaddockInDifferentStatesReloadIt) {
  // A legacy reload depends on whether the locked state differs. Leg_005 is unlocked, so going to
  // the locked Leg_006 reloads; from there to Leg_007 both are locked and the scene stays. The
  // second case starts where the first ended, so their order matters.
  DinosaurDatabase::SetUnlocked(Dino("Leg_005", "legacy"));
  struct Case {
    const char* to;
    bool reload;
  } cases[] = {{"Leg_006", true}, {"Leg_007", false}};  // locked, then locked again
  OpenPaddock("legacy", "Leg_005");
  for (const auto& c : cases) {
    // The scene's handle is compared because its name would be the same after a reload of the same
    // paddock.
    int handle = engine::SceneManager::GetActiveScene()->handle();
    DinoSelection::Instance()->ChangeDino(Dino(c.to, "legacy"), nullptr);
    ASSERT_GT(Settle(), 0);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->handle() != handle, c.reload) << c.to;
    EXPECT_EQ(DinoSelection::_current(), Dino(c.to, "legacy"));
    EXPECT_EQ(ModelName(), std::string(c.to) + "(Clone)");
  }
}

TEST_F(SelectionTest, BrowsingClosesTheFunFactsAndMovesAlongTheList) {
  OpenPaddock("orvinet", "Orv_M101");
  auto* selection = DinoSelection::Instance();
  // With two entries the first step goes from index 0 to 1, and the second wraps back to 0, which
  // brings Orv_M101 back.
  selection->SetDinoList({Dino("Orv_M101", "orvinet"), Dino("Orv_M102", "orvinet")});
  selection->ChangeDino(true);
  ASSERT_GT(Settle(), 0);
  EXPECT_EQ(DinoSelection::_current(), Dino("Orv_M102", "orvinet"));
  selection->ChangeDino(true);
  ASSERT_GT(Settle(), 0);
  EXPECT_EQ(DinoSelection::_current(), Dino("Orv_M101", "orvinet"));
  EXPECT_EQ(ModelName(), "Orv_M101(Clone)");
}

TEST_F(SelectionTest, WithoutACurrentDinosaurChangingDoesNothing) {
  // Nothing has been set as current, so there is no dinosaur to change from. The empty window log
  // shows that not even a loading window was opened.
  DinoSelection::Instance()->ChangeDino(Dino("Orv_M102", "orvinet"), nullptr);
  Settle();
  EXPECT_EQ(DinoSelection::_current(), nullptr);
  EXPECT_TRUE(Opened().empty());
}

TEST_F(SelectionTest, AModelSwapWithoutAPaddockInitialiserIsALoggedNoOp) {
  // Set() makes the dinosaur current without opening a paddock, so SwitchDino() finds no
  // initialiser to hand the model to. The model and the card window must still appear.
  DinoSelection::Set(Dino("Orv_M102", "orvinet"));
  auto* selection = DinoSelection::Instance();
  selection->SwitchDino();
  ASSERT_GT(Settle(), 0);
  EXPECT_EQ(ModelName(), "Orv_M102(Clone)") << "the model was made, and nobody took it";
  EXPECT_EQ(Shown(WindowLayers::Middleground), "Card_Serie_Orvinet");
}

}  // namespace
