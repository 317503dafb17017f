// The home scan view: its start through the menu shell, markers ignored until the camera
// is ready, the dinosaur's hand-over (animation, unlock after its time, download, paddock),
// the wishlist, the toys' markers and the ways back home.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/catalogue/dinosaur.h"
#include "core/catalogue/toy_database.h"
#include "core/preload/addressables_preloader.h"
#include "core/selection/dino_selection.h"
#include "framework/mobile/device_orientation.h"
#include "platform/engine/log.h"
#include "platform/ui/ui_driver.h"
#include "scan/paddock/dinosaur_prefab.h"
#include "scan/scan_animation_emberfall.h"
#include "scan/scan_window.h"
#include "tests/scan/flow/scan_flow_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::DinosaurBase;
using ca::zepho::DinosaurDatabase;
using ca::zepho::DinoSelection;
using ca::zepho::ScanHome;
using engine::android::PermissionAnswer;
using engine::ar::ArEngine;
using engine::ar::ArSession;

class ScanHomeTest : public ScanFlowTest {};

TEST_F(ScanHomeTest, MarkersWaitForTheCameraAndAfterTheFirstResolvedOne) {
  RegisterSampleContent();
  // The engine runs from an earlier view; the camera dialog is still up.
  ArEngine::Initialize();
  Step();
  ScanHome* scan = EnterScan();
  ASSERT_NE(scan, nullptr);
  EXPECT_EQ(Showing(WindowLayers::Loading), "ScanWindow");
  EXPECT_TRUE(scan->_Working());
  Show(54, "Vobo22_Small");
  Step(5);
  EXPECT_EQ(ScanSounds(), 0);
  EXPECT_FALSE(UI::GetWindow<MenuHUD>()->Blocked());

  CameraAnswer(PermissionAnswer::Grant);
  ASSERT_GT(StepUntil([&] { return Scanning(scan); }, 30), 0);
  // The marker seen while the view started is not reported again while it stays in view.
  Step(3);
  EXPECT_EQ(ScanSounds(), 0);
  ArSession::HideMarker(54, "Vobo22_Small");
  Show(54, "Vobo22_Small");
  EXPECT_EQ(ScanSounds(), 1);
  EXPECT_TRUE(scan->_VumarkFound());
  // Any other marker is ignored from now on.
  Show(201, "Vobo22_Medium");
  EXPECT_EQ(ScanSounds(), 1);
  EXPECT_EQ(events, std::vector<std::string>{"scan Spinor complete"});
}

TEST_F(ScanHomeTest, ADinosaurIsUnlockedOnceTheAnimationIsOverAndItsPaddockOpens) {
  struct Case {
    const char* line;
    const char* name;
    std::uint64_t id;
    const char* templateName;
    bool ownedBefore;
    const char* event;
    bool browsesAllCurrentLines;  // else its series' list
    const char* card;
  };
  const Case cases[] = {
      {"wildmere", "Wild_S054", 54, "Vobo22_Small", false, "scan Spinor complete", true, "Card_Serie_Wildmere"},
      {"orvinet", "Orv_S101", 101, "Vobo22_Small", true, "scan Pteryx already_owned", true, "Card_Serie_Orvinet"},
      // The dinosaur of the week counts as owned for the event, and is stored as unlocked now.
      {"orvinet", "Orv_M101", 101, "Vobo22_Medium", false, "scan Velorap already_owned", true, "Card_Serie_Orvinet"},
      {"legacy", "Leg_005", 5, "ClassicMarker", false, "scan Oldraptor complete", false, "Card_Serie_Legacy_First"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshRun();
    DinosaurBase* dino = Dino(c.name, c.line);
    if (c.ownedBefore) DinosaurDatabase::SetUnlocked(dino);
    // The hand-over writes the whole unlock file again, also for an owned dinosaur.
    std::filesystem::remove(DinosaurDatabase::FilePath());
    ScanHome* scan = EnterScan();
    ASSERT_TRUE(Scanning(scan));
    auto* animation = engine::GameObject::FindObjectOfType<ca::zepho::ScanAnimationEmberfall>(true);
    ASSERT_NE(animation, nullptr);

    Show(c.id, c.templateName);
    EXPECT_EQ(ScanSounds(), 1);
    EXPECT_TRUE(UI::GetWindow<MenuHUD>()->Blocked());
    EXPECT_TRUE(scan->_Working());
    EXPECT_EQ(Showing(WindowLayers::Popup), "none");
    EXPECT_TRUE(animation->_dnaTransform->gameObject()->activeSelf());
    const auto& browse = DinoSelection::Instance()->_CurrentFilteredDinos();
    if (c.browsesAllCurrentLines) {
      EXPECT_EQ(browse, DinosaurDatabase::_allUpdatedDinos);
    } else {
      EXPECT_EQ(browse, dino->_serie()->_dinosaurs2());
    }
    // The target frame fades out and goes.
    Step(8);
    EXPECT_FALSE(engine::ui::UiDriver::Find("Target")->activeSelf());

    // Not before the animation's time.
    Step(90);
    EXPECT_EQ(DinosaurDatabase::GetUnlocked(dino), c.ownedBefore);
    EXPECT_FALSE(std::filesystem::exists(DinosaurDatabase::FilePath()));
    Step(8);
    EXPECT_TRUE(DinosaurDatabase::GetUnlocked(dino));
    EXPECT_NE(ReadLocal(DinosaurDatabase::FilePath()).find(c.name), std::string::npos);

    ASSERT_TRUE(Settle());
    EXPECT_NE(ActiveScene(), "Main");
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<ca::zepho::DinosaurPrefab>().size(), 1u);
    EXPECT_EQ(DinoSelection::_current(), dino);
    EXPECT_EQ(Showing(WindowLayers::Middleground), c.card);
    EXPECT_FALSE(UI::GetWindow<MenuHUD>()->Blocked());
    EXPECT_EQ(ca::zepho::mobile::DeviceOrientation::_current(), ca::zepho::mobile::Orientation::Portrait);
    EXPECT_EQ(events, std::vector<std::string>{c.event});
  }
}

TEST_F(ScanHomeTest, AWishlistedDinosaurLeavesTheWishlistRightAfterTheScanEvent) {
  RegisterSampleContent();
  GrantCamera();
  auto* dino = Dino<ca::zepho::DinosaurUpdated>("Wild_S054", "wildmere");
  DinosaurDatabase::SetWishlisted(dino, true);
  ScanHome* scan = EnterScan();
  ASSERT_TRUE(Scanning(scan));
  Show(54, "Vobo22_Small");
  EXPECT_FALSE(DinosaurDatabase::GetWishlisted(dino));
  EXPECT_EQ(events, (std::vector<std::string>{"scan Spinor complete", "wishlist Spinor removed scanned"}));
  // The record written for the wishlist is not yet an unlock.
  EXPECT_FALSE(DinosaurDatabase::GetUnlocked(dino));
}

TEST_F(ScanHomeTest, AMarkerThatMatchesNothingLeavesScanningOn) {
  RegisterSampleContent();
  GrantCamera();
  ScanHome* scan = EnterScan();
  ASSERT_TRUE(Scanning(scan));
  struct Marker {
    std::uint64_t id;
    const char* templateName;
  };
  // An unreleased dinosaur, a number nobody carries, a toy's number on a template of another line.
  for (const Marker& m : {Marker{203, "Vobo22_Large"}, Marker{777, "Vobo22_Small"}, Marker{450, "Vobo22_Medium"}}) {
    Show(m.id, m.templateName);
    EXPECT_TRUE(Scanning(scan)) << m.id;
  }
  EXPECT_EQ(ScanSounds(), 0);
  Show(54, "Vobo22_Small");
  EXPECT_EQ(ScanSounds(), 1);
}

TEST_F(ScanHomeTest, AToysMarkerOpensItsGameAndUnlocksNoToy) {
  struct Case {
    const char* name;
    std::uint64_t id;
    const char* templateName;
    std::vector<std::string> opened;
    std::vector<std::string> events;
    bool dinoUnlocked;
  };
  const Case cases[] = {
      {"the vehicle", 450, "Vobo3_Medium", {"VehicleLoading -", "VehicleGame false"}, {}, false},
      // The outpost's marker is also Emb_L402's: the dinosaur is scanned and unlocked, but only
      // the game opens; the dinosaur's hand-over does not start.
      {"the outpost", 402, "Vobo3_Large", {"OutpostLoading -", "OutpostGame false"}, {"scan Rexus complete"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshRun();
    ScanHome* scan = EnterScan();
    ASSERT_TRUE(Scanning(scan));
    Show(c.id, c.templateName);
    EXPECT_EQ(ScanSounds(), 1);
    EXPECT_TRUE(scan->_VumarkFound());
    Step(150);
    EXPECT_EQ(OpenedWindows(), c.opened);
    EXPECT_EQ(events, c.events);
    for (auto* toy : ca::zepho::ToyDatabase::_allToys) EXPECT_FALSE(ca::zepho::ToyDatabase::GetToyUnlocked(toy));
    EXPECT_EQ(DinosaurDatabase::GetUnlocked(Dino("Emb_L402", "emberfall")), c.dinoUnlocked);
    EXPECT_EQ(ActiveScene(), "Main") << "no paddock opened";
    // Markers after it are ignored.
    Show(54, "Vobo22_Small");
    EXPECT_EQ(ScanSounds(), 1);
  }
}

TEST_F(ScanHomeTest, AFailedDownloadGoesBackHomeWithTheDinosaurUnlocked) {
  // No built-in paddocks or models and no content host: the dinosaur's content cannot be had.
  GrantCamera();
  ScanHome* scan = EnterScan();
  ASSERT_TRUE(Scanning(scan));
  TakeJournal();
  Show(54, "Vobo22_Small");
  ASSERT_GT(StepUntil([] { return MenuHUD::LastOpenButton() == MenuHUD::HUDButton::Home; }, 200), 0);
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(DinosaurDatabase::GetUnlocked(Dino("Wild_S054", "wildmere")));
  EXPECT_EQ(ActiveScene(), "Main");
  EXPECT_EQ(Showing(WindowLayers::Middleground), "HomeWindow");
  EXPECT_FALSE(UI::GetWindow<MenuHUD>()->Blocked());
  EXPECT_FALSE(scan->gameObject()->activeInHierarchy());
}

TEST_F(ScanHomeTest, ACameraRefusedForGoodGoesBackHome) {
  CameraAnswer(PermissionAnswer::DenyAndDontAskAgain);
  ScanHome* scan = EnterScan();
  ASSERT_NE(scan, nullptr);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(MenuHUD::LastOpenButton(), MenuHUD::HUDButton::Home);
  EXPECT_EQ(Showing(WindowLayers::Middleground), "HomeWindow");
  EXPECT_FALSE(scan->gameObject()->activeInHierarchy());
  EXPECT_FALSE(ArEngine::IsInitialized());
}

TEST_F(ScanHomeTest, LeavingTheViewRestartsTheBackgroundPreloadWhenThereIsOne) {
  for (bool withPreloader : {false, true}) {
    SCOPED_TRACE(withPreloader);
    TearDown();
    SetUp();
    GrantCamera();
    ca::zepho::AddressablesPreloader::ResetForTests();
    if (withPreloader) engine::GameObject::Create("Preloader")->AddComponent<ca::zepho::AddressablesPreloader>();
    ScanHome* scan = EnterScan();
    ASSERT_TRUE(Scanning(scan));
    EXPECT_FALSE(ca::zepho::AddressablesPreloader::_preloadDone());
    ASSERT_TRUE(TapAndSettle("Footer/Home"));
    EXPECT_FALSE(scan->gameObject()->activeInHierarchy());
    // The preloader had nothing left to fetch: restarted, it ends at once.
    EXPECT_EQ(ca::zepho::AddressablesPreloader::_preloadDone(), withPreloader);
  }
}

TEST_F(ScanHomeTest, TheMainScenesScanModeResetsTheAnimationBeforeTheViewShows) {
  RegisterSampleContent();
  GrantCamera();
  ScanHome* scan = EnterScan();
  ASSERT_TRUE(Scanning(scan));
  auto* animation = engine::GameObject::FindObjectOfType<ca::zepho::ScanAnimationEmberfall>(true);
  ASSERT_NE(animation, nullptr);
  EXPECT_FALSE(animation->_dnaTransform->gameObject()->activeSelf());
  EXPECT_EQ(animation->_pivotTransform->localScale(), engine::Vector3(0, 0, 0));
  // The camera picture is the AR camera's, reset by the start-up.
  auto* picture = ArEngine::videoBackground();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->transform()->parent()->gameObject()->name(), ca::zepho::ScanViews::AR_CAMERA_NAME);
  EXPECT_EQ(picture->sharedMaterial()->GetColor("_Color"), engine::Color::white());
}

}  // namespace
}  // namespace kuvo::testing
