// The games tab as the app builds it: each entry downloads its game with the menu shell
// blocked, then opens the game's set-up (instructions first) or the runner's scene; a
// declined download leaves the tab as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include <nlohmann/json.hpp>

#include "content/download_windows.h"
#include "core/analytics/analytics.h"
#include "core/progress/game_progress.h"
#include "framework/mobile/device_orientation.h"
#include "games/nurturing/care_scene_content.h"
#include "games/orvinet/orvinet_scene_content.h"
#include "games/runner/runner_addresses.h"
#include "games/soundscape/sound_scape_instruction.h"
#include "games/soundscape/soundscape_content.h"
#include "platform/device/device.h"
#include "platform/engine/application.h"
#include "screens/games/games_window.h"
#include "screens/games/updated_game_instruction.h"
#include "platform/content/web_request.h"
#include "tests/support/content_fixture.h"
#include "tests/screens/collection/collection_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::GameProgress;
using ca::zepho::ui::GamesWindow;
using engine::device::Device;
using engine::device::NetworkReachability;
using Orientation = ca::zepho::mobile::Orientation;

// Adds to the collection tests' shell what a launch needs: the download popups, the content of
// three games, two empty runner scenes and a local host with small bundles. Tests that need other
// conditions change them after SetUp, as the declined download does.
class GamesWindowTest : public CollectionTest {
 protected:
  void SetUp() override {
    CollectionTest::SetUp();
    ca::zepho::assets::RegisterDownloadWindowTemplates();
    ca::zepho::nurturing::CareSceneContent::Register();
    ca::zepho::orvinet::OrvinetSceneContent::Register();
    ca::zepho::soundscape::SoundscapeContent::Register();
    ca::zepho::assets::CreateAssetsControllers();
    RegisterSection(screens::HOME_WINDOW, "HomeWindow", WindowLayers::Middleground);
    // The runner's scenes, empty: the test asks only which one loads.
    for (const auto& scene : {ca::zepho::runner::addresses::GAME_SCENE, ca::zepho::runner::addresses::SCROLL_MAP_SCENE})
      engine::content::Addressables::RegisterScene(scene.guid, std::string(scene.address).substr(6), [](engine::Scene&) {});
    // Cleared so that a test starts as on a fresh install, whatever an earlier one stored; the
    // runner test sets both values itself.
    GameProgress::SetRunnerTutoDone(false);
    ServeGames(1000);
  }
  void TearDown() override {
    // The base fixture goes first, so the host still exists while the shell that downloads from it
    // is taken down.
    CollectionTest::TearDown();
    host.reset();
  }

  // Each game's content as a bundle of `bytes` on a local content host, under the labels
  // and addresses of the app's catalogue.
  void ServeGames(std::size_t bytes) {
    // On a second call the new host is built before the assignment destroys the old one. The URL
    // variable and the catalogue must then be set again, as both are made from the new host.
    host = std::make_unique<ContentHost>(dataFolder() / "host");
    // The last character of the URL is cut because the bundle URLs below put their own slash after
    // {AssetUrl}.
    engine::content::Addressables::SetUrlVariable("AssetUrl", host->Url().substr(0, host->Url().size() - 1));
    nlohmann::json bundles = nlohmann::json::array(), addresses = nlohmann::json::array();
    for (const auto& [label, address] : std::vector<std::pair<std::string, std::string>>{
             {"game-runner", "game:game-runner"}, {"game-nurturing", "nurturing:CareRoom"},
             {"game-vehicle", "game:game-vehicle"}, {"game-soundscape", "game:game-soundscape"}}) {
      ContentHost::Bundle b = host->AddBundle(label, {address}, bytes);
      // Checksum and size come from the bundle the host really made, so the catalogue agrees with
      // the bytes served. The label doubles as bundle name, file name and source of the version
      // hash.
      bundles.push_back({{"name", label}, {"url", "{AssetUrl}/" + label + ".bundle"}, {"hash", VersionHash(label)},
                         {"crc", b.crc}, {"size", b.bytes.size()}, {"retryCount", 0}});
      addresses.push_back({{"key", address}, {"bundle", label}, {"labels", {label}}, {"type", "Asset"}});
    }
    engine::content::Addressables::SetCatalogJson(nlohmann::json{{"bundles", bundles}, {"addresses", addresses}}.dump());
  }

  // The shell on the games tab.
  GamesWindow* OpenTab() {
    OpenShell();
    // EXPECT, because ASSERT returns without a value and so fits only void functions. Callers
    // check the pointer, which is null when the tab did not open.
    EXPECT_TRUE(TapAndSettle("Footer/Games"));
    return UI::GetWindow<GamesWindow>();
  }
  // Taps an entry and lets the launch run (downloads included) until nothing moves.
  void Play(const std::string& entry) {
    // A failed ASSERT leaves only this method, so the calling test goes on and has to check where
    // the launch ended.
    ASSERT_TRUE(engine::ui::UiDriver::Tap("List/" + entry));
    // Every launch ends with the tab replaced or closed.
    Until([] { return UI::GetWindow<GamesWindow>() == nullptr; });
    Settle(false);
  }
  // Steps frames, waiting for the network, until `done` holds; false after `seconds` of
  // wall time.
  template <typename F>
  bool Until(F done, double seconds = 10) {
    // The deadline is in real time because the downloads go through a real local host; a frame
    // count would depend on how fast frames run.
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      if (done()) return true;
      engine::content::WebRequest::WaitForNetwork(2);
      Step();
    }
    // A last look, for a condition that came true in the final frame before the deadline.
    return done();
  }
  // The runner's scenes were registered under their address without its first six characters,
  // hence the bare names, such as ScrollMap, that the tests compare with.
  static std::string ActiveScene() { return engine::SceneManager::GetActiveScene()->name(); }

  std::unique_ptr<ContentHost> host;
};

TEST_F(GamesWindowTest, TheTabIsTheShellsGamesSectionWithOneEntryPerGame) {
  GamesWindow* tab = OpenTab();
  ASSERT_NE(tab, nullptr) << Layers();
  EXPECT_EQ(Showing(WindowLayers::Foreground), "GamesWindow");
  for (const char* entry : {"Runner", "Nurturing", "Orvinet", "SoundScape"})
    EXPECT_NE(engine::ui::UiDriver::Find("List/" + std::string(entry)), nullptr) << entry;
  EXPECT_FALSE(UI::GetWindow<MenuHUD>()->Blocked());
}

TEST_F(GamesWindowTest, ADeclinedDownloadLeavesTheTabOpenAndTheShellUsable) {
  // The game's content weighs more than the carrier-data threshold: on mobile data the
  // download asks first.
  ServeGames(3000000);
  Device::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  ASSERT_NE(OpenTab(), nullptr);
  ASSERT_TRUE(engine::ui::UiDriver::Tap("List/Nurturing"));
  // The result of the wait is not used; the ASSERT below repeats the condition and prints the
  // layers if time ran out.
  Until([this] { return Showing(WindowLayers::Popup) == "AssetMobileData"; });
  ASSERT_EQ(Showing(WindowLayers::Popup), "AssetMobileData") << Layers();
  EXPECT_TRUE(UI::GetWindow<MenuHUD>()->Blocked());
  Settle(false);

  // The popup is an instance of a template, so its object carries the engine's (Clone) suffix,
  // while Showing gives the name without it.
  ASSERT_TRUE(engine::ui::UiDriver::Tap("AssetMobileData(Clone)/Decline"));
  Settle();
  EXPECT_FALSE(UI::GetWindow<MenuHUD>()->Blocked());
  EXPECT_EQ(Showing(WindowLayers::Foreground), "GamesWindow");
  EXPECT_EQ(UI::GetWindow(WindowLayers::Popup), nullptr);
  EXPECT_EQ(ca::zepho::mobile::DeviceOrientation::_current(), Orientation::Portrait);
  // Still usable: the shell's buttons switch sections.
  ASSERT_TRUE(TapAndSettle("Footer/Collection"));
  EXPECT_EQ(Showing(WindowLayers::Foreground), "Collection");
}

TEST_F(GamesWindowTest, TheRunnerLoadsItsTutorialOnAFreshInstallAndItsCageMapOnceTheTutorialIsDone) {
  for (bool done : {false, true}) {
    SCOPED_TRACE(done);
    GameProgress::SetRunnerTutoDone(done);
    // The previous round ended in a runner scene, so the main scene is loaded again before the
    // shell opens.
    engine::content::Addressables::LoadSceneAsync(engine::content::ContentKey(
        engine::content::AssetReference(screens::MAIN_SCENE.guid)));
    Settle(false);
    // Emptied so that the "new" expected below must come from this launch and not from the round
    // before.
    ca::zepho::Analytics::_gameStr.clear();
    ASSERT_NE(OpenTab(), nullptr);
    Play("Runner");
    EXPECT_EQ(ActiveScene(), done ? "ScrollMap" : "Runner");
    EXPECT_EQ(ca::zepho::Analytics::_gameStr, "new");
    EXPECT_EQ(engine::Application::backgroundLoadingPriority(), engine::ThreadPriority::High);
    EXPECT_EQ(UI::GetWindow<GamesWindow>(), nullptr) << Layers();
    // The runner is played upright.
    EXPECT_EQ(ca::zepho::mobile::DeviceOrientation::_current(), Orientation::Portrait);
  }
}

// Both games use the same instruction window type, so finding the type is not enough: the object's
// name shows whether the right game's instructions opened.
TEST_F(GamesWindowTest, TheNurturingAndOrvinetSetUpsOpenInLandscapeWithTheirInstructionsFirst) {
  struct Case {
    const char* entry;
    const char* setup;
    const char* instructions;
  };
  for (const Case& c : {Case{"Nurturing", "SetupNurturing", "NurturingInstructions"},
                        Case{"Orvinet", "SetupOrvinet", "OrvinetInstructions"}}) {
    SCOPED_TRACE(c.entry);
    engine::content::Addressables::LoadSceneAsync(
        engine::content::ContentKey(engine::content::AssetReference(screens::MAIN_SCENE.guid)));
    Settle(false);
    // The first round ends in landscape; without this reset the second round's orientation check
    // would pass even if the launch turned nothing.
    ca::zepho::mobile::DeviceOrientation::Lock(Orientation::Portrait, false);
    ca::zepho::Analytics::_gameStr.clear();
    ASSERT_NE(OpenTab(), nullptr);
    Play(c.entry);
    EXPECT_EQ(UI::GetWindow<GamesWindow>(), nullptr) << Layers();
    EXPECT_EQ(ca::zepho::mobile::DeviceOrientation::_current(), Orientation::Landscape);
    EXPECT_EQ(ca::zepho::Analytics::_gameStr, "new");
    EXPECT_EQ(Showing(WindowLayers::Background), c.setup) << Layers();
    // The instructions show; the picker waits behind them.
    auto* instructions = UI::GetWindow<ca::zepho::UpdatedGameInstruction>();
    ASSERT_NE(instructions, nullptr) << Layers();
    EXPECT_EQ(NameOf(instructions), c.instructions);
    EXPECT_TRUE(instructions->gameObject()->activeInHierarchy());
  }
}

TEST_F(GamesWindowTest, TheSoundscapeOpensOnItsFirstPageAndItsBackReturnsToTheTab) {
  ASSERT_NE(OpenTab(), nullptr);
  Play("SoundScape");
  auto* setup = UI::GetWindow<ca::zepho::SoundScapeInstruction>();
  ASSERT_NE(setup, nullptr) << Layers();
  EXPECT_EQ(setup->index(), 0);
  EXPECT_EQ(ca::zepho::mobile::DeviceOrientation::_current(), Orientation::Landscape);
  EXPECT_EQ(UI::GetWindow(WindowLayers::Loading), nullptr) << "the set-up closes the loading window";

  // Called directly instead of tapping the button, so this covers the way back and not the
  // button's wiring.
  setup->BackButton();
  Settle();
  // Back has to undo what the launch changed: the tab shows again, the screen is upright and the
  // shell takes input.
  EXPECT_EQ(Showing(WindowLayers::Foreground), "GamesWindow") << Layers();
  EXPECT_EQ(ca::zepho::mobile::DeviceOrientation::_current(), Orientation::Portrait);
  EXPECT_FALSE(UI::GetWindow<MenuHUD>()->Blocked());
}

}  // namespace
}  // namespace kuvo::testing
