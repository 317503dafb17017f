// The window bases of the mini-games: instruction pages, the setup window with its picker
// and instructions, the picker's list and grid, and the end and pause popups.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/selection/dino_selection.h"
#include "framework/mobile/device_orientation.h"
#include "framework/ui/canvas_group_animations.h"
#include "platform/engine/application.h"
#include "screens/collection/collection_templates.h"
#include "screens/games/game_popup_base.h"
#include "screens/games/games_setup_base.h"
#include "screens/games/generic_dino_selection.h"
#include "screens/games/updated_game_instruction.h"
#include "tests/screens/collection/collection_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::DinosaurBase;
using ca::zepho::DinosaurDatabase;
using ca::zepho::DinoSelection;
using ca::zepho::GameInstructionWindowBase;
using ca::zepho::GamePopupBase;
using ca::zepho::GamesSetupBase;
using ca::zepho::GenericDinoSelection;
using ca::zepho::UpdatedGameInstruction;
using ca::zepho::ui::CanvasGroupAnimations;
using ca::zepho::ui::templates::AddRect;
using ca::zepho::ui::templates::MakeWindowRoot;
using ca::zepho::ui::templates::Place;
using engine::GameObject;
using Orientation = ca::zepho::mobile::Orientation;

// The second part of each address is the key: Register files a builder under it, and a
// WindowReference made from the same key opens it.
const ScreenAddress kInstructions{"window:TestInstructions", "00000000000000000000000000000a01"};
const ScreenAddress kPicker{"window:TestPicker", "00000000000000000000000000000a02"};
const ScreenAddress kSetup{"window:TestSetup", "00000000000000000000000000000a03"};
const ScreenAddress kLoading{"window:TestLoading", "00000000000000000000000000000a04"};
const ScreenAddress kPopup{"window:TestPopup", "00000000000000000000000000000a05"};
const ScreenAddress kPages{"window:TestPages", "00000000000000000000000000000a06"};
const char* kGameScene = "00000000000000000000000000000a07";

// Pages that count how often they were closed.
class CountingInstructions : public GameInstructionWindowBase {
 public:
  // Only counts. The hook closes nothing, so the window stays open and the test can go on stepping
  // through the pages.
  void OnInstructionClosed() override { ++closed; }
  int closed = 0;
};

// A game's setup that notes the dinosaurs it starts with.
class TestSetup : public GamesSetupBase {
 public:
  // Called when the game should start. Recording the name, or "none" for null, lets the tests
  // check which dinosaur it was and how many times it started.
  void OnDinoSelected(DinosaurBase* dino) override { started.push_back(dino ? dino->name() : "none"); }
  std::vector<std::string> started;
};

// Adds nothing to the base; it gives the tests a concrete type to create and to look up among the
// open windows.
class TestPopup : public GamePopupBase {};

// Three pages with a back arrow, on Middleground.
template <typename T>
void BuildPages(GameObject& root, int pages) {
  // Page i goes into _groups at position i, which is the order Navigation steps through and the
  // one PageShown relies on.
  auto* w = MakeWindowRoot<T>(root, {WindowLayers::Middleground, Window::BackBehaviour::Ignore, false, false});
  for (int i = 0; i < pages; ++i) {
    GameObject* page = AddRect(root, "Page" + std::to_string(i), Place::Fill());
    w->_groups.emplace_back(page->AddComponent<CanvasGroupAnimations>());
  }
  w->_backArrow = AddRect(root, "BackArrow", Place::At({0.1f, 0.5f}, {80, 80}));
}

// Registers small windows for the game bases and holds the picker's settings. The windows refer to
// each other by key, so the real opening and closing paths run between them.
class GameWindowsTest : public CollectionTest {
 protected:
  // The builders run when a window is opened, not here. The picker's builder captures the fixture
  // and reads its fields at that moment, so a test can still change them after SetUp, up to the
  // opening.
  void SetUp() override {
    CollectionTest::SetUp();
    Register(kPages, "Pages", [](GameObject& root) { BuildPages<CountingInstructions>(root, 3); });
    Register(kInstructions, "Instructions", [](GameObject& root) { BuildPages<UpdatedGameInstruction>(root, 2); });
    Register(kPicker, "Picker", [this](GameObject& root) { BuildPicker(root); });
    Register(kLoading, "Loading", [](GameObject& root) {
      MakeWindowRoot<Window>(root, {WindowLayers::Loading, Window::BackBehaviour::Ignore, false, true});
    });
    Register(kSetup, "Setup", [](GameObject& root) {
      // With Custom back behaviour, going back is the window's own business: its BackButton() does
      // the leaving.
      auto* w = MakeWindowRoot<TestSetup>(root, {WindowLayers::Popup, Window::BackBehaviour::Custom, false, false});
      w->_mainSceneRef = engine::content::AssetReference(screens::MAIN_SCENE.guid);
      w->_loading = WindowReference(kLoading.guid);
      w->_instructions = WindowReference(kInstructions.guid);
      w->_dinoSelection = WindowReference(kPicker.guid);
    });
    Register(kPopup, "Popup", [](GameObject& root) {
      auto* w = MakeWindowRoot<TestPopup>(root, {WindowLayers::Popup, Window::BackBehaviour::Ignore, false, true});
      GameObject* icon = AddRect(root, "Icon", Place::At({0.5f, 0.5f}, {300, 260}));
      // Builds the icon into an existing object, so that the popup can hold it as one of its
      // fields.
      ca::zepho::ui::DinoIconUpdatedTemplate().build(*icon);
      w->_dinoIcon = icon->GetComponent<ca::zepho::DinoIconUpdated>();
      w->_gameScene = engine::content::AssetReference(kGameScene);
      w->_loading = WindowReference(kLoading.guid);
      w->_mainSceneRef = engine::content::AssetReference(screens::MAIN_SCENE.guid);
    });
    // The game's scene is empty; the tests only need it to load and to appear in the journal.
    engine::content::Addressables::RegisterScene(kGameScene, "Game", [](engine::Scene&) {});
  }
  static void Register(const ScreenAddress& a, const std::string& name, engine::content::TemplateBuilder build) {
    engine::content::Addressables::RegisterTemplate(a.guid, name, std::move(build));
  }
  // Builds the picker from the fixture's fields. It is put together by hand and not with
  // MakeWindowRoot, because the component must be added to an inactive object.
  void BuildPicker(GameObject& root) {
    auto* w = root.AddComponent<engine::ui::RectTransform>()->gameObject();
    w->AddComponent<engine::ui::CanvasGroup>();
    w->AddComponent<CanvasGroupAnimations>();
    // The fields are set before the picker wakes: it builds its list then.
    root.SetActive(false);
    auto* picker = root.AddComponent<GenericDinoSelection>();
    ca::zepho::ui::templates::ApplyWindowSettings(
        *picker, {WindowLayers::Foreground, Window::BackBehaviour::Ignore, false, false});
    picker->_serieRef = ca::zepho::SerieReference(pickerSerie);
    picker->_restrictToUnlockedDinosaurs = restrict;
    picker->_alwaysUnlockDino = alwaysOffered;
    GameObject* parent = AddRect(root, "Grid", Place::At({0.5f, 0.5f}, {1000, 800}));
    picker->_parent = parent->GetComponent<engine::ui::RectTransform>();
    picker->_grid = parent->AddComponent<engine::ui::GridLayoutGroup>();
    picker->_grid->SetSpacing({10, 10});
    picker->_dinoIcon = ca::zepho::ui::DinoIconUpdatedTemplate();
    // Wakes the picker. Settings changed after this line would come too late for its list.
    root.SetActive(true);
  }

  // Opens by key, waits for the screen to settle and looks the window up by type; null means no
  // window of that type is open. The parameter must hold the exact type the window expects.
  template <typename T>
  T* OpenWindow(const ScreenAddress& a, std::any parameter = {}) {
    UI::Open<Window>(WindowReference(a.guid), std::move(parameter));
    EXPECT_TRUE(Settle(false));
    return UI::GetWindow<T>();
  }
  // An open window may be faded out: it is still active and still on its layer, but its alpha is
  // 0. Both are checked, and null counts as not visible. The window needs a CanvasGroupAnimations
  // component.
  static bool Visible(Window* w) {
    return w && w->gameObject()->activeInHierarchy() && w->GetComponent<CanvasGroupAnimations>()->_alpha() > 0;
  }
  static bool PageShown(GameInstructionWindowBase* w, int i) {
    auto* g = w->_groups[static_cast<size_t>(i)].get();
    return g->gameObject()->activeSelf() && g->_alpha() > 0;
  }

  // These three fields belong to the fixture object, so calling TearDown and SetUp inside a test
  // does not reset restrict and alwaysOffered.
  std::string pickerSerie;
  bool restrict = false;
  DinosaurBase* alwaysOffered = nullptr;
};

// ---- instruction pages ----

TEST_F(GameWindowsTest, PagesStepForwardAndBackAndTheLastForwardCloses) {
  auto* w = OpenWindow<CountingInstructions>(kPages);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->index(), 0);
  EXPECT_TRUE(PageShown(w, 0));
  EXPECT_FALSE(PageShown(w, 1));
  EXPECT_FALSE(w->_backArrow->activeSelf());

  // The moves build on each other: every row starts from the page the row before it left. closed
  // is the running total, not the count for that move.
  struct Move {
    int move;
    int index;
    bool arrow;
    int closed;
  };
  const Move steps[] = {{+1, 1, true, 0}, {+1, 2, true, 0},  {+1, 2, true, 1},    // the last page closes instead
                        {-1, 1, true, 1}, {-1, 0, false, 1}, {-1, 0, false, 1}};  // never before the first
  for (const auto& s : steps) {
    SCOPED_TRACE(::testing::Message() << "move " << s.move << " to " << s.index);
    w->Navigation(s.move);
    // Gives the fades between pages time to finish; PageShown also looks at the alpha, and the old
    // page must be gone by then.
    Step(10);
    EXPECT_EQ(w->index(), s.index);
    EXPECT_EQ(w->_backArrow->activeSelf(), s.arrow);
    EXPECT_EQ(w->closed, s.closed);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(PageShown(w, i), i == s.index) << i;
  }
  // Skip closes and shows the page again while the window stays.
  w->Skip();
  EXPECT_EQ(w->closed, 2);
  Step(10);
  EXPECT_TRUE(PageShown(w, 0));
}

TEST_F(GameWindowsTest, UpdatedInstructionsRunTheActionTheyWereOpenedWith) {
  int ran = 0;
  // Stored as std::function on purpose. std::any is matched by exact type, so a bare lambda put
  // into it would not be recognised as this action.
  std::function<void()> action = [&] { ++ran; };
  auto* w = OpenWindow<UpdatedGameInstruction>(kInstructions, std::any(action));
  ASSERT_NE(w, nullptr);
  // There are two pages: the first step reaches the last one, the second goes past it and runs the
  // action.
  w->Navigation(+1);
  EXPECT_EQ(ran, 0);
  w->Navigation(+1);
  EXPECT_EQ(ran, 1);
  w->Skip();
  EXPECT_EQ(ran, 2);
  // Opened with anything else, it has no action to run.
  UI::CloseInstant(WindowLayers::Middleground);
  ASSERT_TRUE(Settle(false));
  w = OpenWindow<UpdatedGameInstruction>(kInstructions, std::any(3));
  ASSERT_NE(w, nullptr);
  w->Skip();
  EXPECT_EQ(ran, 2);
}

// ---- the picker ----

class PickerTest : public GameWindowsTest {
 protected:
  // The picker finds its series through a key, so the key under which the Orvinet series is stored
  // is looked up once the base set-up has run.
  void SetUp() override {
    GameWindowsTest::SetUp();
    for (auto& [key, serie] : DinosaurDatabase::_allSeries)
      if (serie == DinosaurDatabase::_orvinet) pickerSerie = key;
  }
  GenericDinoSelection* Picker(std::any parameter = {}) { return OpenWindow<GenericDinoSelection>(kPicker, parameter); }
};

TEST_F(PickerTest, TheDinosaurOfTheWeekComesFirstAndTheOthersKeepTheirOrder) {
  DinosaurBase* weekly = ca::zepho::DinoOfTheWeek::Current();
  ASSERT_EQ(weekly->_serie(), DinosaurDatabase::_orvinet);
  std::vector<std::string> expected{weekly->name()};
  for (DinosaurBase* d : DinosaurDatabase::_orvinet->_dinosaurs2())
    if (d != weekly) expected.push_back(d->name());
  // If the weekly dinosaur already stood first in the series, the test would pass without any
  // reordering.
  ASSERT_NE(DinosaurDatabase::_orvinet->_dinosaurs2().front(), weekly);  // the order really changes

  GenericDinoSelection* picker = Picker();
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(Names(picker->availableDinos()), expected);
  EXPECT_EQ(Names(picker->icons()), expected);
}

TEST_F(PickerTest, ARestrictedPickerOffersTheWeeklyTheMissionAndTheOwnedDinosaurs) {
  restrict = true;
  // Opens a new picker for every call and closes it again. The list is built when the picker
  // wakes, so a change in ownership shows only in the next one.
  auto offered = [this] {
    auto names = Names(Picker()->availableDinos());
    UI::CloseInstant(WindowLayers::Foreground);
    EXPECT_TRUE(Settle(false));
    return names;
  };
  std::vector<std::string> weeklyAndMission{ca::zepho::DinoOfTheWeek::Current()->name()};
  for (DinosaurBase* d : DinosaurDatabase::_orvinet->_dinosaurs2())
    if (ca::zepho::MissionOfTheWeek::IsOrvinetDino(d)) weeklyAndMission.push_back(d->name());
  // One weekly dinosaur and three from the mission. The count also guards against the weekly one
  // belonging to the mission, which would put it into the expected list twice.
  ASSERT_EQ(weeklyAndMission.size(), 4u);
  EXPECT_EQ(offered(), weeklyAndMission);  // Orv_L103 is neither
  DinosaurDatabase::SetUnlocked(Orv("Orv_L103"));
  auto names = offered();
  EXPECT_EQ(names.size(), 5u);
  EXPECT_EQ(std::count(names.begin(), names.end(), "Orv_L103"), 1);
}

// The extra dinosaur comes from another series than the picker's, so it can appear only through
// the always-offered setting.
TEST_F(PickerTest, TheAlwaysOfferedDinosaurComesOnceAfterTheWeeklyOne) {
  struct Case {
    const char* name;
    DinosaurBase* always;
    bool owned;
    bool offeredFirstAfterWeekly;
  };
  const Case cases[] = {
      {"a locked dinosaur of another line", Wild("Wild_M201"), false, true},
      {"an owned one is not added", Wild("Wild_M201"), true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    restrict = true;
    alwaysOffered = Wild("Wild_M201");
    // Owning it switches the addition off, and the picker's series does not contain it, so it is
    // then offered nowhere: the expected count is 0.
    if (c.owned) DinosaurDatabase::SetUnlocked(alwaysOffered);
    auto names = Names(Picker()->availableDinos());
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names[0], ca::zepho::DinoOfTheWeek::Current()->name());
    // The size is checked first, so names[1] is read only when there is a second entry.
    EXPECT_EQ(names.size() > 1 && names[1] == "Wild_M201", c.offeredFirstAfterWeekly);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Wild_M201"), c.offeredFirstAfterWeekly ? 1 : 0);
  }
  // The weekly dinosaur as the one always offered: offered once.
  TearDown();
  SetUp();
  // restrict is still true from the last pass of the loop; only the always-offered dinosaur
  // changes.
  alwaysOffered = ca::zepho::DinoOfTheWeek::Current();
  auto names = Names(Picker()->availableDinos());
  EXPECT_EQ(std::count(names.begin(), names.end(), alwaysOffered->name()), 1);
}

TEST_F(PickerTest, TheGridTakesItsColumnsTwoFramesLaterAndTapsGoToTheAction) {
  struct Case {
    const char* name;
    bool tablet;
    float cell;
  };
  // One gap of 10 for every column and 1 more come off the width of 1000. Phone: 959 / 4 = 239.75.
  // Tablet: 949 / 5 = 189.8.
  const Case cases[] = {{"phone", false, (1000.f - 40 - 1) / 4}, {"tablet", true, (1000.f - 50 - 1) / 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    c.tablet ? Tablet() : Phone();
    std::vector<std::string> picked;
    GenericDinoSelection::Callback action = [&](DinosaurBase* d) { picked.push_back(d->name()); };
    // Opened directly, since OpenWindow waits until everything has settled and would run past the
    // frames this test looks at.
    UI::Open<Window>(WindowReference(kPicker.guid), std::any(action));
    Step();  // initialised
    auto* picker = UI::GetWindow<GenericDinoSelection>();
    ASSERT_NE(picker, nullptr);
    Step();
    // The grid still has the cell size it had before the picker worked out its own.
    EXPECT_FLOAT_EQ(picker->_grid->cellSize().x, 100);  // not yet
    Step(2);
    EXPECT_FLOAT_EQ(picker->_grid->cellSize().x, c.cell);
    EXPECT_FLOAT_EQ(picker->_grid->cellSize().y, c.cell / 1.16f);
    // The picker does not guard against repeated taps; the games do.
    picker->icons()[1]->button()->Press();
    picker->icons()[1]->button()->Press();
    EXPECT_EQ(picked, (std::vector<std::string>(2, picker->availableDinos()[1]->name())));
  }
  EXPECT_FLOAT_EQ((1000.f - 40 - 1) / 4, 239.75f);
}

// ---- the setup window ----

class SetupTest : public PickerTest {
 protected:
  TestSetup* Setup(std::any parameter = {}) { return OpenWindow<TestSetup>(kSetup, std::move(parameter)); }
};

// Only an explicit false puts the picker first; true and no parameter both start with the
// instructions.
TEST_F(SetupTest, TheParameterDecidesWhichComesFirst) {
  struct Case {
    const char* name;
    std::any parameter;
    bool pickerFirst;
  };
  const Case cases[] = {{"false", std::any(false), true}, {"true", std::any(true), false}, {"none", std::any(), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    MenuHUD* hud = OpenShell();
    ASSERT_NE(hud, nullptr);
    const MenuHUD::HUDButton saved = MenuHUD::LastOpenButton();
    // A loading window is opened beforehand so that the setup has one to close; otherwise the
    // "none" below would prove nothing.
    UI::Open<Window>(WindowReference(kLoading.guid));
    TestSetup* setup = Setup(c.parameter);
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->pickerFirst(), c.pickerFirst);
    // Both windows are open in every row. The parameter decides only which one can be seen, so
    // switching between them later is a fade and not a new opening.
    EXPECT_EQ(Showing(WindowLayers::Foreground), "Picker");
    EXPECT_EQ(Showing(WindowLayers::Middleground), "Instructions");
    EXPECT_EQ(Visible(UI::GetWindow(WindowLayers::Foreground)), c.pickerFirst);
    EXPECT_EQ(Visible(UI::GetWindow(WindowLayers::Middleground)), !c.pickerFirst);
    // The game has the screen: no shell, no loading window, landscape; the section saved
    // before stays saved, so that leaving the game returns to it.
    EXPECT_EQ(Showing(WindowLayers::HUD), "none");
    EXPECT_EQ(Showing(WindowLayers::Loading), "none");
    EXPECT_EQ(ca::zepho::mobile::DeviceOrientation::_current(), Orientation::Landscape);
    // If the saved section were Games already, the next check could not tell whether the setup had
    // overwritten it.
    EXPECT_NE(saved, MenuHUD::HUDButton::Games);
    EXPECT_EQ(MenuHUD::LastOpenButton(), saved);
  }
}

// Walks from the instructions to the picker, into the game and back, then repeats the first step
// with a dinosaur already chosen.
TEST_F(SetupTest, ClosingTheInstructionsLeadsToThePickerOrStraightToTheGame) {
  TestSetup* setup = Setup();
  ASSERT_NE(setup, nullptr);  // no shell open: the section marking is skipped
  auto* instructions = UI::GetWindow<UpdatedGameInstruction>();
  instructions->Skip();
  ASSERT_TRUE(Settle(false));
  // No dinosaur is selected yet, so closing the instructions shows the picker and starts nothing.
  EXPECT_TRUE(setup->started.empty());
  EXPECT_TRUE(Visible(UI::GetWindow(WindowLayers::Foreground)));
  EXPECT_FALSE(Visible(UI::GetWindow(WindowLayers::Middleground)));
  // A pick starts the game with that dinosaur.
  auto* picker = UI::GetWindow<GenericDinoSelection>();
  picker->icons()[2]->button()->Press();
  EXPECT_EQ(setup->started, std::vector<std::string>{picker->availableDinos()[2]->name()});
  // The picker's back control brings the instructions back.
  picker->BackToInstructions();
  ASSERT_TRUE(Settle(false));
  EXPECT_TRUE(Visible(UI::GetWindow(WindowLayers::Middleground)));
  EXPECT_FALSE(Visible(UI::GetWindow(WindowLayers::Foreground)));

  // With a dinosaur already selected, the instructions go straight to the game.
  DinoSelection::Set(Orv("Orv_S102"));
  // The instructions have two pages and begin at the first one again, so two steps forward close
  // them.
  instructions->Navigation(+1);
  instructions->Navigation(+1);
  EXPECT_EQ(setup->started.back(), "Orv_S102");
  // One start from the pick and one from the instructions; no step in between started the game a
  // second time.
  EXPECT_EQ(setup->started.size(), 2u);
}

TEST_F(SetupTest, BackLeavesForTheMenuOnce) {
  DinoSelection::Set(Orv("Orv_S102"));
  TestSetup* setup = Setup(std::any(false));
  ASSERT_NE(setup, nullptr);
  // Empties the journal, so that what is taken below holds only the way out.
  TakeJournal();
  EXPECT_EQ(setup->BackButton(), nullptr);
  // The first press blocks further input and clears the selection at once, before any frame
  // passes. The second press therefore finds the window already leaving.
  EXPECT_FALSE(setup->canInput());
  EXPECT_EQ(DinoSelection::_current(), nullptr);
  EXPECT_EQ(setup->BackButton(), nullptr);  // ignored
  ASSERT_TRUE(Settle(false));
  auto journal = TakeJournal();
  // A single loading window for two presses shows that the second one did not begin another exit.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Loading<-Loading"), 1);
  EXPECT_TRUE(JournalHas(journal, "scene:Main"));
  EXPECT_EQ(Showing(WindowLayers::Foreground), "none");
  EXPECT_EQ(Showing(WindowLayers::Middleground), "none") << "its instructions do not stay behind the menu";
  EXPECT_EQ(UI::GetWindow<TestSetup>(), nullptr);
  EXPECT_EQ(ca::zepho::mobile::DeviceOrientation::_current(), Orientation::Portrait);
}

// ---- the end and pause popup ----

TEST_F(GameWindowsTest, ThePopupShowsTheDinosaurAndReplaysOnce) {
  // The popup takes its dinosaur from the current selection when it opens, so this has to come
  // first.
  DinoSelection::Set(Orv("Orv_S102"));
  // Set low beforehand, so that the high priority checked below can only come from Replay.
  engine::Application::SetBackgroundLoadingPriority(engine::ThreadPriority::Low);
  auto* popup = OpenWindow<TestPopup>(kPopup);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->_dinoIcon->_dino(), Orv("Orv_S102"));
  EXPECT_FALSE(popup->_dinoIcon->button()->interactable());
  TakeJournal();

  // The first choice wins: the second Replay and the QuitGame after it are ignored, so the menu's
  // scene is never loaded.
  popup->Replay();
  popup->Replay();
  popup->QuitGame();
  EXPECT_EQ(engine::Application::backgroundLoadingPriority(), engine::ThreadPriority::High);
  ASSERT_TRUE(Settle(false));
  auto journal = TakeJournal();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Loading<-Loading"), 1);
  EXPECT_TRUE(JournalHas(journal, "scene:Game"));
  EXPECT_FALSE(JournalHas(journal, "scene:Main"));
  // The popup goes once the game's scene is there.
  EXPECT_GT(StepUntil([] { return UI::GetWindow<TestPopup>() == nullptr; }, 30), 0);
  EXPECT_EQ(DinoSelection::_current(), Orv("Orv_S102"));  // the same dinosaur plays again
}

TEST_F(GameWindowsTest, QuitGoesBackToTheMenuOnce) {
  DinoSelection::Set(Orv("Orv_S102"));
  // Puts a window on the Foreground layer, so the check below can show that quitting closes it
  // along with the popup.
  UI::Open<Window>(WindowReference(kPicker.guid));
  auto* popup = OpenWindow<TestPopup>(kPopup);
  ASSERT_NE(popup, nullptr);
  TakeJournal();
  popup->QuitGame();
  popup->QuitGame();
  popup->Replay();
  // Quitting clears the selection at once, whereas Replay keeps it for the next round.
  EXPECT_EQ(DinoSelection::_current(), nullptr);
  ASSERT_TRUE(Settle(false));
  auto journal = TakeJournal();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Loading<-Loading"), 1);
  EXPECT_TRUE(JournalHas(journal, "scene:Main"));
  EXPECT_FALSE(JournalHas(journal, "scene:Game"));
  EXPECT_EQ(Showing(WindowLayers::Foreground), "none");
  EXPECT_EQ(UI::GetWindow<TestPopup>(), nullptr);
  EXPECT_EQ(ca::zepho::mobile::DeviceOrientation::_current(), Orientation::Portrait);
}

}  // namespace
}  // namespace kuvo::testing
