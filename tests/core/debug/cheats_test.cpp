/*
 * Runs the development cheats and the debug window as the app would, on top of the sample
 * catalogue. Each test first calls Run() to fix the build kind and the backend environment,
 * because the panels decide from these whether to show themselves; only then does it create panels
 * and call their button handlers directly. The effects are read from the shared stores and from
 * the game components placed in the scene. Build flags, the gesture flag and the time scale are
 * shared state, so they are put back afterwards.
 */
#include <gtest/gtest.h>

#include "backend/appcms/app_environment.h"
#include "core/debug/cheat.h"
#include "core/debug/debug_window.h"
#include "core/selection/dino_selection.h"
#include "core/weekly/dino_of_the_week.h"
#include "framework/ui/kuvo_ui_content.h"
#include "framework/ui/ui.h"
#include "games/nurturing/game_manager.h"
#include "games/nurturing/missions_controller.h"
#include "games/orvinet/trail_end.h"
#include "platform/engine/application.h"
#include "platform/engine/prefs.h"
#include "platform/ui/text.h"
#include "scan/ar/vuforia_lab.h"
#include "scan/paddock/paddock_sample_content.h"
#include "screens/home/home_intro.h"
#include "screens/home/whats_new_popup_loader.h"
#include "tests/support/catalogue_fixture.h"

namespace {

using ca::zepho::AppEnvironment;
using ca::zepho::Cheat;
using ca::zepho::DinosaurDatabase;
using ca::zepho::DinoSelection;
using ca::zepho::ForceCheat;
using engine::Application;
using engine::GameObject;
using Env = AppEnvironment::Values;

class CheatTest : public kuvo::testing::CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    ASSERT_TRUE(LoadSample(kuvo::testing::Date("20/01/2024 12:00:00")));
  }
  void TearDown() override {
    // Both flags belong to the application and not to the fixture, so a debug build set by one
    // test would otherwise still hold in the next.
    Application::SetIsDebugBuild(false);
    Application::SetIsEditor(false);
    CatalogueTest::TearDown();
  }
  // The build kind and the environment the backend's file names.
  static void Run(bool debugBuild, Env environment) {
    Application::SetIsDebugBuild(debugBuild);
    // The same version as in the JSON below, and set before it is parsed, so that the entry with
    // the wanted environment is the one for this run.
    Application::SetVersion("9.9.9");
    auto* asset = engine::ScriptableObject::CreateInstance<AppEnvironment>();
    asset->ParseVersionJson(R"({"_appEnvironments":[{"_versionAndBuildNumber":"9.9.9","_environment":)" +
                                std::to_string(static_cast<int>(environment)) + "}]}",
                            true);
  }
  template <typename T>
  static T* Panel(const char* name = "Panel") {
    // The component does its start-up check while it is added, so Run() has to come before this.
    auto* o = GameObject::Create(name);
    return o->AddComponent<T>();
  }
};

// The panels show themselves only where the build allows the development tools, whatever
// environment the backend names; the gesture counts only there too.
TEST_F(CheatTest, PanelsAndHotSpotsShowOnlyWhereTheBuildAllowsThem) {
  struct Case {
    const char* name;
    bool debugBuild;
    Env environment;
    bool gesture;
    bool panelShown, hotSpotsShown;
  } cases[] = {
      {"a production release", false, Env::Production, false, false, false},
      {"a release the backend calls development", false, Env::Development, false, false, false},
      {"a staging release with the gesture done", false, Env::Staging, true, false, false},
      {"a debug build in production", true, Env::Production, false, true, false},
      {"a debug build in staging", true, Env::Staging, false, true, true},
  };
  // The panel follows the build kind alone. The hot spots also need the environment: of the two
  // debug builds only the staging one shows them. In release builds neither a development
  // environment nor a finished gesture opens anything.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Run(c.debugBuild, c.environment);
    // A static flag that outlives the objects, so it is set anew for each case and cleared after
    // the loop.
    ForceCheat::_isActive = c.gesture;
    auto* panel = Panel<ca::zepho::CheatOrvinet>();
    EXPECT_EQ(panel->gameObject()->activeSelf(), c.panelShown);
    EXPECT_EQ(Cheat::CheatsVisible(), c.panelShown);
    EXPECT_EQ(ca::zepho::DebugWindow::ShouldOpen(), c.debugBuild);
    auto* spots = Panel<ForceCheat>("HotSpots");
    // The panel was checked right after its creation; the hot spots are checked after one frame
    // has run.
    Step();
    EXPECT_EQ(spots->gameObject()->activeSelf(), c.hotSpotsShown);
  }
  ForceCheat::_isActive = false;
}

TEST_F(CheatTest, HoldingBothHotSpotsForFiveSecondsSwitchesTheCheatsOn) {
  Run(true, Env::Staging);
  auto* root = GameObject::Create("HotSpots");
  auto* spots = root->AddComponent<ForceCheat>();
  GameObject* btn[2];
  for (int i = 0; i < 2; ++i) {
    btn[i] = GameObject::Create(i == 0 ? ForceCheat::BTN1 : ForceCheat::BTN2, root->transform());
    (i == 0 ? spots->_cheat1 : spots->_cheat2) = btn[i]->AddComponent<engine::ui::Image>();
  }
  Step();
  // The press is sent to the component on the root, and the event's raycast target says which of
  // the two buttons was hit.
  auto press = [&](GameObject* on) {
    engine::ui::PointerEventData data;
    data.pointerCurrentRaycast.gameObject = on;
    spots->OnPointerDown(data);
  };
  engine::ui::PointerEventData up;

  // Let go after three seconds: nothing, and both spots clear.
  press(btn[0]);
  // White marks a spot that is held; clear is the released state and green the finished gesture.
  EXPECT_EQ(spots->_cheat1->color(), (engine::Color{1, 1, 1, 1}));
  press(btn[1]);
  // Steps run at 30 a second, so this is three seconds. The 90 after the release bring the total
  // to six, more than the gesture needs, but the hold was broken and must not be added up.
  Step(90);
  spots->OnPointerUp(up);
  Step(90);
  EXPECT_FALSE(ForceCheat::_isActive);
  EXPECT_EQ(spots->_cheat2->color(), (engine::Color{0, 0, 0, 0}));

  // Hold both for five seconds of real time, whatever the game's time scale.
  engine::Time::SetTimeScale(0);
  press(btn[0]);
  press(btn[1]);
  // 149 frames are about 4.97 seconds, just short of five. The three after them make 152, about
  // 5.07 seconds, so the switch happens inside that short span.
  Step(149);
  EXPECT_FALSE(ForceCheat::_isActive);
  Step(3);
  EXPECT_TRUE(ForceCheat::_isActive);
  // One vibration for the whole gesture, not one for each frame the buttons stay down.
  EXPECT_EQ(ForceCheat::_vibrations, 1);
  EXPECT_EQ(spots->_cheat1->color(), (engine::Color{0, 1, 0, 1}));
  // The scale is global and would leave later tests standing still.
  engine::Time::SetTimeScale(1);
}

TEST_F(CheatTest, TheLabCheatsSwitchTheVisionAndHideThePanel) {
  Run(true, Env::Production);
  for (auto [thermal, mode] : {std::pair{true, ca::zepho::Vision::Mode::Thermal}, {false, ca::zepho::Vision::Mode::XRay}}) {
    // Vision and lab tracking sit on one object, as the cheat has to reach both: it initialises
    // the lab and sets the mode.
    auto* lab = GameObject::Create("Lab");
    auto* vuforia = lab->AddComponent<ca::zepho::VuforiaLab>();
    auto* vision = lab->AddComponent<ca::zepho::Vision>();
    auto* panel = Panel<ca::zepho::CheatLab>();
    if (thermal) panel->ActivateLabThermal();
    else panel->ActivateLabXRay();
    EXPECT_TRUE(vuforia->_initialised());
    EXPECT_EQ(vision->_mode(), mode);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // Destroyed at once, so the second round finds only its own lab and the last check finds none.
    engine::Object::DestroyImmediate(lab);
  }
  auto* alone = Panel<ca::zepho::CheatLab>();
  alone->ActivateLabXRay();
  EXPECT_TRUE(alone->gameObject()->activeSelf()) << "without a lab the panel stays";
}

TEST_F(CheatTest, TheGameCheatsEndGamesAndForceMissions) {
  Run(true, Env::Production);
  auto* dino = static_cast<ca::zepho::DinosaurOrvinet*>(Dino("Orv_L103", "orvinet"));
  // The nurturing cheat has no dinosaur of its own to name; the badge goes to the selected one, so
  // the selection has to be made first.
  DinoSelection::Set(dino);
  auto* game = GameObject::Create("Nurturing");
  auto* manager = game->AddComponent<ca::zepho::nurturing::GameManager>();
  auto* missions = game->AddComponent<ca::zepho::nurturing::MissionsController>();
  auto* nurturing = Panel<ca::zepho::CheatNurturing>();
  using Badge = ca::zepho::UnlockedOrvinetDino::NurturingBadge;
  // Each win raises the badge one step: Easy, Medium, Hard. The fourth finds it at the top and
  // leaves it there.
  for (Badge expected : {Badge::Easy, Badge::Medium, Badge::Hard, Badge::Hard}) {
    nurturing->WinGame();
    EXPECT_EQ(DinosaurDatabase::GetNurturingBadge(dino), expected);
  }
  nurturing->LoseGame();
  EXPECT_FALSE(manager->_won());
  nurturing->SetMissionBasic(3);
  nurturing->WinMission();
  EXPECT_EQ(missions->_completedCount(), 0) << "no mission runs: there is nothing to complete";

  auto* race = GameObject::Create("Race");
  auto* orvinet = race->AddComponent<ca::zepho::orvinet::GameManager>();
  auto* energy = race->AddComponent<ca::zepho::orvinet::EnergyController>();
  auto* end = race->AddComponent<ca::zepho::orvinet::EndTrailDinosaur>();
  auto* panel = Panel<ca::zepho::CheatOrvinet>();
  panel->WinRace();
  // The win is seen at the trail end, which counts as reached without any running.
  EXPECT_TRUE(end->_reached());
  panel->LoseRace();
  // Losing empties the energy, which ends the race as not won and switches the energy component
  // off.
  EXPECT_EQ(energy->_energy(), 0.f);
  EXPECT_TRUE(orvinet->_ended());
  EXPECT_FALSE(orvinet->_won());
  EXPECT_FALSE(energy->enabled());
}

TEST_F(CheatTest, TheHomeCheatsChangeTheWishlistTheWhatsNewChecksAndTheWeeklyDinosaur) {
  Run(true, Env::Development);
  auto* home = GameObject::Create("Home");
  home->AddComponent<ca::zepho::HomeIntro>();
  home->AddComponent<ca::zepho::WhatsNewPopupLoader>();
  auto* o = GameObject::Create("HomePanel");
  // Inactive while the component is added, so its start-up waits until the three fields below are
  // filled. SetActive(true) then starts it with everything in place.
  o->SetActive(false);
  auto* panel = o->AddComponent<ca::zepho::CheatHome>();
  panel->_skipBtn = GameObject::Create("Skip");
  panel->_buttons = GameObject::Create("Buttons", o->transform());
  panel->_dOTW = GameObject::Create("Dotw", o->transform())->AddComponent<engine::ui::Text>();
  o->SetActive(true);
  EXPECT_TRUE(panel->_skipBtn->activeSelf()) << "the intro was not shown yet";
  EXPECT_FALSE(panel->_buttons->activeSelf());
  EXPECT_EQ(panel->_dOTW->text(), "Next DOTW Dinos/Velorap");

  panel->WhatsNewGame();
  panel->WhatsNewGame();
  panel->WhatsNewVideo();
  panel->WhatsNewDinos();
  // Each press appends "/test", so two presses give "/test/test" and the stored list differs from
  // the real one every time.
  EXPECT_EQ(engine::PlayerPrefs::GetString("AvailableGames"), "/test/test");
  EXPECT_EQ(engine::PlayerPrefs::GetString("LastVideo"), "DifferentVideo");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("DinoCount"), 1);

  panel->WishlistAllDinos();
  // Compared with the joined list of the current lines: legacy dinosaurs cannot be wished for.
  EXPECT_EQ(DinosaurDatabase::GetAllWishlisted().size(), DinosaurDatabase::_allUpdatedDinos.size());
  panel->RemoveAllDinosWishlist();
  EXPECT_TRUE(DinosaurDatabase::GetAllWishlisted().empty());

  auto* before = ca::zepho::DinoOfTheWeek::Current();
  panel->NextDOTW();
  auto* after = ca::zepho::DinoOfTheWeek::Current();
  // The label is the prefix and the name key. With no current dinosaur only the prefix remains,
  // including its trailing space.
  EXPECT_EQ(panel->_dOTW->text(), "Next DOTW " + (after ? after->_nameKey : std::string()));
  (void)before;
  panel->HideSkipOnClick();
  EXPECT_FALSE(panel->_skipBtn->activeSelf());
}

TEST_F(CheatTest, TheCardCheatsToggleTheLockAndBuildOneButtonPerClip) {
  Run(true, Env::Production);
  // Windows, UI and the sample prefabs have to be registered before the model is requested below.
  ca::zepho::ui::KuvoUIContent::RegisterBuiltIn();
  ca::zepho::ui::UI::Instance();
  ca::zepho::PaddockSampleContent::Register(
      nlohmann::json::parse(kuvo::testing::ReadSourceFile("data/catalogue/content_catalog.json")));
  auto* dino = Dino("Orv_L103", "orvinet");
  auto handle = dino->_prefabRef.InstantiateAsync();
  // The model arrives asynchronously, so frames are run until the handle is done. The animation
  // buttons are built from its clips.
  StepUntil([&] { return handle.IsDone(); });
  ASSERT_NE(handle.Result(), nullptr);

  auto* panel = Panel<ca::zepho::CheatDinocard>();
  panel->ActiveAnimationButton();
  ASSERT_EQ(panel->_buttons.size(), 4u) << "Idle, Walk, Roar, Action: a repeated clip name is made once";
  auto* first = panel->transform()->GetChild(0)->gameObject();
  // The clips are handled in order, but each button is put in front of the others, so the last one
  // made is child 0.
  EXPECT_EQ(first->GetComponentInChildren<engine::ui::Text>()->text(), "Action") << "each new button goes first";
  // The buttons are built by the first press only. The second press hides them and the third shows
  // the same ones again.
  panel->ActiveAnimationButton();
  for (auto& b : panel->_buttons) EXPECT_FALSE(b->activeSelf());
  panel->ActiveAnimationButton();
  for (auto& b : panel->_buttons) EXPECT_TRUE(b->activeSelf());

  DinoSelection::Set(dino);
  ASSERT_FALSE(DinoSelection::_isUnlocked());
  panel->ToggleDinoLock();
  EXPECT_TRUE(DinosaurDatabase::GetUnlocked(dino));
  // Selected again after the lock has changed, so that the next toggle starts from a fresh
  // selection.
  DinoSelection::Set(dino);
  panel->ToggleDinoLock();
  EXPECT_FALSE(DinosaurDatabase::GetUnlocked(dino));
  panel->UnlockAll();
  EXPECT_TRUE(DinosaurDatabase::GetUnlocked(dino));
  panel->LockAll();
  EXPECT_FALSE(DinosaurDatabase::GetUnlocked(dino));
}

TEST_F(CheatTest, TheDebugWindowShowsTheFrameRateAndTheRun) {
  Run(true, Env::Staging);
  ca::zepho::ui::KuvoUIContent::RegisterBuiltIn();
  ca::zepho::ui::UI::Instance();
  auto handle = ca::zepho::DebugWindow::OpenIfAllowed();
  ASSERT_NE(handle, nullptr);
  // Set after the window was opened, so the text shows that the window reads the value while it
  // runs.
  Application::SetBackgroundLoadingPriority(engine::ThreadPriority::High);
  // A little over one second at 30 frames a second, which gives the frame counter enough to show
  // 30.
  Step(40);
  auto* w = ca::zepho::ui::UI::GetWindow<ca::zepho::DebugWindow>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->_fpsText->text(), "FPS: 30");
  EXPECT_EQ(w->_environmentText->text(), "Staging");
  // Version and build number joined by an underscore; the version is the one set in Run().
  EXPECT_EQ(w->_versionAndBuildText->text(), "9.9.9_0");
  EXPECT_EQ(w->_backgroundLoadingText->text(), "High");
  // Only the beginning is compared, because the time itself varies.
  EXPECT_EQ(w->_timeSpent->text().rfind("TimeSpent", 0), 0u);
  // Three times 1024³ bytes and five more: shown in whole units, the remainder is dropped and "3"
  // is left. The LL keeps the product out of 32-bit arithmetic, which ends at 2147483647.
  w->SetDeviceSpace(3LL * 1024 * 1024 * 1024 + 5);
  EXPECT_EQ(w->_deviceSpaceText->text(), "Space : 3");

  // The same window opened above for a debug build in staging; a development environment does not
  // make up for the release build.
  Run(false, Env::Development);
  EXPECT_EQ(ca::zepho::DebugWindow::OpenIfAllowed(), nullptr) << "a release build never opens it";
}

}  // namespace
