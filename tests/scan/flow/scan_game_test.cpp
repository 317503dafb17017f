// The scan view inside a mini-game: the unlock before the animation's wait, the film line
// back to the game's set-up (outside the soundscape game), every other dinosaur to its
// paddock, the ways back, and the game scan window's back action.
#include "scan/scan_game.h"

#include <gtest/gtest.h>

#include "core/catalogue/dinosaur.h"
#include "core/selection/dino_selection.h"
#include "framework/mobile/device_orientation.h"
#include "platform/ui/ui_driver.h"
#include "scan/paddock/dinosaur_prefab.h"
#include "scan/scan_animation_emberfall.h"
#include "scan/scan_window_game.h"
#include "screens/windows/instructions_window.h"
#include "tests/scan/flow/scan_flow_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::DinosaurDatabase;
using ca::zepho::ScanGame;
using engine::android::PermissionAnswer;
using engine::ui::UiDriver;

// Runs the in-game scan view from a marker coming into view to the window or paddock it ends at.
// The loading and set-up windows are logging templates, so a run's outcome can be read from
// OpenedWindows as names and parameters in opening order. EnterGameScan opens the game's scan
// window before it builds the view, and a marker is shown only once the view has stopped working.
// The unlock state and recorded events show what happened before the first window opened.
const ScreenAddress kGameScanWindow{"window:TestGameScan", "000000000000000000000000000000c1"};
// Templates are registered under these guids and opened again through references made from the
// same guids, so both sides must use the same constant.
const ScreenAddress kGameLoading{"window:TestGameLoading", "000000000000000000000000000000c2"};
const ScreenAddress kGameSetup{"window:TestGameSetup", "000000000000000000000000000000c3"};

// A game's scan window: two buttons and the target frame.
class TestScanWindowGame : public ca::zepho::ScanWindowGame {
 public:
  // Writes the bare name, without the parameter that LoggingWindow adds, so the entry reads
  // "SetupGame" and not "SetupGame -".
  void SetupGame() override { OpenedWindows().push_back("SetupGame"); }
};

class ScanGameTest : public ScanFlowTest {
 protected:
  // Runs again for every table row through FreshRun or a direct call, so the game's templates are
  // registered anew in each world.
  void SetUp() override {
    ScanFlowTest::SetUp();
    Logging(kGameLoading.guid, "GameLoading", WindowLayers::Loading);
    Logging(kGameSetup.guid, "GameSetup", WindowLayers::Foreground);
    engine::content::Addressables::RegisterTemplate(kGameScanWindow.guid, "GameScan", [](engine::GameObject& root) {
      using namespace ca::zepho::ui::templates;
      auto* w = MakeWindowRoot<TestScanWindowGame>(
          root, {WindowLayers::Middleground, Window::BackBehaviour::Close, false, true});
      w->_vumMarkTargetImage = AddImage(root, "Target", Place::At({0.5f, 0.5f}, {600, 600}));
      // The target picture is large and central; it must not take taps meant for what lies beneath
      // it.
      w->_vumMarkTargetImage->SetRaycastTarget(false);
      // The buttons share one position because the tests only read whether they are active.
      for (const char* name : {"Play", "Help"})
        w->_buttons.emplace_back(AddButton(root, name, Place::At({0.5f, 0.1f}, {200, 100}))->gameObject());
      w->_loading = WindowReference(kGameLoading.guid);
    });
  }

  // The game's scan view as its set-up switches it on; the camera dialog answers as set.
  ScanGame* EnterGameScan(bool soundscape) {
    UI::Open<Window>(WindowReference(kGameScanWindow.guid));
    EXPECT_TRUE(Settle());
    MakeArCamera();
    auto* root = engine::GameObject::Create("GameScan");
    // The object stays off until its references and the marker listener are in place, because
    // switching it on is what starts the view.
    root->SetActive(false);
    auto* initializer = root->AddComponent<ca::zepho::VuforiaInitializer>();
    auto* observer = root->AddComponent<engine::ar::MarkerObserver>();
    auto* scan = root->AddComponent<ScanGame>();
    scan->_vuforiaInitializer = initializer;
    scan->_scanAnimation = ca::zepho::ScanViews::BuildEmberfallAnimation(*root);
    scan->_loading = WindowReference(kGameLoading.guid);
    scan->_setup = WindowReference(kGameSetup.guid);
    scan->_mainHUD = WindowReference(screens::MENU_HUD.guid);
    // The view switches this object off when the set-up takes over, which the first test checks
    // through the view's own game object.
    scan->_scan = root;
    scan->_isSoundScapeGame = soundscape;
    observer->onMarkerFound().AddScoped(scan, [scan](const auto& m) { scan->OnTargetFound(m); });
    root->SetActive(true);
    // Ends when the view is ready to scan or, after a refused camera, when the first window opens.
    // It gives up after 60 frames without failing, so callers check _Working themselves.
    StepUntil([scan] { return !scan->_Working() || !OpenedWindows().empty(); }, 60);
    return scan;
  }

  // False when the window is missing as well as when a single button is hidden.
  static bool ButtonsShown() {
    auto* w = UI::GetWindow<TestScanWindowGame>();
    if (!w) return false;
    for (auto& b : w->_buttons)
      if (!b->activeSelf()) return false;
    return true;
  }
};

TEST_F(ScanGameTest, TheDinosaurIsUnlockedAtOnceAndLeadsToTheSetUpOrItsPaddock) {
  struct Case {
    const char* name;
    const char* line;
    std::uint64_t id;
    const char* templateName;
    bool soundscape;
    bool toPaddock;
    std::vector<std::string> opened;
  };
  // The first two rows scan the same dinosaur, so only the soundscape flag decides between set-up
  // and paddock. The third belongs to another line and goes to its paddock even outside that game.
  // "GameSetup false" means the window got a bool parameter; "-" means it got none.
  const Case cases[] = {
      {"Emb_M401", "emberfall", 401, "Vobo3_Medium", false, false, {"GameLoading -", "GameSetup false"}},
      {"Emb_M401", "emberfall", 401, "Vobo3_Medium", true, true, {"GameLoading -", "Card_Serie_Emberfall -"}},
      {"Wild_S054", "wildmere", 54, "Vobo22_Small", false, true, {"GameLoading -", "Card_Serie_Wildmere -"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.soundscape ? " in the soundscape game" : ""));
    FreshRun();
    auto* dino = Dino(c.name, c.line);
    ScanGame* scan = EnterGameScan(c.soundscape);
    ASSERT_FALSE(scan->_Working());
    // An instructions window open over the view goes when a dinosaur is found.
    auto* help = engine::ScriptableObject::CreateInstance<ca::zepho::Instructions>();
    help->_instructions.push_back({});
    UI::Open<Window>(*ca::zepho::ui::KuvoUIContent::GetInstructionsWindow(),
                     ca::zepho::Instructions::Options(help, {}, {}));
    ASSERT_TRUE(Settle());
    ASSERT_NE(UI::GetWindow<ca::zepho::ui::InstructionsWindow>(), nullptr);

    Show(c.id, c.templateName);
    // Show has stepped one frame only, so unlock, hidden buttons and the single recorded event
    // must all come with the find itself, not after the animation.
    EXPECT_TRUE(DinosaurDatabase::GetUnlocked(dino));
    EXPECT_FALSE(ButtonsShown());
    EXPECT_EQ(events.size(), 1u);
    Step(10);
    EXPECT_EQ(UI::GetWindow<ca::zepho::ui::InstructionsWindow>(), nullptr);
    EXPECT_FALSE(UiDriver::Find("Target")->activeSelf());
    // Nothing opens before the animation's time.
    Step(90);
    // One frame in Show, then ten and ninety more: 101 frames after the marker, still no window
    // has opened.
    EXPECT_TRUE(OpenedWindows().empty());
    Step(10);
    ASSERT_TRUE(Settle(false));
    // Loading and the window after it open at different times, so the wait is for the expected
    // number of entries. The full comparison after settling also catches an extra one.
    StepUntil([&] { return OpenedWindows().size() >= c.opened.size(); }, 300);
    ASSERT_TRUE(Settle(false));
    EXPECT_EQ(OpenedWindows(), c.opened) << Layers() << " scene " << ActiveScene();
    if (c.toPaddock) {
      EXPECT_EQ(ca::zepho::DinoSelection::_current(), dino);
      EXPECT_EQ(engine::GameObject::FindObjectsOfType<ca::zepho::DinosaurPrefab>().size(), 1u);
      EXPECT_NE(UI::GetWindow<MenuHUD>(), nullptr);
      EXPECT_EQ(ca::zepho::mobile::DeviceOrientation::_current(), ca::zepho::mobile::Orientation::Portrait);
    } else {
      // Neither downloaded nor shown: the set-up takes over and the scan view is off.
      EXPECT_EQ(engine::GameObject::FindObjectsOfType<ca::zepho::DinosaurPrefab>().size(), 0u);
      EXPECT_FALSE(scan->gameObject()->activeSelf());
    }
  }
}

TEST_F(ScanGameTest, AFailedDownloadOrARefusedCameraGoesBackToTheSetUp) {
  struct Case {
    const char* name;
    PermissionAnswer camera;
    bool scans;
  };
  const Case cases[] = {
      // No built-in content and no host: the download fails.
      {"failed download", PermissionAnswer::Grant, true},
      {"camera refused", PermissionAnswer::DenyAndDontAskAgain, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // FreshRun does not fit here, as it always grants the camera and by default registers the
    // content that would make the download unnecessary.
    TearDown();
    SetUp();
    CameraAnswer(c.camera);
    ScanGame* scan = EnterGameScan(false);
    if (c.scans) {
      ASSERT_FALSE(scan->_Working());
      Show(54, "Vobo22_Small");
    }
    ASSERT_GT(StepUntil([] { return OpenedWindows().size() >= 2; }, 300), 0);
    ASSERT_TRUE(Settle(false));
    EXPECT_EQ(OpenedWindows(), (std::vector<std::string>{"GameLoading -", "GameSetup false"}));
    EXPECT_TRUE(scan->_Working());
    // The unlock comes before the download, so it stays although the download fails. In the
    // refused row no marker was shown, so the dinosaur stays locked.
    EXPECT_EQ(DinosaurDatabase::GetUnlocked(Dino("Wild_S054", "wildmere")), c.scans);
  }
}

TEST_F(ScanGameTest, TheGameScanWindowsBackGoesThroughTheLoadingWindowToTheGame) {
  UI::Open<Window>(WindowReference(kGameScanWindow.guid));
  ASSERT_TRUE(Settle());
  auto* w = UI::GetWindow<TestScanWindowGame>();
  ASSERT_NE(w, nullptr);
  // Back hands over no window and opens nothing within the call; both entries appear only while
  // settling.
  EXPECT_EQ(w->BackButton(), nullptr);
  // The game's set-up follows once the loading window is on show.
  EXPECT_TRUE(OpenedWindows().empty());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(OpenedWindows(), (std::vector<std::string>{"GameLoading -", "SetupGame"}));
  // The back key takes the same way, the window staying open.
  OpenedWindows().clear();
  // The loading window is closed by hand so that the back key reaches the scan window below it.
  UI::CloseInstant(WindowLayers::Loading);
  ASSERT_TRUE(Settle());
  UiDriver::PressBack();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(OpenedWindows(), (std::vector<std::string>{"GameLoading -", "SetupGame"}));
  // The same pointer shows that the window was kept, not closed and built again, although its back
  // behaviour is Close.
  EXPECT_EQ(UI::GetWindow<TestScanWindowGame>(), w);
}

}  // namespace
}  // namespace kuvo::testing
