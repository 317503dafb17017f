// The game markers on the globe: a tap shows the game's instructions, the launch sequence
// opens the loading and setup windows in landscape, and the manager's guard.
#include <gtest/gtest.h>

#include "core/analytics/analytics.h"
#include "framework/mobile/device_orientation.h"
#include "platform/engine/application.h"
#include "screens/home/marker.h"
#include "core/selection/dino_selection.h"
#include "screens/home/orvinet_manager.h"
#include "screens/home/orvinet_marker.h"
#include "screens/home/orvinet_shortcut_popup.h"
#include "tests/screens/collection/collection_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::Marker;
using ca::zepho::ui::MenuHUD;
using ca::zepho::ui::WindowReference;
using engine::GameObject;

// Adds a marker factory to the collection fixture, so that each test starts from a marker whose
// two windows have known keys.
class MarkersTest : public CollectionTest {
 protected:
  // With underManager the marker hangs below an object carrying the manager, which is also kept in
  // the fixture for the test to drive. Without it the marker has no parent and manager stays null.
  Marker* MakeMarker(bool underManager = false) {
    GameObject* parent = nullptr;
    if (underManager) {
      parent = GameObject::Create("Globe");
      manager = parent->AddComponent<ca::zepho::OrvinetManager>();
    }
    auto* o = GameObject::Create("Marker", parent ? parent->transform() : nullptr);
    auto* marker = o->AddComponent<Marker>();
    // The launch test registers GameLoading and GameSetup under these same two keys. Change them
    // in both places, or the marker's references lead to no registered section.
    marker->_loading = WindowReference("0123456789abcdef0123456789abcd01");
    marker->_window = WindowReference("0123456789abcdef0123456789abcd02");
    return marker;
  }
  // Set by MakeMarker(true) alone, so a test that dereferences it must ask for the manager first.
  ca::zepho::OrvinetManager* manager = nullptr;
};

TEST_F(MarkersTest, ATapShowsTheGamesInstructionsUnlessTheManagerIgnoresTaps) {
  OpenShell();
  Marker* marker = MakeMarker(true);
  // The manager is told of a click before the marker is tapped, which puts its guard up: this
  // first tap has to leave the popup layer empty.
  manager->MarkerClicked();
  marker->OnClick();
  Step(3);
  EXPECT_EQ(ca::zepho::ui::UI::GetWindow(WindowLayers::Popup), nullptr);
  // Lowering the guard by hand lets the same marker be tapped again. The same three steps now
  // bring up a popup, which shows that the empty layer above was not just a matter of waiting too
  // briefly.
  manager->_clicked = false;
  marker->OnClick();
  Step(3);
  EXPECT_EQ(Showing(WindowLayers::Popup), "Instructions");
  EXPECT_FALSE(UI::GetWindow<MenuHUD>()->Blocked()) << "nothing is blocked before the player confirms";
}

TEST_F(MarkersTest, ADownloadWithoutADownloaderLetsTheShellGo) {
  OpenShell();
  Marker* marker = MakeMarker();
  bool started = false;
  // The routine handed over is empty and only raises a flag, so the test can tell whether the
  // download got as far as starting the game.
  marker->DownloadGame(marker->_label, [&] {
    started = true;
    return engine::Routine{};
  });
  EXPECT_FALSE(started);
  // A failed download must not leave the menu blocked, or the player could not go on.
  EXPECT_FALSE(UI::GetWindow<MenuHUD>()->Blocked());
}

TEST_F(MarkersTest, TheLaunchOpensLoadingThenTheSetupInLandscapeAndMarksTheGamesSection) {
  // Each section gets a layer of its own, because the checks at the end ask what is showing layer
  // by layer.
  RegisterSection(ScreenAddress{"0123456789abcdef0123456789abcd01", "0123456789abcdef0123456789abcd01"}, "GameLoading", WindowLayers::Loading);
  RegisterSection(ScreenAddress{"0123456789abcdef0123456789abcd02", "0123456789abcdef0123456789abcd02"}, "GameSetup", WindowLayers::Foreground);
  RegisterSection(screens::INSTRUCTIONS, "Popup", WindowLayers::Popup);
  OpenShell();
  // An instructions popup is opened first, so that the empty popup layer checked later means the
  // launch closed it, not that there was none.
  UI::Open<Window>(WindowReference(screens::INSTRUCTIONS.guid));
  Step(3);
  // The event string and the loading priority start from values other than the expected ones,
  // empty against "new" and Low against High, so those checks pass only if something sets them
  // during the launch.
  ca::zepho::Analytics::_gameStr.clear();
  engine::Application::SetBackgroundLoadingPriority(engine::ThreadPriority::Low);
  // Read before the launch, as it is compared with the value found afterwards.
  const MenuHUD::HUDButton saved = MenuHUD::LastOpenButton();
  Marker* marker = MakeMarker();
  // Runs the launch sequence directly, without the tap, the confirmation and the download that
  // would come before it.
  marker->StartCoroutine(marker->GameRoutine(marker->_loading, marker->_window));
  Settle(false);
  EXPECT_EQ(ca::zepho::Analytics::_gameStr, "new");
  EXPECT_EQ(engine::Application::backgroundLoadingPriority(), engine::ThreadPriority::High);
  EXPECT_EQ(Showing(WindowLayers::Foreground), "GameSetup") << Layers();
  EXPECT_EQ(Showing(WindowLayers::Loading), "GameLoading");
  EXPECT_EQ(UI::GetWindow(WindowLayers::Popup), nullptr);
  auto* hud = UI::GetWindow<MenuHUD>();
  ASSERT_NE(hud, nullptr);
  // Games shows while the game runs; the section saved before stays saved, so that leaving
  // the game returns to it.
  EXPECT_EQ(hud->CurrentToggledButton(), hud->Button(MenuHUD::HUDButton::Games));
  // Guards the next check: had the saved section been Games already, an unchanged value would
  // prove nothing.
  EXPECT_NE(saved, MenuHUD::HUDButton::Games);
  EXPECT_EQ(MenuHUD::LastOpenButton(), saved);
  EXPECT_TRUE(ca::zepho::mobile::DeviceOrientation::_isLocked());
}

TEST_F(MarkersTest, AMissionMarkerSelectsItsDinosaurAndItsPopupKeepsTheWayBackOnAFailedDownload) {
  const char* popupKey = "0123456789abcdef0123456789abcd03";
  // Builds the popup from code under the key that the marker's _popup refers to. The close button
  // has to be assigned here, since the last check reads it through the popup.
  engine::content::Addressables::RegisterTemplate(popupKey, "OrvinetPopup", [](GameObject& root) {
    auto* popup = ca::zepho::ui::templates::MakeWindowRoot<ca::zepho::OrvinetShortcutPopup>(
        root, {WindowLayers::Popup, Window::BackBehaviour::Close, true, true});
    popup->_closeButton = ca::zepho::ui::templates::AddButton(root, "Close", ca::zepho::ui::templates::Place::Fill());
  });
  OpenShell();
  // Needs at least one dinosaur in the current mission, as front() on an empty list is undefined.
  auto* dino = ca::zepho::MissionOfTheWeek::Current().front();
  auto* o = GameObject::Create("OrvinetMarker");
  auto* marker = o->AddComponent<ca::zepho::OrvinetMarker>();
  // Init ties the marker to the dinosaur, so it comes before the tap that selects it.
  marker->Init(dino, {0, 0});
  marker->_popup = WindowReference(popupKey);
  marker->OnClick();
  Step(3);
  EXPECT_EQ(ca::zepho::DinoSelection::_current(), dino);
  auto* popup = UI::GetWindow<ca::zepho::OrvinetShortcutPopup>();
  ASSERT_NE(popup, nullptr);
  // Selection and popup are both compared with the same pointer, so another dinosaur with equal
  // data would not pass.
  EXPECT_EQ(popup->_dino(), dino);
  EXPECT_TRUE(static_cast<bool>(popup->callback));

  // No downloader here: the download fails, and the player can still close the popup.
  popup->Continue();
  EXPECT_FALSE(UI::GetWindow<MenuHUD>()->Blocked());
  EXPECT_TRUE(popup->_closeButton->interactable());
}

}  // namespace
}  // namespace kuvo::testing
