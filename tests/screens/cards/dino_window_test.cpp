/*
 * Opens dinosaur cards through the shared selection path and checks what they show and how the
 * user leaves them. The buttons follow from ownership, the dinosaur of the week, the trophy and
 * the badge, which the tests set in the database before opening a card or before refreshing it.
 * Leaving runs over several frames: the shell is blocked, the main scene is loaded and the
 * selection cleared, and only then is the shell freed. The tests therefore settle the engine after
 * each action, and they read the journal where the order of events matters.
 */
#include <gtest/gtest.h>

#include "core/selection/paddock_opening.h"
#include "scan/paddock/lighting_switcher.h"
#include "scan/paddock/paddock_initializer.h"
#include "screens/cards/toggle_day_night.h"
#include "screens/cards/wishlist_button.h"
#include "tests/screens/cards/card_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::UnlockedOrvinetDino;

class DinoWindowTest : public CardTest {};

TEST_F(DinoWindowTest, EachSeriesOpensItsOwnCardForTheSelection) {
  struct Case {
    std::string dino;
    std::string line;
    std::string card;
    bool orvinet;
  };
  for (const Case& c : std::vector<Case>{{"Wild_M201", "wildmere", "Card_Serie_Wildmere", false},
                                         {"Orv_L103", "orvinet", "Card_Serie_Orvinet", true}}) {
    SCOPED_TRACE(c.dino);
    DinosaurBase* dino = Dino<DinosaurBase>(c.dino, c.line);
    ASSERT_NE(dino, nullptr);
    DinoWindowUpdated* card = OpenCard(dino);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Showing(WindowLayers::Middleground), c.card);
    // The Orvinet card is a kind of the common card, so the cast also proves that the other series
    // did not get the Orvinet one.
    EXPECT_EQ(dynamic_cast<DinoWindowOrvinet*>(card) != nullptr, c.orvinet);
    EXPECT_EQ(card->_Dino(), dino);
    EXPECT_TRUE(card->_IsOpen());
    EXPECT_EQ(card->_Hud(), hud);
    // The card closed the shell's background on showing.
    EXPECT_EQ(Showing(WindowLayers::Background), "none");
  }
}

TEST_F(DinoWindowTest, OwnershipChoosesBetweenTheARShortcutsAndTheScanShortcut) {
  struct Case {
    bool owned;
  };
  for (Case c : {Case{true}, Case{false}}) {
    SCOPED_TRACE(c.owned);
    auto* dino = Wild<DinosaurBase>(c.owned ? "Wild_M201" : "Wild_S202");
    // Unlocked before opening, so that the card's first layout already sees the ownership. The
    // other dinosaur is left as the sample content has it and must not be owned there.
    if (c.owned) DinosaurDatabase::SetUnlocked(dino);
    DinoWindowUpdated* card = OpenCard(dino);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Shown("AR"), c.owned);
    EXPECT_EQ(Shown("Scan"), !c.owned);
    // The star is for dinosaurs still to be found; the day/night switch for owned ones.
    EXPECT_EQ(Shown("Wishlist"), !c.owned);
    EXPECT_EQ(Shown("DayNight"), c.owned);
    // The video button waits for the video list, and shows only for an owned dinosaur.
    EXPECT_FALSE(Shown("Video"));
    // The button needs both conditions: with a video present it appears for the owned dinosaur and
    // stays hidden for the other. Taking the video away hides it in both cases.
    card->SetVideoButton(true);
    EXPECT_EQ(Shown("Video"), c.owned);
    card->SetVideoButton(false);
    EXPECT_FALSE(Shown("Video"));
  }
}

TEST_F(DinoWindowTest, OrvinetGamesFollowTheTrophyAndTheBadgeMarksTheLevel) {
  // A dinosaur of the week gets the nurturing game without a trophy, which would defeat the check
  // below that it is hidden.
  auto* dino = NotWeeklyOrvinet();
  ASSERT_NE(dino, nullptr);
  DinosaurDatabase::SetUnlocked(dino);
  auto* card = dynamic_cast<DinoWindowOrvinet*>(OpenCard(dino));
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(Shown("Games/Orvinet"));
  EXPECT_FALSE(Shown("Games/Nurturing"));
  EXPECT_FALSE(Shown("Games/Trophy"));
  // No badge: the marks keep their authored state.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Shown("Games/Badge" + std::to_string(i)));

  DinosaurDatabase::SetOrvinetTrophy(dino, UnlockedOrvinetDino::Trophy::Bronze);
  DinosaurDatabase::SetNurturingBadge(dino, UnlockedOrvinetDino::NurturingBadge::Medium);
  // The trophy and badge were stored while the card was already open; this call makes it show
  // them.
  card->UpdateVisual();
  EXPECT_TRUE(Shown("Games/Nurturing"));
  EXPECT_TRUE(Shown("Games/Trophy"));
  EXPECT_EQ(UiDriver::Find("Games/Trophy")->GetComponent<engine::ui::Image>()->sprite(), "TrophyBronze");
  // The marks fill up to the level reached: Medium shows 0 and 1 and leaves 2 hidden.
  EXPECT_TRUE(Shown("Games/Badge0"));
  EXPECT_TRUE(Shown("Games/Badge1"));
  EXPECT_FALSE(Shown("Games/Badge2"));
}

TEST_F(DinoWindowTest, AWeeklyDinosaurNotOwnedReachesBothGamesButNoARNorVideo) {
  // The cast is null if the dinosaur of the week is missing or of another series, and the test
  // then stops at the next line.
  auto* dino = dynamic_cast<ca::zepho::DinosaurOrvinet*>(ca::zepho::DinoOfTheWeek::Current());
  ASSERT_NE(dino, nullptr);
  // A precondition: for an owned dinosaur the AR shortcut would show instead of the scan one.
  ASSERT_FALSE(DinosaurDatabase::GetUnlocked(dino));
  DinoWindowUpdated* card = OpenCard(dino);
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(DinoSelection::_isDinoOfTheWeek());
  EXPECT_TRUE(Shown("Games/Orvinet"));
  EXPECT_TRUE(Shown("Games/Nurturing"));
  EXPECT_TRUE(Shown("Scan"));
  EXPECT_FALSE(Shown("AR"));
  // Being dinosaur of the week opens the games but does not stand in for ownership, so an
  // available video changes nothing.
  card->SetVideoButton(true);
  EXPECT_FALSE(Shown("Video"));
}

TEST_F(DinoWindowTest, BackGoesToTheCollectionThroughTheMainScene) {
  DinoWindowUpdated* card = OpenCard(Wild<DinosaurBase>("Wild_M201"));
  ASSERT_NE(card, nullptr);
  // Takes out what opening the card wrote, so that the order checked below belongs to the way back
  // alone.
  TakeJournal();
  card->BackButton();
  // Checked before any frame has run: the block must come with the tap itself, or a second tap
  // could slip in.
  EXPECT_TRUE(hud->Blocked());
  ASSERT_TRUE(Settle());
  auto journal = TakeJournal();
  // Gives the index of the first such event, or the journal's length if there is none. A missing
  // cover event therefore fails the comparisons below, once "scene:Main" is known to be present.
  auto at = [&](const std::string& e) { return std::find(journal.begin(), journal.end(), e) - journal.begin(); };
  ASSERT_TRUE(JournalHas(journal, "scene:Main"));
  // The loading window and the menu background must both be up before the scene changes, so that
  // the change happens behind them.
  EXPECT_LT(at("Foreground<-BehindHUDLoading"), at("scene:Main"));
  EXPECT_LT(at("Background<-MenuBackground"), at("scene:Main"));
  EXPECT_EQ(Showing(WindowLayers::Foreground), "Collection");
  EXPECT_EQ(Showing(WindowLayers::Middleground), "none");
  EXPECT_EQ(DinoSelection::_current(), nullptr);
  EXPECT_FALSE(hud->Blocked());
}

// A way out taken while the card is on screen but its arrival has not ended (the loading
// window still closing): the arrival's end must not unblock the shell under the way out,
// where a footer tap would open a second screen beside the one the way out opens.
TEST_F(DinoWindowTest, AWayOutTakenWhileTheCardIsStillArrivingKeepsTheShellBlockedToItsEnd) {
  for (bool toScan : {false, true}) {
    SCOPED_TRACE(toScan ? "to the scan screen" : "back to the collection");
    MenuHUD::Block();
    ca::zepho::PaddockOpening::OpenPaddock(Wild<DinosaurBase>("Wild_M201"), false);
    // Stepped frame by frame up to the first one with the card; Settle would let the arrival
    // finish and the moment under test would be gone.
    for (int i = 0; i < 300 && !UI::GetWindow<DinoWindowUpdated>(); ++i) Step();
    auto* card = UI::GetWindow<DinoWindowUpdated>();
    ASSERT_NE(card, nullptr);
    // Without an arrival still running, the rest would pass without testing the overlap.
    ASSERT_TRUE(DinoSelection::Loading().IsRunning());
    if (toScan) card->OpenScan(); else card->BackButton();
    bool unblocked = false;
    // Runs until the selection is cleared and the shell is free, or for 600 frames. A free shell
    // while a dinosaur is still selected means it was released too early, even if it is blocked
    // again later.
    for (int i = 0; i < 600 && (DinoSelection::_current() || hud->Blocked()); ++i) {
      Step();
      if (DinoSelection::_current() && !hud->Blocked()) unblocked = true;
    }
    EXPECT_FALSE(unblocked) << "the shell was usable before the way out had ended";
    EXPECT_TRUE(Settle());
    EXPECT_EQ(Showing(toScan ? WindowLayers::Loading : WindowLayers::Foreground), toScan ? "ScanWindow" : "Collection");
    EXPECT_EQ(Showing(WindowLayers::Middleground), "none");
    EXPECT_FALSE(hud->Blocked());
    if (toScan) {
      // The scan screen occupies the loading layer, so it is closed here to leave that layer empty
      // after the case.
      UI::CloseInstant(WindowLayers::Loading);
      EXPECT_TRUE(Settle());
    }
  }
}

TEST_F(DinoWindowTest, TheScanShortcutOpensTheScanScreenOverTheMainScene) {
  DinoWindowUpdated* card = OpenCard(Wild<DinosaurBase>("Wild_S202"));
  ASSERT_NE(card, nullptr);
  TakeJournal();
  card->OpenScan();
  ASSERT_TRUE(Settle());
  auto journal = TakeJournal();
  EXPECT_TRUE(JournalHas(journal, "scene:Main"));
  EXPECT_TRUE(JournalHas(journal, "main:scan"));
  // The scan screen sits in the loading layer, not in the foreground where the collection opens,
  // so the foreground must be empty here.
  EXPECT_EQ(Showing(WindowLayers::Loading), "ScanWindow");
  EXPECT_EQ(Showing(WindowLayers::Foreground), "none");
  EXPECT_EQ(Showing(WindowLayers::Middleground), "none");
  EXPECT_EQ(MenuHUD::LastOpenButton(), MenuHUD::HUDButton::Scan);
  EXPECT_EQ(DinoSelection::_current(), nullptr);
  EXPECT_FALSE(hud->Blocked());
}

TEST_F(DinoWindowTest, AReshownCardRecordsANavigationEachTime) {
  RecordEvents({"navigation"});
  DinoWindowUpdated* card = OpenCard(Wild<DinosaurBase>("Wild_M201"));
  ASSERT_NE(card, nullptr);
  // Drops the navigation recorded by opening the card, so the count below covers the two
  // reshowings only. Hiding the card must add none.
  events.clear();
  for (int i = 0; i < 2; ++i) {
    card->gameObject()->SetActive(false);
    card->gameObject()->SetActive(true);
  }
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(DinoWindowTest, TheDayNightSwitchStepsThroughTheLightingSetUps) {
  auto* dino = Wild<DinosaurBase>("Wild_M201");
  // The day/night switch shows only on the card of an owned dinosaur.
  DinosaurDatabase::SetUnlocked(dino);
  ASSERT_NE(OpenCard(dino), nullptr);
  auto* toggle = UiDriver::Find("DayNight")->GetComponent<ca::zepho::ToggleDayNight>();
  ASSERT_NE(toggle, nullptr);
  ASSERT_NE(toggle->_Paddock(), nullptr);
  ca::zepho::LightingSwitcher* lighting = toggle->_Paddock()->_lightingSwitcher.get();
  ASSERT_NE(lighting, nullptr);
  ASSERT_TRUE(lighting->IsDay());
  EXPECT_TRUE(Shown("DayNight/Moon"));
  // The order matters: the paddock starts in daylight, so the first click leads to night and the
  // second back to day.
  for (bool day : {false, true}) {
    SCOPED_TRACE(day);
    toggle->OnClick();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(lighting->IsDay(), day);
    // The button shows the state it switches to.
    EXPECT_EQ(Shown("DayNight/Moon"), day);
    EXPECT_EQ(Shown("DayNight/Sun"), !day);
    // Nothing may stay open over the card once the lighting has changed.
    EXPECT_EQ(Showing(WindowLayers::Foreground), "none");
  }
}

}  // namespace
}  // namespace kuvo::testing
