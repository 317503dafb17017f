#include <gtest/gtest.h>

#include "platform/engine/prefs.h"
#include "platform/tween/tween.h"
#include "scan/ar/vuforia_initializer.h"
#include "framework/mobile/device_orientation.h"
#include "screens/cards/ar_shortcut.h"
#include "screens/cards/game_shortcut.h"
#include "screens/cards/wishlist_button.h"
#include "screens/windows/instructions.h"
#include "screens/windows/instructions_window.h"
#include "tests/screens/cards/card_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::DIYRShortcut;
using ca::zepho::LabShortcut;
using ca::zepho::WishlistButton;

class ShortcutsTest : public CardTest {
 protected:
  void SetUp() override {
    CardTest::SetUp();
    LabShortcut::_labInstructionCompleted = false;
    DIYRShortcut::_DIYRInstructionCompleted = false;
  }

  // Content under `label`, present on the device.
  static void ContentUnder(const std::string& label) {
    nlohmann::json catalog{{"bundles", nlohmann::json::array()},
                           {"addresses", {{{"key", "test:" + label}, {"type", "Asset"}, {"labels", {label}}}}}};
    engine::content::Addressables::SetCatalogJson(catalog.dump());
  }
  // One page, one button.
  static const ca::zepho::Instructions* OneButtonInstructions() {
    auto* instructions = engine::ScriptableObject::CreateInstance<ca::zepho::Instructions>();
    instructions->FromJson(nlohmann::json{{"type", "Instructions"},
                                          {"_instructions", {{{"_text", "Card/Hint"}}}},
                                          {"_buttons", {"Card/Go"}}});
    return instructions;
  }
  // The first button of the open instructions window; false without one on show.
  static bool PressFirstInstructionsButton() {
    auto* window = UI::GetWindow<ca::zepho::ui::InstructionsWindow>();
    if (!window) return false;
    for (auto* b : window->gameObject()->GetComponentsInChildren<engine::ui::Button>(true))
      if (b->gameObject()->name() == "Button0" && b->gameObject()->activeInHierarchy()) {
        b->Press();
        return true;
      }
    return false;
  }
};

TEST_F(ShortcutsTest, TheWishlistStarAddsWithAFlightAndRemovesWithout) {
  RecordEvents({"wishlist"});
  auto* dino = Wild<ca::zepho::DinosaurUpdated>("Wild_S202");
  ASSERT_NE(OpenCard(dino), nullptr);
  // The shell's wishlist icon the star flies to.
  auto* anchor = engine::GameObject::Create("WishlistAnchor");
  anchor->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({45, 45});
  hud->SetWishListPos(anchor->transform());
  auto* star = UiDriver::Find("Wishlist/Star")->GetComponent<WishlistButton>();
  ASSERT_NE(star, nullptr);
  auto* image = star->GetComponent<engine::ui::Image>();
  EXPECT_EQ(image->sprite(), ca::zepho::ui::CardSprites::NOT_WISHLISTED);

  star->_WishlistBtn()->Press();
  EXPECT_TRUE(DinosaurDatabase::GetWishlisted(dino));
  EXPECT_EQ(image->sprite(), ca::zepho::ui::CardSprites::WISHLISTED);
  ASSERT_NE(star->_FlyingStar(), nullptr);
  EXPECT_FALSE(star->_WishlistBtn()->interactable());
  // The flight lasts _movingStarDelay (1 s): half-way the button still ignores taps.
  for (int i = 0; i < 15; ++i) Step();
  EXPECT_FALSE(star->_WishlistBtn()->interactable());
  for (int i = 0; i < 30; ++i) Step();
  EXPECT_TRUE(star->_WishlistBtn()->interactable());
  EXPECT_EQ(star->_FlyingStar(), nullptr);

  star->_WishlistBtn()->Press();
  EXPECT_FALSE(DinosaurDatabase::GetWishlisted(dino));
  EXPECT_EQ(image->sprite(), ca::zepho::ui::CardSprites::NOT_WISHLISTED);
  EXPECT_EQ(star->_FlyingStar(), nullptr);
  EXPECT_TRUE(star->_WishlistBtn()->interactable());
  EXPECT_EQ(events, (std::vector<std::string>{"wishlist added", "wishlist removed"}));
}

// The photo mode opens for every dinosaur; the lab only for the lines that have labs.
TEST_F(ShortcutsTest, WithoutGroundAnchorsNeitherARShortcutShowsAndTheLabOnlyWhereThereIsOne) {
  struct Case {
    DinosaurBase* dino;
    bool hasLab;
  };
  for (const Case& c : {Case{Wild<DinosaurBase>("Wild_M201"), false}, Case{Orv("Orv_L103"), true}}) {
    ASSERT_NE(c.dino, nullptr);
    DinosaurDatabase::SetUnlocked(c.dino);
    for (int supported : {1, 0}) {
      SCOPED_TRACE(c.dino->name() + " anchors " + std::to_string(supported));
      engine::PlayerPrefs::SetInt(ca::zepho::VuforiaInitializer::ANCHORS_SUPPORTED_KEY, supported);
      ASSERT_NE(OpenCard(c.dino), nullptr);
      EXPECT_TRUE(Shown("AR"));
      EXPECT_EQ(Shown("AR/Lab"), supported == 1 && c.hasLab);
      EXPECT_EQ(Shown("AR/Photo"), supported == 1);
    }
  }
}

// A lab dinosaur whose lab scene is missing: the tap (or a download ending after the
// dinosaur changed) says so and leaves the card usable, with nothing blocked or covering it.
TEST_F(ShortcutsTest, ALabShortcutWithNoSceneToOpenNeverBlocksTheApp) {
  auto* dino = Orv("Orv_L103");
  ASSERT_NE(dino, nullptr);
  DinosaurDatabase::SetUnlocked(dino);
  auto* card = OpenCard(dino);
  ASSERT_NE(card, nullptr);
  auto* lab = UiDriver::Find("AR/Lab")->GetComponent<LabShortcut>();
  ASSERT_NE(lab, nullptr);
  lab->_instructionsData = OneButtonInstructions();
  const engine::content::AssetReference labScene = dino->_labScene;
  dino->_labScene = {};
  const std::string layers = Layers();
  for (bool instructionsDone : {false, true}) {
    SCOPED_TRACE(instructionsDone);
    LabShortcut::_labInstructionCompleted = instructionsDone;
    for (bool viaDownload : {false, true}) {
      engine::LogCapture log;
      if (viaDownload)
        lab->OnDownloadDone();
      else
        lab->OpenAR();
      EXPECT_TRUE(Settle());
      EXPECT_TRUE(log.Contains(engine::LogType::Error, "no scene to open"));
      EXPECT_FALSE(hud->Blocked());
      EXPECT_EQ(UI::GetWindow(WindowLayers::Middleground), card);
      EXPECT_EQ(Layers(), layers);
    }
  }
  dino->_labScene = labScene;
}

TEST_F(ShortcutsTest, TheLabShowsItsInstructionsOncePerRunThenOpensTheDinosaursLab) {
  auto* dino = Orv("Orv_L103");
  ASSERT_NE(dino, nullptr);
  DinosaurDatabase::SetUnlocked(dino);
  engine::content::Addressables::RegisterScene(dino->_labScene.RuntimeKey(), "Lab",
                                               [](engine::Scene&) { engine::GameObject::Create("LabRoot"); });
  ASSERT_NE(OpenCard(dino), nullptr);
  auto* lab = UiDriver::Find("AR/Lab")->GetComponent<LabShortcut>();
  ASSERT_NE(lab, nullptr);
  // Content under the lab's label is already on the device.
  lab->_label = engine::content::AssetLabelReference("sample-lab");
  lab->_instructionsData = OneButtonInstructions();
  ContentUnder("sample-lab");

  lab->OpenAR();
  ASSERT_TRUE(Settle(false));
  EXPECT_FALSE(LabShortcut::_labInstructionCompleted);
  EXPECT_NE(engine::SceneManager::GetActiveScene()->name(), "Lab");
  ASSERT_TRUE(PressFirstInstructionsButton());
  // The scene's own set-up would lift the blocker: the shell stays blocked here.
  ASSERT_TRUE(Settle(false));
  EXPECT_TRUE(LabShortcut::_labInstructionCompleted);
  EXPECT_TRUE(hud->Blocked());
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Lab");
  EXPECT_FALSE(DIYRShortcut::_DIYRInstructionCompleted);

  // Again in the same run: straight to the download and the lab (the download controller
  // went with the paddock scene).
  ASSERT_NE(OpenCard(dino), nullptr);
  AddController();
  lab = UiDriver::Find("AR/Lab")->GetComponent<LabShortcut>();
  lab->_label = engine::content::AssetLabelReference("sample-lab");
  TakeJournal();
  lab->OpenAR();
  ASSERT_TRUE(Settle(false));
  // The scene load is not waited for by anything the layers show.
  for (int i = 0; i < 30 && engine::SceneManager::GetActiveScene()->name() != "Lab"; ++i) Step();
  EXPECT_FALSE(JournalHas(TakeJournal(), "Popup<-Instructions"));
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Lab");
}

}  // namespace
}  // namespace kuvo::testing

namespace kuvo::testing {
namespace {

class GameShortcutTest : public ShortcutsTest {};

TEST_F(GameShortcutTest, TheCardsGameShortcutGoesThroughInstructionsToTheSetupInLandscape) {
  auto* dino = dynamic_cast<ca::zepho::DinosaurOrvinet*>(ca::zepho::DinoOfTheWeek::Current());
  ASSERT_NE(dino, nullptr);
  ASSERT_NE(OpenCard(dino), nullptr);
  ASSERT_TRUE(Shown("Games/Orvinet"));
  auto* shortcut = UiDriver::Find("Games/Orvinet")->GetComponent<ca::zepho::GameShortcutDinoCard>();
  ASSERT_NE(shortcut, nullptr);
  ContentUnder("sample-game");
  shortcut->_label = engine::content::AssetLabelReference("sample-game");
  const ScreenAddress loading{"window:GameLoading", "0123456789abcdef0123456789abc001"};
  const ScreenAddress setup{"window:GameSetup", "0123456789abcdef0123456789abc002"};
  RegisterSection(loading, "GameLoading", WindowLayers::Loading);
  RegisterSection(setup, "GameSetup", WindowLayers::Foreground);
  shortcut->_loadingWindow = WindowReference(loading.guid);
  shortcut->_window = WindowReference(setup.guid);
  shortcut->_instructionsData = OneButtonInstructions();
  ca::zepho::Analytics::_gameStr.clear();
  const MenuHUD::HUDButton saved = MenuHUD::LastOpenButton();

  UiDriver::Find("Games/Orvinet")->GetComponent<engine::ui::Button>()->Press();
  ASSERT_TRUE(Settle(false));
  // Nothing is blocked before the download.
  EXPECT_FALSE(hud->Blocked());
  ASSERT_TRUE(PressFirstInstructionsButton());
  ASSERT_TRUE(Settle(false));

  EXPECT_EQ(Showing(WindowLayers::Foreground), "GameSetup");
  EXPECT_EQ(Showing(WindowLayers::Popup), "none");
  EXPECT_EQ(ca::zepho::mobile::DeviceOrientation::_current(), ca::zepho::mobile::Orientation::Landscape);
  // Games shows while the game runs; the section saved before stays saved, so that leaving
  // the game returns to it.
  EXPECT_EQ(hud->CurrentToggledButton(), hud->Button(MenuHUD::HUDButton::Games));
  EXPECT_NE(saved, MenuHUD::HUDButton::Games);
  EXPECT_EQ(MenuHUD::LastOpenButton(), saved);
  EXPECT_EQ(ca::zepho::Analytics::_gameStr, "new");
  EXPECT_TRUE(hud->Blocked());
}

}  // namespace
}  // namespace kuvo::testing
