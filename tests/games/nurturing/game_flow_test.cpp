// The way into the care game and out of it: the picker order, the start-up sequence, the
// badge step a win stores (and what a loss or a quit does not), the end and pause popups,
// and a run whose content is broken.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/weekly/dino_of_the_week.h"
#include "core/weekly/mission_of_the_week.h"
#include "platform/device/screen.h"
#include "platform/localization/localized_text.h"
#include "platform/ui/text.h"
#include "tests/games/nurturing/nurturing_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::DinosaurDatabase;
using ca::zepho::DinoSelection;

// Takes care games from loading to their end and checks the badge stored, the windows shown and
// the events recorded on the way. The first test checks the badge step alone; the others share a
// fixture in which Play or Load brings up a run, and End, the countdown or a button finishes it.
// Windows change over frames, so the tests step until things settle before they look up a result.
// RecordEvents has to come before the run for its start event to be seen.
TEST(NurturingBadgeTest, AWinRaisesTheBadgeOneStepAndUnknownValuesReadAsNone) {
  // Hard is the top and stays Hard; 7 and -1 are no badges, count as None and so step to Easy.
  const std::pair<int, Badge> cases[] = {
      {0, Badge::Easy}, {1, Badge::Medium}, {2, Badge::Hard}, {3, Badge::Hard}, {7, Badge::Easy}, {-1, Badge::Easy}};
  for (auto [stored, next] : cases)
    EXPECT_EQ(nurturing::GameManager::NextBadge(static_cast<Badge>(stored)), next) << stored;
}

class NurturingFlowTest : public NurturingTest {
 protected:
  // The terms of the texts the popup shows.
  static std::vector<std::string> ShownTerms(const ca::zepho::EndPopup& popup) {
    std::vector<std::string> out;
    // A term counts only if its text is active all the way up, so texts inside a hidden win or
    // lose panel are left out. Comparing terms rather than translations keeps the checks
    // independent of the language.
    for (auto* text : popup.gameObject()->GetComponentsInChildren<engine::localization::LocalizedText>())
      if (text->gameObject()->activeInHierarchy()) out.push_back(text->term());
    return out;
  }
  static bool Shows(const std::vector<std::string>& terms, const std::string& term) {
    return std::find(terms.begin(), terms.end(), term) != terms.end();
  }
};

TEST_F(NurturingFlowTest, TheStartUpStandsTheModelInTheRoomAndWaitsForTheStartButton) {
  RecordEvents();
  ca::zepho::Analytics::_gameStr = "new";
  // Load rather than Play, because the checks below need the run still waiting at the start
  // window.
  ASSERT_TRUE(Load(Dino("Orv_M101")));
  nurturing::GameManager* game = Game();
  ASSERT_NE(game, nullptr);
  EXPECT_TRUE(game->_paused) << "the start window waits";
  ASSERT_NE(game->_dinoPrefab.get(), nullptr);
  EXPECT_EQ(game->_dinoPrefab->transform()->parent(), game->transform());
  EXPECT_EQ(game->_dinoPrefab->transform()->position(), engine::Vector3::zero());
  EXPECT_EQ(NameOf(UI::GetWindow(WindowLayers::HUD)), "NurturingHUD");
  EXPECT_EQ(engine::device::Screen::sleepTimeout(), engine::device::SleepTimeout::NeverSleep);
  // The markers stay hidden until the start.
  ASSERT_EQ(Missions()->_openMissions().size(), 3u);
  // The true argument includes inactive objects; without it a hidden indicator would not be found
  // and the lookup would give null.
  for (auto* mission : Missions()->_openMissions())
    EXPECT_FALSE(mission->GetComponentInChildren<nurturing::MissionIndicator>(true)->gameObject()->activeSelf());

  UI::GetWindow<ca::zepho::NurturingStart>()->SetReady();
  ASSERT_GT(StepUntil([] { return Game() && !Game()->_paused; }), 0);
  ASSERT_TRUE(StepSettled());
  EXPECT_EQ(UI::GetWindow<ca::zepho::NurturingStart>(), nullptr);
  for (auto* mission : Missions()->_openMissions())
    EXPECT_TRUE(mission->GetComponentInChildren<nurturing::MissionIndicator>(true)->gameObject()->activeSelf());
  EXPECT_EQ(events, std::vector<std::string>{"game_start new "});
}

TEST_F(NurturingFlowTest, AWinStoresTheNextBadgeOnceAndTheEndPopupOffersTheNextLevel) {
  struct Case {
    Badge stored;
    Badge stored_after;
    std::string replayTerm;
    std::string level;
  };
  // A win from None stores Easy, badge 1, so the button offers level 2. Medium and Hard both end
  // at Hard, where no higher level exists and the button offers a replay.
  const Case cases[] = {{Badge::None, Badge::Easy, "Nurturing/Level", "2"},
                        {Badge::Medium, Badge::Hard, "Nurturing/Replay", ""},
                        {Badge::Hard, Badge::Hard, "Nurturing/Replay", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.stored));
    ASSERT_TRUE(Play(Dino("Orv_M101"), c.stored));
    Game()->End(true);
    ASSERT_TRUE(StepSettled());
    auto* popup = UI::GetWindow<ca::zepho::EndPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(DinosaurDatabase::GetNurturingBadge(Dino("Orv_M101")), c.stored_after);
    EXPECT_EQ(Game()->_NewBadge(), c.stored_after);
    EXPECT_TRUE(Game()->_paused);
    EXPECT_TRUE(popup->_win->activeSelf());
    EXPECT_FALSE(popup->_lose->activeSelf());
    EXPECT_EQ(popup->_replayButtonText->term(), c.replayTerm);
    if (!c.level.empty()) {
      EXPECT_EQ(popup->_replayButtonParams->GetParameterValue("Level").value_or(""), c.level);
    }
    EXPECT_EQ(popup->_windowSubtitle->activeSelf(), c.stored_after != Badge::Hard);
    auto shown = ShownTerms(*popup);
    EXPECT_TRUE(Shows(shown, "Nurturing/Won"));
    EXPECT_FALSE(Shows(shown, "Nurturing/Lost"));
    EXPECT_TRUE(Shows(shown, c.stored_after == Badge::Hard ? "Nurturing/Congratulations" : "Nurturing/Title"));
    EXPECT_EQ(Shows(shown, "Nurturing/Subtitle"), c.stored_after != Badge::Hard);
  }
}

TEST_F(NurturingFlowTest, ALossStoresNothingAndTheEndReportsGameOverWithNoBadge) {
  RecordEvents();
  ca::zepho::Analytics::_gameStr = "new";
  ASSERT_TRUE(Play(Dino("Orv_M102"), Badge::Easy));
  // Stored explicitly so that the check after the loss means something: a loss treated as a win
  // would leave Medium here.
  ca::zepho::DinosaurDatabase::SetNurturingBadge(Dino("Orv_M102"), Badge::Easy);
  Timer()->BadAnswer();
  // With the call above, 31 bad answers and no frame stepped between them: enough to use up the
  // countdown without playing it out.
  for (int i = 0; i < 30; ++i) Timer()->BadAnswer();
  ASSERT_GT(StepUntil([] { return UI::GetWindow<ca::zepho::EndPopup>() != nullptr; }), 0);
  ASSERT_TRUE(StepSettled());
  auto* popup = UI::GetWindow<ca::zepho::EndPopup>();
  EXPECT_FALSE(popup->_win->activeSelf());
  EXPECT_TRUE(popup->_lose->activeSelf());
  // Only the loss's texts: none of the win's title, next-level line or praise.
  auto shown = ShownTerms(*popup);
  EXPECT_TRUE(Shows(shown, "Nurturing/Lost"));
  for (const char* winTerm : {"Nurturing/Won", "Nurturing/Title", "Nurturing/Subtitle", "Nurturing/Congratulations"})
    EXPECT_FALSE(Shows(shown, winTerm)) << winTerm;
  EXPECT_EQ(DinosaurDatabase::GetNurturingBadge(Dino("Orv_M102")), Badge::Easy);
  popup->QuitGame();
  // A second press on purpose. Each press records its own game_end, giving three events with the
  // start, and the event's badge is None although Easy is stored.
  popup->QuitGame();
  ASSERT_TRUE(StepSettled());
  EXPECT_EQ(events, (std::vector<std::string>{"game_start new ", "game_end game_over None", "game_end game_over None"}))
      << "the quit records its end at every press";
  EXPECT_EQ(DinoSelection::_current(), nullptr);
}

TEST_F(NurturingFlowTest, TheHudBackPausesTheCountdownAndThePauseBackResumesIt) {
  ASSERT_TRUE(Play(Dino("Orv_M101")));
  float before = Timer()->_timeLeft();
  UI::GetWindow<nurturing::HUD>()->BackButton();
  ASSERT_TRUE(StepSettled());
  auto* pause = UI::GetWindow<nurturing::Pause>();
  ASSERT_NE(pause, nullptr);
  EXPECT_TRUE(Game()->_paused);
  EXPECT_EQ(UI::GetWindow<nurturing::HUD>()->BackButton(), nullptr) << "no second pause over the popup";
  Step(60);
  EXPECT_EQ(Timer()->_timeLeft(), before);
  pause->BackButton();
  // Pressed again before a frame is stepped: the closing popup must take the second press without
  // pausing the game again.
  pause->BackButton();
  ASSERT_TRUE(StepSettled());
  EXPECT_EQ(UI::GetWindow<nurturing::Pause>(), nullptr);
  EXPECT_FALSE(Game()->_paused);
  Step(30);
  EXPECT_LT(Timer()->_timeLeft(), before);
}

TEST_F(NurturingFlowTest, AnotherDinosaurActsOnceAndOpensThePickerFirst) {
  RecordEvents();
  ASSERT_TRUE(Play(Dino("Orv_M101")));
  Game()->End(false);
  ASSERT_TRUE(StepSettled());
  auto* popup = UI::GetWindow<ca::zepho::EndPopup>();
  popup->BackButton();
  // Two presses with no frame stepped between them must count as one, so the events are one start
  // and one end. The quit button differs: it records each press.
  popup->CaptureAnother();
  ASSERT_GT(StepUntil([] { return UI::GetWindow<ca::zepho::SetupNurturing>() != nullptr && Settled(); }), 0);
  EXPECT_EQ(ca::zepho::Analytics::_gameStr, "change_dino");
  EXPECT_EQ(events.size(), 2u) << "one end event";
  EXPECT_EQ(DinoSelection::_current(), nullptr);
  EXPECT_TRUE(UI::GetWindow<ca::zepho::SetupNurturing>()->pickerFirst());
}

TEST_F(NurturingFlowTest, ARunWithoutAnOrvinetDinosaurGoesBackToTheSetUp) {
  // The care game needs an Orvinet dinosaur, so a wild one makes Load report failure; the set-up
  // window is then waited for.
  ASSERT_FALSE(Load(Wild("Wild_M201"), std::nullopt, false));
  ASSERT_GT(StepUntil([] { return UI::GetWindow<ca::zepho::SetupNurturing>() != nullptr; }), 0);
  EXPECT_TRUE(Game()->_paused);
  EXPECT_EQ(UI::GetWindow<nurturing::HUD>(), nullptr);
}

TEST_F(NurturingFlowTest, ThePickerPutsTheDinosaurOfTheWeekFirstThenTheMissionOfTheWeekByBadge) {
  std::vector<ca::zepho::DinosaurBase*> dinos;
  for (const char* name : {"Orv_L103", "Orv_M101", "Orv_M102", "Orv_S101", "Orv_S102"}) dinos.push_back(Dino(name));
  ca::zepho::DinosaurBase* weekly = ca::zepho::DinoOfTheWeek::Current();
  // The others get Hard and the dinosaur of the week None, so badge order alone would put it last;
  // only the weekly rule can bring it to the front.
  for (auto* d : dinos)
    DinosaurDatabase::SetNurturingBadge(static_cast<ca::zepho::DinosaurOrvinet*>(d), d == weekly ? Badge::None : Badge::Hard);
  // Gives the badge order something to sort. Should this one be the dinosaur of the week, it still
  // ranks below the others' Hard.
  DinosaurDatabase::SetNurturingBadge(Dino("Orv_L103"), Badge::Medium);
  ca::zepho::NurturingDinoSelection::Order(dinos);
  ASSERT_EQ(dinos.front(), weekly) << "even with the lowest badge";
  bool seenOther = false;
  for (size_t i = 1; i < dinos.size(); ++i) {
    bool mission = ca::zepho::MissionOfTheWeek::IsOrvinetDino(dinos[i]);
    // Once a dinosaur outside the mission of the week has been seen, a later one inside it fails:
    // inside, inside, outside passes, but inside, outside, inside does not.
    if (!mission) seenOther = true;
    EXPECT_FALSE(mission && seenOther) << "mission-of-the-week dinosaurs come before the others";
  }
  // Starts at 2 because index 0 is the dinosaur of the week, placed regardless of its badge.
  // Comparing neighbours is enough, as the loop above has shown each group to be unbroken; equal
  // badges pass.
  for (size_t i = 2; i < dinos.size(); ++i)
    if (ca::zepho::MissionOfTheWeek::IsOrvinetDino(dinos[i]) == ca::zepho::MissionOfTheWeek::IsOrvinetDino(dinos[i - 1])) {
      EXPECT_GE(static_cast<int>(DinosaurDatabase::GetNurturingBadge(static_cast<ca::zepho::DinosaurOrvinet*>(dinos[i - 1]))),
                static_cast<int>(DinosaurDatabase::GetNurturingBadge(static_cast<ca::zepho::DinosaurOrvinet*>(dinos[i]))));
    }
}

}  // namespace
}  // namespace kuvo::testing
