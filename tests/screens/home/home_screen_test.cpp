// The home window and its stats cards: the counts of each card, the count-up and the
// final state, the automatic scrolling, and the window's first and later appearances.
#include <gtest/gtest.h>

#include "backend/appcms/vobo_cms.h"
#include "core/catalogue/dinosaur.h"
#include "core/catalogue/world_position.h"
#include "framework/ui/ui.h"
#include "platform/engine/application.h"
#include "platform/engine/files.h"
#include "platform/engine/log.h"
#include "platform/ui/text.h"
#include "core/progress/game_progress.h"
#include "core/selection/dino_selection.h"
#include "platform/localization/localization_params.h"
#include "screens/home/app_store_update.h"
#include "screens/home/auto_click_stats_button.h"
#include "screens/home/dotw_icon.h"
#include "screens/home/hide_orvinet.h"
#include "screens/home/orvinet_manager.h"
#include "screens/home/runner_icon.h"
#include "screens/home/stas_runner_window.h"
#include "screens/home/stats_window.h"
#include "screens/home/home_intro.h"
#include "screens/home/home_templates.h"
#include "screens/home/home_window.h"
#include "screens/home/orvinet_kind_stats.h"
#include "screens/home/rotate_earth.h"
#include "screens/home/rotate_world_animation.h"
#include "screens/home/runner_stats.h"
#include "screens/home/unlocked_dino_stats.h"
#include "screens/utilities/composite_format.h"
#include "tests/screens/collection/collection_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::DinosaurDatabase;
using ca::zepho::HomeIntro;
using ca::zepho::UnlockedOrvinetDino;
using ca::zepho::ui::HomeWindow;
using engine::GameObject;

// Adds helpers for single cards and for the whole home window. The intro flag decides whether
// fades and counts play or the final state shows at once, so it is reset here and set to true by
// tests that want a later visit.
class HomeScreenTest : public CollectionTest {
 protected:
  void SetUp() override {
    CollectionTest::SetUp();
    HomeIntro::SetShown(false);
  }
  template <typename TCard>
  static TCard* Card() {
    // Activation starts a component, and the card writes its text at that point. The object is
    // therefore off while the component is added and its text field assigned; on an active object
    // the card would start without one.
    auto* o = GameObject::Create("Card");
    o->SetActive(false);
    auto* card = o->AddComponent<TCard>();
    card->_dinoCaptured = o->AddComponent<engine::ui::Text>();
    o->SetActive(true);
    return card;
  }
  static std::string TextOf(ca::zepho::StatsBase* card) { return card->_dinoCaptured->text(); }
  // Uses the cards' own size function, so the tests hold for whatever number of dinosaurs the
  // sample catalogue contains.
  static int Size(ca::zepho::Serie* serie) { return ca::zepho::StatsBase::SerieSize(serie); }

  HomeWindow* OpenHome() {
    // Opening takes effect over frames, hence the steps before the lookup. The result is null if
    // the window did not come up.
    ca::zepho::ui::UI::Open<ca::zepho::ui::Window>(ca::zepho::ui::WindowReference(screens::HOME_WINDOW.guid));
    Step(3);
    return ca::zepho::ui::UI::GetWindow<HomeWindow>();
  }
  static std::string CardText(HomeWindow* w, const std::string& card) {
    // Returning "missing" instead of following a null pointer makes an absent or renamed card fail
    // as a readable mismatch.
    auto* t = w->transform()->Find("Stats/List/" + card + "/Count");
    return t ? t->gameObject()->GetComponent<engine::ui::Text>()->text() : "missing";
  }
};

TEST_F(HomeScreenTest, TheWildmereCardCountsStoredUnlocksOnly) {
  const int size = Size(DinosaurDatabase::_wildmere);
  ASSERT_GT(size, 1);
  // Unlocked before the card is made, because the count is taken on activation. The text still
  // starts at 0 and reaches the count through Show or Animate.
  DinosaurDatabase::SetUnlocked(Wild("Wild_S202"));
  auto* card = Card<ca::zepho::UnlockedDinoStats>();
  EXPECT_EQ(TextOf(card), "0 / " + std::to_string(size));
  // The dinosaur of the week of the sample is not stored unlocked, so it adds nothing.
  EXPECT_EQ(card->_dinoUnlockCount, 1);
  card->Show();
  EXPECT_EQ(TextOf(card), "1 / " + std::to_string(size));
}

// Badges are counted by number: 1 for Easy, 2 for Medium, 3 for Hard. Easy, Easy, Hard gives 2, 0
// and 1, and the text shows their sum, 3. One Gold and two None give a single trophy, so None is
// not counted.
TEST_F(HomeScreenTest, TheOrvinetCardsCountBadgesAndTrophiesOfCurrentlyUnlockedDinosaurs) {
  using Badge = UnlockedOrvinetDino::NurturingBadge;
  using Trophy = UnlockedOrvinetDino::Trophy;
  std::vector<ca::zepho::DinosaurOrvinet*> orvinet;
  for (auto* d : DinosaurDatabase::_orvinet->_dinosaurs2())
    if (auto* o = dynamic_cast<ca::zepho::DinosaurOrvinet*>(d)) orvinet.push_back(o);
  ASSERT_GE(orvinet.size(), 3u);
  const Badge badges[] = {Badge::Easy, Badge::Easy, Badge::Hard};
  for (size_t i = 0; i < 3; ++i) {
    DinosaurDatabase::SetUnlocked(orvinet[i]);
    DinosaurDatabase::SetNurturingBadge(orvinet[i], badges[i]);
    DinosaurDatabase::SetOrvinetTrophy(orvinet[i], i == 0 ? Trophy::Gold : Trophy::None);
  }
  auto* nurturing = Card<ca::zepho::NurturingStats>();
  auto* trophies = Card<ca::zepho::OrvinetStats>();
  EXPECT_EQ(nurturing->CountOf(1), 2);
  EXPECT_EQ(nurturing->CountOf(2), 0);
  EXPECT_EQ(nurturing->CountOf(3), 1);
  EXPECT_EQ(trophies->count(), 1);
  nurturing->Show();
  EXPECT_EQ(TextOf(nurturing), "3 / " + std::to_string(Size(DinosaurDatabase::_orvinet)));
}

TEST_F(HomeScreenTest, AMissionDinosaurThePlayerDoesNotOwnStillCounts) {
  const auto& mission = ca::zepho::MissionOfTheWeek::Current();
  // An empty list has no front(), so the test stops here if the sample holds no mission.
  ASSERT_FALSE(mission.empty());
  auto* dino = mission.front();
  // Were this dinosaur unlocked, its badge would count anyway and the test would show nothing
  // about missions.
  ASSERT_FALSE(DinosaurDatabase::GetUnlocked(dino));
  DinosaurDatabase::SetNurturingBadge(dino, UnlockedOrvinetDino::NurturingBadge::Medium);
  auto* card = Card<ca::zepho::NurturingStats>();
  EXPECT_EQ(card->CountOf(2), 1);
}

TEST_F(HomeScreenTest, TheCountUpEndsOnTheFinalValueAndDistancesRoundHalfToEven) {
  struct Case {
    float value;
    int expected;
  } const cases[] = {{2.5f, 2}, {3.5f, 4}, {2.4f, 2}, {2.6f, 3}, {0, 0}};
  // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. The card's count-up below
  // rounds halves differently, so the two must not share a rounding function.
  for (const auto& c : cases) EXPECT_EQ(ca::zepho::RunnerStats::WholeMetres(c.value), c.expected) << c.value;

  DinosaurDatabase::SetUnlocked(Wild("Wild_S202"));
  auto* card = Card<ca::zepho::UnlockedDinoStats>();
  const std::string total = std::to_string(Size(DinosaurDatabase::_wildmere));
  card->Animate();
  // 15 frames are half of the one-second count-up, so a count of 1 stands at 0.5 and shows as 1;
  // rounding to even would still show 0.
  Step(15);
  EXPECT_EQ(TextOf(card), "1 / " + total) << "half way, 0.5 rounds away from zero";
  // 35 frames in all run past the end, where the text must rest on the final count and not
  // overshoot.
  Step(20);
  EXPECT_EQ(TextOf(card), "1 / " + total);
}

TEST_F(HomeScreenTest, TheListScrollsOneCardBackEveryTenSecondsUnlessAPopupShows) {
  HomeWindow* home = OpenHome();
  ASSERT_NE(home, nullptr);
  auto* list = home->GetComponentInChildren<ca::zepho::ui::SnapScrollList>(true);
  auto* clicker = home->GetComponentInChildren<ca::zepho::AutoClickStatsButton>(true);
  ASSERT_NE(list, nullptr);
  ASSERT_NE(clicker, nullptr);
  EXPECT_EQ(list->count(), 4);
  list->Select(2);  // the player's scrolling restarts the wait
  EXPECT_FLOAT_EQ(clicker->_currentTime, 0.f);
  // 302 frames are 10.07 s, just past the wait, so exactly one scroll happens, from card 2 to card
  // 1.
  Step(302);
  EXPECT_EQ(list->selectedIndex(), 1);
  // At the first card it wraps round to the last.
  list->Select(0);
  // Selecting card 0 restarted the wait, so this again covers one scroll. Going back from 0 gives
  // the last of the four cards, index 3.
  Step(302);
  EXPECT_EQ(list->selectedIndex(), 3);

  RegisterSection(screens::INSTRUCTIONS, "Popup", ca::zepho::ui::WindowLayers::Popup);
  ca::zepho::ui::UI::Open<ca::zepho::ui::Window>(ca::zepho::ui::WindowReference(screens::INSTRUCTIONS.guid));
  Step(3);
  ASSERT_NE(ca::zepho::ui::UI::GetWindow(ca::zepho::ui::WindowLayers::Popup), nullptr);
  const int before = list->selectedIndex();
  // 400 frames are 13.3 s, more than a full wait, so an unchanged index shows that the popup held
  // the list.
  Step(400);
  EXPECT_EQ(list->selectedIndex(), before);
}

TEST_F(HomeScreenTest, TheFirstAppearanceFadesInAndCountsUpThenUnblocksTheShell) {
  DinosaurDatabase::SetUnlocked(Wild("Wild_S202"));
  HomeWindow* home = OpenHome();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(Showing(ca::zepho::ui::WindowLayers::Middleground), "HomeWindow");
  // The window opens in its starting state and stays there: three frames after opening nothing has
  // faded or counted, because Appear has not been called.
  EXPECT_FLOAT_EQ(home->_serieImg->color().a, 0.f);
  EXPECT_FLOAT_EQ(home->_statsCanvasGroup->alpha(), 0.f);
  EXPECT_FALSE(home->_statsCanvasGroup->interactable());
  const std::string total = std::to_string(Size(DinosaurDatabase::_wildmere));
  EXPECT_EQ(CardText(home, "Wildmere"), "0 / " + total);

  home->Appear();
  // A third of a second in, an alpha strictly between 0 and 1 proves a gradual fade and not a
  // jump.
  Step(10);
  EXPECT_GT(home->_serieImg->color().a, 0.f);
  EXPECT_LT(home->_serieImg->color().a, 1.f);
  Step(60);
  EXPECT_FALSE(home->appearing());
  EXPECT_FLOAT_EQ(home->_serieImg->color().a, 1.f);
  EXPECT_FLOAT_EQ(home->_statsCanvasGroup->alpha(), 1.f);
  EXPECT_TRUE(home->_statsCanvasGroup->interactable());
  EXPECT_EQ(CardText(home, "Wildmere"), "1 / " + total);
}

TEST_F(HomeScreenTest, LaterAppearancesShowTheFinalStateAtOnce) {
  // Has to be set before the window opens, because the window picks its starting state then: the
  // checks below read the final values before Appear is called.
  HomeIntro::SetShown(true);
  DinosaurDatabase::SetUnlocked(Wild("Wild_S202"));
  HomeWindow* home = OpenHome();
  ASSERT_NE(home, nullptr);
  const std::string total = std::to_string(Size(DinosaurDatabase::_wildmere));
  EXPECT_FLOAT_EQ(home->_serieImg->color().a, 1.f);
  EXPECT_FLOAT_EQ(home->_statsCanvasGroup->alpha(), 1.f);
  EXPECT_EQ(CardText(home, "Wildmere"), "1 / " + total);
  home->Appear();
  Step(2);
  EXPECT_FALSE(home->appearing()) << "nothing fades or counts again";
  EXPECT_EQ(CardText(home, "Wildmere"), "1 / " + total);
}

TEST_F(HomeScreenTest, TheGlobeTurnsToTheDinosaurOfTheWeeksCountryOrPortugal) {
  EXPECT_EQ(HomeIntro::CountryOf(nullptr), "Portugal");
  auto* world = engine::Resources::Load<ca::zepho::WorldPosition>(HomeIntro::WORLD_POSITION_ASSET);
  ASSERT_NE(world, nullptr);

  auto* view = GameObject::Create("Home");
  // The globe is put together under an inactive view, so its components start when the view is
  // activated and not one by one during the build.
  view->SetActive(false);
  GameObject* globe = ca::zepho::ui::HomeTemplates::BuildGlobe(*view);
  view->SetActive(true);
  Step();
  auto* rotation = globe->GetComponentInChildren<ca::zepho::RotateWorldAnimation>(true);
  ASSERT_NE(rotation, nullptr);
  EXPECT_TRUE(rotation->rotating());
  auto* marker = globe->transform()->Find("Earth/DOTWMarker");
  ASSERT_NE(marker, nullptr) << "the location marker goes onto the turning globe";
  // 90 frames are 3 s, longer than the 2.5 s turn. Its end has to do two things: mark the intro as
  // shown and initialise the free spin.
  Step(90);
  EXPECT_FALSE(rotation->rotating());
  EXPECT_TRUE(HomeIntro::_shown());
  auto* spin = globe->GetComponentInChildren<ca::zepho::RotateEarth>(true);
  EXPECT_TRUE(spin->_init);
  Step(40);
  EXPECT_NE(spin->_speed, 0.f);
  // While a popup shows the globe stands still.
  RegisterSection(screens::INSTRUCTIONS, "Popup", ca::zepho::ui::WindowLayers::Popup);
  ca::zepho::ui::UI::Open<ca::zepho::ui::Window>(ca::zepho::ui::WindowReference(screens::INSTRUCTIONS.guid));
  Step(3);
  // Read after the popup is up, since the globe may still turn during the frames in which it
  // opens.
  const float yaw = spin->transform()->eulerAngles().y;
  Step(10);
  EXPECT_FLOAT_EQ(spin->_speed, 0.f);
  EXPECT_FLOAT_EQ(spin->transform()->eulerAngles().y, yaw);
  const engine::Vector2 lonLat = world->GetLongLat(HomeIntro::CountryOf(ca::zepho::DinoOfTheWeek::Current()));
  // The end yaw is the longitude plus 90. fmod keeps the sign of its argument, so 360 is added
  // first: longitude -100 gives 350, where -10 would miss the 0 to 360 range of the Euler angles.
  EXPECT_NEAR(rotation->_endOrientation.eulerAngles().y,
              std::fmod(lonLat.x + 90.f + 360.f, 360.f), 1e-2f);
}

// A marker counts as appeared once its fader is initialised. The search includes inactive objects,
// so markers still waiting are visited too and add 0.
int FadersRunning(GameObject* globe) {
  int n = 0;
  for (auto* hide : globe->GetComponentsInChildren<ca::zepho::HideOrvinet>(true)) n += hide->_init ? 1 : 0;
  return n;
}

TEST_F(HomeScreenTest, TheGameMarkersAppearOnePerSecondOnTheFirstVisitAndAtOnceLater) {
  // Two markers are there whatever the week, and each mission dinosaur adds one.
  const int expected = 2 + static_cast<int>(ca::zepho::MissionOfTheWeek::Current().size());
  // The order matters: the first round lets the intro run to its end, which sets the shown flag,
  // and that makes the second round a later visit.
  for (bool later : {false, true}) {
    SCOPED_TRACE(later ? "later visit" : "first visit");
    auto* view = GameObject::Create("Home");
    view->SetActive(false);
    GameObject* globe = ca::zepho::ui::HomeTemplates::BuildGlobe(*view);
    view->SetActive(true);
    Step();
    auto* manager = globe->GetComponent<ca::zepho::OrvinetManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(static_cast<int>(manager->markers().size()), expected);
    auto* rotation = globe->GetComponentInChildren<ca::zepho::RotateWorldAnimation>(true);
    if (later) {
      EXPECT_FALSE(rotation->rotating());
      Step(2);
      EXPECT_EQ(FadersRunning(globe), expected) << "all shown at once";
    } else {
      // 200 frames are 6.7 s, ample for the 2.5 s turn; the test stops here if the intro does not
      // end.
      ASSERT_GT(StepUntil([&] { return !rotation->rotating(); }, 200), 0);
      Step(15);
      EXPECT_EQ(FadersRunning(globe), 0) << "the first appears a second after the intro";
      // One marker a second needs `expected` seconds, and the extra 30 frames are a margin. With
      // three markers that is 120 frames, or 4 s.
      Step(30 * (expected + 1));
      EXPECT_EQ(FadersRunning(globe), expected);
    }
    manager->ResetMOTW();
    // Destroyed objects may stay in the scene until the frame ends, so the step comes before the
    // search for leftover markers.
    Step();
    EXPECT_TRUE(manager->markers().empty());
    EXPECT_TRUE(globe->GetComponentsInChildren<ca::zepho::Marker>(true).empty());
    engine::Object::DestroyImmediate(view);
  }
}

// The intro's end leads into the what's-new chain, also when the intro was set up again
// (the home cheats) before it ended: a current version goes on to the new-games popup.
TEST_F(HomeScreenTest, TheIntrosEndStartsTheWhatsNewChainAlsoAfterItsSetUpAgain) {
  // The app's version equals the one in the file's only entry, which is what makes it current.
  // Both are in place before the globe starts.
  engine::Application::SetVersion("1.0.5");
  engine::files::WriteAllBytesAtomic(
      ca::zepho::VoboCMS::_persistentPath() / ca::zepho::AppStoreUpdate::ENVIRONMENT_FILE,
      R"({"_appEnvironments":[{"_versionAndBuildNumber":"1.0.5","_environment":2,"_manifestVersion":"0"}]})");
  auto* view = GameObject::Create("Home");
  view->SetActive(false);
  GameObject* globe = ca::zepho::ui::HomeTemplates::BuildGlobe(*view);
  view->SetActive(true);
  Step();
  auto* intro = globe->GetComponent<HomeIntro>();
  auto* rotation = globe->GetComponentInChildren<ca::zepho::RotateWorldAnimation>(true);
  // Called while the first turn is still running, so the set-up happens twice; the end of the turn
  // must still lead on to the popup.
  intro->ResetDOTWAndMOTW();
  Step();
  ASSERT_TRUE(rotation->rotating());
  // The chain has to wait for the intro. "none" is what Showing gives for an empty layer.
  EXPECT_EQ(Showing(ca::zepho::ui::WindowLayers::Popup), "none");
  ASSERT_GT(StepUntil([&] { return !rotation->rotating(); }, 200), 0);
  Step(3);
  EXPECT_TRUE(HomeIntro::_shown());
  EXPECT_TRUE(globe->GetComponentInChildren<ca::zepho::RotateEarth>(true)->_init);
  EXPECT_EQ(Showing(ca::zepho::ui::WindowLayers::Popup), "NewGameAvailable");
  engine::Object::DestroyImmediate(view);
}

TEST_F(HomeScreenTest, TheHomeCheatsRebuildTheMarkersAndStepTheWeeklyDinosaur) {
  // With the intro marked as shown the markers appear at once, so the count taken after two frames
  // is the full set.
  HomeIntro::SetShown(true);
  auto* view = GameObject::Create("Home");
  view->SetActive(false);
  GameObject* globe = ca::zepho::ui::HomeTemplates::BuildGlobe(*view);
  view->SetActive(true);
  Step(2);
  auto* intro = globe->GetComponent<HomeIntro>();
  auto* manager = globe->GetComponent<ca::zepho::OrvinetManager>();
  const size_t markers = manager->markers().size();
  intro->ResetDOTWAndMOTW();
  Step(2);
  EXPECT_EQ(manager->markers().size(), markers) << "the old markers go, the same set comes back";
  // Searching the globe as well shows that the old markers are destroyed and not merely dropped
  // from the manager's list.
  EXPECT_EQ(globe->GetComponentsInChildren<ca::zepho::Marker>(true).size(), markers);

  intro->GetNextDOTW();
  Step(2);
  // The icon shows the schedule's next entry (the sample's schedule may hold only one).
  ca::zepho::DinosaurBase* after = ca::zepho::DinoOfTheWeek::Current();
  EXPECT_EQ(manager->markers().size(), 2 + ca::zepho::MissionOfTheWeek::Current().size());
  auto* icon = globe->GetComponentInChildren<ca::zepho::DOTWIcon>(true);
  ASSERT_NE(icon->_dinoIcon.get(), nullptr);
  EXPECT_EQ(icon->_dinoIcon->_dino(), after);
}

}  // namespace
}  // namespace kuvo::testing

namespace kuvo::testing {
namespace {

class RunnerStatsTest : public HomeScreenTest {
 protected:
  static int DinosWithCages() {
    int n = 0;
    // The cast gives null for entries of another type, and the && then skips the cage lookup. A
    // dinosaur without cage data does not count towards the totals.
    for (auto* d : DinosaurDatabase::_vantelo->_dinosaurs2())
      if (auto* v = dynamic_cast<ca::zepho::DinosaurVantelo*>(d); v && v->_cageData.get()) ++n;
    return n;
  }
};

TEST_F(RunnerStatsTest, TheCardAndTheWindowCountCagesAndShowTheBestDistanceInWholeMetres) {
  const int cages = DinosWithCages();
  ASSERT_GT(cages, 0);
  ca::zepho::GameProgress::SaveRunnerInfo(137, 0);

  // Built by hand because Card() fills in only the text, and this card also needs its metre
  // parameters before it is activated.
  auto* o = GameObject::Create("Card");
  o->SetActive(false);
  auto* card = o->AddComponent<ca::zepho::RunnerStats>();
  card->_dinoCaptured = o->AddComponent<engine::ui::Text>();
  card->_meterParams = o->AddComponent<engine::localization::LocalizationParams>();
  o->SetActive(true);
  EXPECT_EQ(card->_total, cages);
  // An absent parameter becomes an empty text and fails the comparison, with no access to an empty
  // optional.
  EXPECT_EQ(card->_meterParams->GetParameterValue("Meter").value_or(""), "0");
  card->Animate();
  Step(40);
  EXPECT_EQ(card->_meterParams->GetParameterValue("Meter").value_or(""), "137");
  EXPECT_EQ(card->_dinoCaptured->text(), "0 / " + std::to_string(cages));

  auto* w = GameObject::Create("RunnerWindow");
  w->SetActive(false);
  auto* window = w->AddComponent<ca::zepho::ui::StasRunnerWindow>();
  window->_parent = GameObject::Create("Icons", w->transform())->transform();
  // The icon template is a name and a function that builds the object's content. The window makes
  // one icon per cage, collected or not: none is collected here, yet the icon count equals the
  // cages.
  window->_icon = {"RunnerIcon", [](GameObject& root) {
                     auto* icon = root.AddComponent<ca::zepho::RunnerIcon>();
                     icon->_icon = GameObject::Create("Icon", root.transform())->AddComponent<engine::ui::Image>();
                   }};
  window->_collectedText = w->AddComponent<engine::ui::Text>();
  window->_meter = w->AddComponent<engine::localization::LocalizationParams>();
  w->SetActive(true);
  Step(40);
  EXPECT_EQ(window->iconCount(), cages);
  // Checks the objects really placed under the parent, beside the window's own count.
  EXPECT_EQ(window->_parent->childCount(), cages);
  EXPECT_EQ(window->_collectedText->text(), "0 / " + std::to_string(cages) + " collected");
  EXPECT_EQ(window->_meter->GetParameterValue("Meter").value_or(""), "137");
}

TEST_F(RunnerStatsTest, TheSeriesWindowShowsStoredUnlocksPerLine) {
  DinosaurDatabase::SetUnlocked(Wild("Wild_S202"));
  auto* w = GameObject::Create("StatsWindow");
  w->SetActive(false);
  auto* window = w->AddComponent<ca::zepho::ui::StatsWindow>();
  window->_wildmere = GameObject::Create("W", w->transform())->AddComponent<engine::ui::Text>();
  window->_orvinet = GameObject::Create("O", w->transform())->AddComponent<engine::ui::Text>();
  w->SetActive(true);
  Step();
  EXPECT_EQ(window->_wildmere->text(), "1 / " + std::to_string(Size(DinosaurDatabase::_wildmere)));
  // The unlock belongs to the other series, so this line has to stay at 0.
  EXPECT_EQ(window->_orvinet->text(), "0 / " + std::to_string(Size(DinosaurDatabase::_orvinet)));
}

TEST_F(HomeScreenTest, ATapOnTheDinosaurOfTheWeekOpensItsPaddockBrowsingAllCurrentDinosaurs) {
  // Sets up the content the paddock needs. The next test leaves this call out and gets the error
  // path instead.
  UseSampleContent();
  auto* icon = GameObject::Create("DOTW")->AddComponent<ca::zepho::DOTWIcon>();
  OpenShell();
  ca::zepho::DinosaurBase* dotw = ca::zepho::DinoOfTheWeek::Current();
  icon->OnClick(dotw);
  // The block must be in force right after the click, before a frame has run.
  EXPECT_TRUE(ca::zepho::ui::UI::GetWindow<ca::zepho::ui::MenuHUD>()->Blocked());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(ca::zepho::DinoSelection::_current(), dotw);
  // Tapping one dinosaur selects it but leaves the whole current list to browse; the lists are
  // compared by name.
  EXPECT_EQ(Names(ca::zepho::DinoSelection::Instance()->_CurrentFilteredDinos()),
            Names(DinosaurDatabase::_allUpdatedDinos));
}

TEST_F(HomeScreenTest, ATapOnTheDinosaurOfTheWeekWithNoDownloaderLetsTheShellGo) {
  auto* icon = GameObject::Create("DOTW")->AddComponent<ca::zepho::DOTWIcon>();
  OpenShell();
  // Capturing starts after the shell has opened, so the error found comes from the click.
  engine::LogCapture log;
  icon->OnClick(ca::zepho::DinoOfTheWeek::Current());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "no download controller"));
  // No frame runs before this check, so the click itself has to release the shell when it cannot
  // start a download.
  EXPECT_FALSE(ca::zepho::ui::UI::GetWindow<ca::zepho::ui::MenuHUD>()->Blocked());
}

}  // namespace
}  // namespace kuvo::testing
