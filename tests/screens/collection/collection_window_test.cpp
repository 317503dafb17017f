// The collection window: its sections from the catalogue, the diet and paddock filters, a
// tap on a dinosaur (download, paddock, card, failures) and the way to the older lines.
#include <gtest/gtest.h>

#include "core/selection/dino_selection.h"
#include "platform/engine/log.h"
#include "screens/collection/collection.h"
#include "screens/collection/collection_templates.h"
#include "screens/utilities/permission_popup.h"
#include "tests/screens/collection/collection_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::DinoFilterButton;
using ca::zepho::DinoIconUpdated;
using ca::zepho::DinosaurBase;
using ca::zepho::DinosaurDatabase;
using ca::zepho::DinoSelection;
using ca::zepho::ui::Collection;
using engine::ui::UiDriver;

class CollectionWindowTest : public CollectionTest {
 protected:
  void SetUp() override {
    CollectionTest::SetUp();
    // The shell's other sections, as later screens provide them.
    RegisterSection(screens::HOME_WINDOW, "HomeWindow", WindowLayers::Middleground);
    RegisterSection(screens::SCAN_WINDOW, "ScanWindow", WindowLayers::Loading);
    RegisterSection(screens::GAMES_WINDOW, "GamesWindow", WindowLayers::Foreground);
  }

  // The shell at home, then its Collection button.
  Collection* Open() {
    OpenShell();
    EXPECT_TRUE(TapAndSettle("Footer/Collection"));
    TakeJournal();
    return UI::GetWindow<Collection>();
  }
  // Taps a filter button as the user would.
  void TapFilter(const std::string& name) {
    Step(10);  // clear of the touch debounce
    ASSERT_TRUE(TapAndSettle("Filters/" + name));
  }
  // The dinosaurs whose icons are on show, by asset name, in catalogue order.
  std::vector<std::string> Visible(Collection* c) const {
    std::vector<std::string> out;
    for (DinosaurBase* d : DinosaurDatabase::_allUpdatedDinos)
      for (DinoIconUpdated* icon : c->allDinoIcons())
        if (icon->_dino() == d && icon->gameObject()->activeSelf()) out.push_back(d->name());
    return out;
  }
  static bool Shown(const std::string& path) {
    auto* o = UiDriver::Find(path);
    return o && o->activeSelf();
  }
  static std::string Sprite(const std::string& path) {
    return UiDriver::Find(path)->GetComponent<engine::ui::Image>()->sprite();
  }
  static DinoIconUpdated* IconOf(Collection* c, const std::string& dino) {
    for (DinoIconUpdated* icon : c->allDinoIcons())
      if (icon->_dino()->name() == dino) return icon;
    return nullptr;
  }
  static float CloseAlpha(Collection* c) { return c->_closeFilterButton->alpha(); }
};

TEST_F(CollectionWindowTest, TheShellOpensItWithEveryLineSplitByOwnership) {
  DinosaurDatabase::SetUnlocked(Wild("Wild_S202"));
  Collection* c = Open();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(Showing(WindowLayers::Foreground), "Collection");
  EXPECT_EQ(Showing(WindowLayers::Background), "MenuBackground");

  EXPECT_EQ(c->allDinoIcons().size(), DinosaurDatabase::_allUpdatedDinos.size());
  EXPECT_EQ(Names(c->filteredDinos()), Names(DinosaurDatabase::_allUpdatedDinos));
  EXPECT_EQ(Names(c->_wildmereIcon->dinosUnlock()), std::vector<std::string>{"Wild_S202"});
  EXPECT_EQ(Names(c->_orvinetIcon->dinosUnlock()),
            std::vector<std::string>{ca::zepho::DinoOfTheWeek::Current()->name()});
  EXPECT_TRUE(c->_vanteloIcon->dinosUnlock().empty());
  EXPECT_FALSE(Shown("Content/Vantelo/Owned"));
  EXPECT_TRUE(Shown("Content/Vantelo/Locked"));
  EXPECT_TRUE(Shown("Content/Wildmere/Owned"));
  EXPECT_FLOAT_EQ(CloseAlpha(c), 0);
  EXPECT_TRUE(Shown("Content/LockText"));
  EXPECT_TRUE(Shown("Content/UnlockText"));
  EXPECT_FALSE(c->AnyFilterSelected());
  EXPECT_EQ(Sprite("Filters/Diet_Carnivore"), "Filter_Diet_Carnivore");

  // Opened again while open, it is shown again as it is.
  UI::Open<Window>(WindowReference(screens::COLLECTION.guid));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(UI::GetWindow<Collection>(), c);
  EXPECT_EQ(c->allDinoIcons().size(), DinosaurDatabase::_allUpdatedDinos.size());

  // The row to the older lines: open shown, download not.
  EXPECT_TRUE(Shown("Content/LegacyRow/Open"));
  EXPECT_FALSE(Shown("Content/LegacyRow/Download"));
  EXPECT_FALSE(UiDriver::Find("Content/LegacyRow/Download")->GetComponent<engine::ui::Image>()->enabled());
}

TEST_F(CollectionWindowTest, ADietFilterShowsItsDinosaursOfEveryLine) {
  Collection* c = Open();
  ASSERT_NE(c, nullptr);
  TapFilter("Diet_Carnivore");
  EXPECT_EQ(Visible(c), (std::vector<std::string>{"Wild_S202", "Wild_M201", "Wild_S054", "Orv_S101", "Orv_M101",
                                                  "Emb_M401", "Emb_S403", "Emb_L402"}));
  EXPECT_EQ(Sprite("Filters/Diet_Carnivore"), "Filter_Diet_Carnivore_Selected");
  EXPECT_FLOAT_EQ(CloseAlpha(c), 1);
  // A line without a match disappears; the others keep the grids that still show icons.
  EXPECT_FALSE(Shown("Content/Vantelo/Locked"));
  EXPECT_TRUE(Shown("Content/Orvinet/Owned"));
  EXPECT_TRUE(Shown("Content/Orvinet/Locked"));
  EXPECT_TRUE(Shown("Content/Emberfall/Locked"));
  EXPECT_TRUE(Shown("Content/LockText"));
  EXPECT_TRUE(Shown("Content/UnlockText"));  // the dinosaur of the week is a carnivore

  // Another diet: only locked dinosaurs match, so only the locked hint stays.
  TapFilter("Diet_Omnivore");
  EXPECT_EQ(Visible(c), std::vector<std::string>{"Van_S304"});
  EXPECT_EQ(Sprite("Filters/Diet_Carnivore"), "Filter_Diet_Carnivore");
  EXPECT_EQ(Sprite("Filters/Diet_Omnivore"), "Filter_Diet_Omnivore_Selected");
  EXPECT_TRUE(Shown("Content/Vantelo/Locked"));
  EXPECT_FALSE(Shown("Content/Orvinet/Owned"));
  EXPECT_FALSE(Shown("Content/Orvinet/Locked"));
  EXPECT_FALSE(Shown("Content/Emberfall/Locked"));
  // The wildmere section keeps its grid, its icons hidden.
  EXPECT_TRUE(Shown("Content/Wildmere/Locked"));
  EXPECT_TRUE(Shown("Content/LockText"));
  EXPECT_FALSE(Shown("Content/UnlockText"));

  // The selected filter again: everything is back.
  TapFilter("Diet_Omnivore");
  EXPECT_EQ(Visible(c).size(), DinosaurDatabase::_allUpdatedDinos.size());
  EXPECT_FALSE(c->AnyFilterSelected());
  EXPECT_EQ(Sprite("Filters/Diet_Omnivore"), "Filter_Diet_Omnivore");
  EXPECT_FLOAT_EQ(CloseAlpha(c), 0);
  EXPECT_TRUE(Shown("Content/Vantelo/Locked"));
  EXPECT_TRUE(Shown("Content/Orvinet/Owned"));
  EXPECT_TRUE(Shown("Content/Emberfall/Locked"));
  EXPECT_FALSE(Shown("Content/Vantelo/Owned"));  // it has no icon
  EXPECT_TRUE(Shown("Content/UnlockText"));
}

TEST_F(CollectionWindowTest, APaddockFilterReplacesADietFilterAndTheCloseButtonClearsIt) {
  Collection* c = Open();
  ASSERT_NE(c, nullptr);
  TapFilter("Diet_Carnivore");
  TapFilter("Paddock_Swamp");
  EXPECT_EQ(Sprite("Filters/Diet_Carnivore"), "Filter_Diet_Carnivore");
  EXPECT_EQ(Sprite("Filters/Paddock_Swamp"), "Filter_Paddock_Swamp_Selected");
  EXPECT_EQ(Visible(c), (std::vector<std::string>{"Wild_M201", "Wild_S054", "Van_S304"}));

  TapFilter("CloseFilter");
  EXPECT_EQ(Visible(c).size(), DinosaurDatabase::_allUpdatedDinos.size());
  EXPECT_FALSE(c->AnyFilterSelected());
  EXPECT_EQ(Sprite("Filters/Paddock_Swamp"), "Filter_Paddock_Swamp");
  EXPECT_FLOAT_EQ(CloseAlpha(c), 0);
}

TEST_F(CollectionWindowTest, ATapOpensThePaddockAndTheCardBrowsesEveryDinosaur) {
  UseSampleContent();
  Collection* c = Open();
  ASSERT_NE(c, nullptr);
  TapFilter("Diet_Omnivore");
  DinoIconUpdated* first = IconOf(c, "Van_S304");
  DinoIconUpdated* second = IconOf(c, "Wild_M201");
  ASSERT_NE(first, nullptr);
  // Two quick taps: the first one wins.
  first->button()->Press();
  second->button()->Press();
  EXPECT_TRUE(c->clicked());
  EXPECT_TRUE(UI::GetWindow<MenuHUD>()->Blocked());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(DinoSelection::_current(), Dino("Van_S304", "vantelo"));
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Paddock_Swamp");
  EXPECT_EQ(Showing(WindowLayers::Middleground), "Card_Serie_Vantelo");
  EXPECT_EQ(UI::GetWindow<Collection>(), nullptr);  // replaced by the card
  EXPECT_FALSE(UI::GetWindow<MenuHUD>()->Blocked());
  // The card browses all current-line dinosaurs, not only the filtered ones.
  EXPECT_EQ(Names(DinoSelection::Instance()->_CurrentFilteredDinos()), Names(DinosaurDatabase::_allUpdatedDinos));
  EXPECT_EQ(MenuHUD::LastOpenButton(), MenuHUD::HUDButton::Collection);
}

TEST_F(CollectionWindowTest, TheBaseTapOpensThePaddockWithoutADownloadOnce) {
  // The older lines' collection taps this way: their content came with the collection.
  UseSampleContent();
  Collection* c = Open();
  ASSERT_NE(c, nullptr);
  c->ca::zepho::ui::CollectionBase::OnClick(Wild("Wild_M201"));
  c->ca::zepho::ui::CollectionBase::OnClick(Wild("Wild_S202"));  // ignored
  EXPECT_TRUE(UI::GetWindow<MenuHUD>()->Blocked());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(DinoSelection::_current(), Wild("Wild_M201"));
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Paddock_Swamp");
  EXPECT_EQ(Showing(WindowLayers::Middleground), "Card_Serie_Wildmere");
  EXPECT_EQ(Names(DinoSelection::Instance()->_CurrentFilteredDinos()), Names(DinosaurDatabase::_allUpdatedDinos));
}

TEST_F(CollectionWindowTest, AFailedDownloadLetsTapsThroughAgain) {
  // No content for the sample dinosaurs: the download cannot even be sized.
  AddController();
  Collection* c = Open();
  ASSERT_NE(c, nullptr);
  DinoIconUpdated* icon = IconOf(c, "Wild_M201");
  icon->button()->Press();
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(c->clicked());
  EXPECT_FALSE(UI::GetWindow<MenuHUD>()->Blocked());
  EXPECT_EQ(UI::GetWindow<Collection>(), c);
  EXPECT_EQ(DinoSelection::_current(), nullptr);
  // The next tap is handled again.
  icon->button()->Press();
  EXPECT_TRUE(c->clicked());
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(c->clicked());
}

TEST_F(CollectionWindowTest, WithoutADownloadControllerATapIsReportedAndUndone) {
  Collection* c = Open();
  ASSERT_NE(c, nullptr);
  engine::LogCapture log;
  IconOf(c, "Wild_M201")->button()->Press();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "no download controller"));
  EXPECT_FALSE(c->clicked());
  EXPECT_FALSE(UI::GetWindow<MenuHUD>()->Blocked());
}

class LegacyAccessTest : public CollectionWindowTest {
 protected:
  // Content under the older lines' label, present on the device.
  static void LegacyContent() {
    nlohmann::json catalog{{"bundles", nlohmann::json::array()},
                           {"addresses", {{{"key", "legacy:Dinos"}, {"type", "Asset"}, {"labels", {"legacy"}}}}}};
    engine::content::Addressables::SetCatalogJson(catalog.dump());
  }
  void PressLegacy() { UiDriver::Find("Content/LegacyRow/Open")->GetComponent<engine::ui::Button>()->Press(); }
};

TEST_F(LegacyAccessTest, AFailedDownloadClosesThePopupLayerAndLetsTapsThrough) {
  AddController();
  Collection* c = Open();
  ASSERT_NE(c, nullptr);
  UI::Open<Window>(WindowReference(ca::zepho::PermissionPopup::ADDRESS.guid));  // anything on Popup
  PressLegacy();
  EXPECT_TRUE(c->clicked());
  PressLegacy();  // ignored while the first runs
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Showing(WindowLayers::Popup), "none");
  EXPECT_FALSE(c->clicked());
  EXPECT_FALSE(UI::GetWindow<MenuHUD>()->Blocked());
  EXPECT_EQ(UI::GetWindow<Collection>(), c);
}

TEST_F(LegacyAccessTest, TheOlderLinesOpenBehindTheLoadingWindow) {
  LegacyContent();
  AddController();
  RegisterSection(Collection::LEGACY_COLLECTION, "CollectionLegacy", WindowLayers::Foreground);
  Collection* c = Open();
  ASSERT_NE(c, nullptr);
  PressLegacy();
  ASSERT_TRUE(Settle(false));
  auto journal = TakeJournal();
  EXPECT_TRUE(JournalHas(journal, "Loading<-MenuLoading"));
  EXPECT_TRUE(JournalHas(journal, "Foreground<-CollectionLegacy"));
  EXPECT_EQ(Showing(WindowLayers::Foreground), "CollectionLegacy");
  // The older lines' collection closes the loading window and unblocks the shell itself.
  EXPECT_EQ(Showing(WindowLayers::Loading), "MenuLoading");
  EXPECT_TRUE(UI::GetWindow<MenuHUD>()->Blocked());
}

}  // namespace
}  // namespace kuvo::testing
