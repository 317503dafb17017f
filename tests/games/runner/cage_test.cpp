// The scroll map's cages: the saved order of each price group, the binding to the road's
// slots, the price looks and the payment.
#include "games/runner/cage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/catalogue/dinosaur.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/progress/game_progress.h"
#include "core/weekly/game_list_settings.h"
#include "games/runner/cage_controller.h"
#include "games/runner/cage_data.h"
#include "games/runner/scroll_map_controller.h"
#include "games/runner/scroll_path.h"
#include "tests/games/runner/runner_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::DinosaurDatabase;
using ca::zepho::DinosaurVantelo;
using ca::zepho::GameListSettings;
using ca::zepho::GameProgress;
using runner::ScrollMapData;

// Shared by the badge references made in AddDino and the atlas registered in the payment test; the
// two must match for the pictures to load.
constexpr const char* kBadges = "0123456789abcdef0123456789abcd20";

// Fixture for the cage tests. A test fills the catalogue with AddDino, sets the price groups with
// Groups, builds a map with BuildMap and then calls Init on its cages, which reads all three.
class CageTest : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    // The catalogue is static and outlives a test, so it is emptied before as well as after each
    // one.
    DinosaurDatabase::_allDinos.clear();
    // Sound groups can outlast a test too, so the group is created only when it is absent.
    if (!engine::audio::AudioManager::HasSoundGroup("General"))
      engine::audio::AudioManager::CreateSoundGroup("General", {0.2f});
  }
  // The groups and the catalogue are emptied before the base fixture is torn down, so the next
  // test starts with neither.
  void TearDown() override {
    DinosaurDatabase::_allDinos.clear();
    GameListSettings::Instance()->_games._runner.clear();
    RunnerTest::TearDown();
  }

  // A cage-series dinosaur in the catalogue under `id`, with the cage "Cage_<id>_x".
  static runner::CageData* AddDino(const std::string& id, bool lookToRight = false) {
    auto* cage = engine::ScriptableObject::CreateInstance<runner::CageData>();
    cage->SetName("Cage_" + id + "_x");
    cage->_badgeRef = ca::zepho::AssetReferenceAtlasedSprite(kBadges, id);
    cage->_lookToRight = lookToRight;
    auto* dino = engine::ScriptableObject::CreateInstance<DinosaurVantelo>();
    dino->SetName("Van_" + id);
    dino->_cageData = ca::zepho::AssetLink<runner::CageData>(cage);
    // try_emplace keeps the first dinosaur under an id, so each id should be added once per test.
    DinosaurDatabase::_allDinos.try_emplace(id, dino);
    return cage;
  }
  // Replaces the whole list. A group reads as its costs, the dinosaurs to shuffle and the one that
  // closes the group, as in costs 40 to 70 for B1, B2 and B3 in some order and then BL.
  static void Groups(std::vector<ScrollMapData> groups) {
    GameListSettings::Instance()->_games._runner = std::move(groups);
  }

  // Handles into one built map, with the slots in road order. Destroying the root ends the map,
  // and a test that builds another does so first, so that two roads do not exist together.
  struct Map {
    engine::Ref<GameObject> root;
    engine::Ref<runner::CageController> cages;
    engine::Ref<runner::ScrollMapController> controller;
    engine::Ref<runner::ScrollPath> path;
    engine::Ref<engine::Transform> deco;
    std::vector<engine::Ref<runner::Cage>> slots;
  };

  // The scroll map with `slots` cage slots 10 apart along z, the first at z = 10.
  static Map BuildMap(int slots) {
    Map m;
    // The whole hierarchy is wired inside the callback, so the objects are complete when
    // Instantiate returns.
    GameObject::Instantiate("ScrollMap", [&](GameObject& root) {
      m.root = &root;
      m.controller = root.AddComponent<runner::ScrollMapController>();
      m.controller->_unlock = runner::RewardUnlockTemplate();
      m.controller->_notEnoughCurrency = runner::RewardLockTemplate();
      m.cages = root.AddComponent<runner::CageController>();
      auto* path = Child(root, "Path")->AddComponent<runner::ScrollPath>();
      path->_waypoints = {{0, 0, 0}, {0, 0, 5}};
      // The waypoints are written directly, so a path length cached before would no longer fit
      // them.
      path->InvalidateDistanceCache();
      m.path = path;
      // Only z should move when the road is laid; x and y are non-zero so that a test can see they
      // are kept.
      m.deco = Child(root, "EndDeco", {3, 1, 0})->transform();
      m.cages->_path = path;
      m.cages->_endDeco = m.deco;
      for (int i = 0; i < slots; ++i) {
        auto* slot = Child(root, "Slot" + std::to_string(i), {0, 0, 10.f * (i + 1)});
        auto* cage = slot->AddComponent<runner::Cage>();
        cage->_cage = Child(*slot, "Closed");
        cage->_badge = Child(*slot, "Badge");
        cage->_renderer = Child(*slot, "Picture")->AddComponent<engine::sprites::SpriteRenderer>();
        cage->_priceImage = Child(*slot, "Plate")->AddComponent<engine::sprites::SpriteRenderer>();
        cage->_textCost = Child(*slot, "Price")->AddComponent<engine::ui::Text>();
        // In both lists the first entry is the look of a price that can be paid and the second
        // that of one too high.
        cage->_priceColors = {engine::Color::green(), engine::Color::red()};
        cage->_priceSprites = {"plate_ok", "plate_dear"};
        cage->_cageMesh = {Child(*slot, "MeshA"), Child(*slot, "MeshB")};
        m.slots.emplace_back(cage);
      }
    });
    return m;
  }
  // Saved index by cage name, as a sorted map, so two visits can be compared as a whole.
  static std::map<std::string, int> Indices() {
    std::map<std::string, int> out;
    for (const auto& [name, data] : GameProgress::GetCagesData()) out[name] = data._index;
    return out;
  }
  // One text per slot in road order, such as "Cage_A1_x=10", or "-" for a slot with no cage.
  // Comparing these lists checks cage, cost and order at once.
  static std::vector<std::string> Bound(const Map& m) {
    std::vector<std::string> out;
    for (const auto& s : m.slots)
      out.push_back(s->_data() ? s->_data()->name() + "=" + std::to_string(s->_cost()) : "-");
    return out;
  }
  // Drops the progress held in memory and loads it from the local files, so only what was really
  // saved comes back.
  void Revisit() {
    GameProgress::ResetForTests();
    GameProgress::LoadLocalFiles();
  }
};

TEST_F(CageTest, AFirstVisitShufflesAndSavesEachGroupOnceWithItsLastDinosaurClosingIt) {
  for (const char* id : {"A1", "A2", "A3", "B1", "B2", "B3", "BL"}) AddDino(id);
  Groups({{{10, 20, 30}, {"A1", "A2", "A3"}, ""}, {{40, 50, 60, 70}, {"B1", "B2", "B3"}, "BL"}});
  Map first = BuildMap(8);
  // Nothing has been paid for on a first visit, so the first cage is closed and Init returns
  // false.
  EXPECT_FALSE(first.cages->Init());
  auto indices = Indices();
  // Checked before the lookups, because operator[] would silently add a missing name with index 0.
  ASSERT_EQ(indices.size(), 7u);
  std::vector<int> a{indices["Cage_A1_x"], indices["Cage_A2_x"], indices["Cage_A3_x"]};
  std::vector<int> b{indices["Cage_B1_x"], indices["Cage_B2_x"], indices["Cage_B3_x"]};
  // The order inside a group is random, so only the set of indices is fixed: 0 to 2 for the first
  // group, 3 to 5 for the second. Sorting removes the shuffle from the comparison.
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  EXPECT_EQ(a, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(b, (std::vector<int>{3, 4, 5}));
  // The closing dinosaur takes no part in the shuffle and gets the group's last index, 6.
  EXPECT_EQ(indices["Cage_BL_x"], 6);
  // Costs in order, cages in index order.
  auto bound = Bound(first);
  // Seven costs meet seven cages, so the closing cage gets the highest cost and the eighth slot
  // stays empty.
  EXPECT_EQ(bound[6], "Cage_BL_x=70");
  EXPECT_EQ(bound[7], "-");
  for (size_t i = 0; i < 7; ++i)
    EXPECT_EQ(GameProgress::GetCagesData().at(first.slots[i]->_data()->name())._index, static_cast<int>(i));
  engine::Object::DestroyImmediate(first.root.get());

  // The next visit, even with the group listed in another order, shows the same road.
  Revisit();
  Groups({{{10, 20, 30}, {"A3", "A1", "A2"}, ""}, {{40, 50, 60, 70}, {"B1", "B2", "B3"}, "BL"}});
  Map second = BuildMap(8);
  second.cages->Init();
  // The saved indices win over the listed order; a new shuffle or a use of the list order would
  // change them.
  EXPECT_EQ(Indices(), indices);
  EXPECT_EQ(Bound(second), bound);
}

TEST_F(CageTest, GroupsAndDinosaursOutsideTheCatalogueAreLeftOutButTheirCostsAreStillUsed) {
  for (const char* id : {"A1", "C1", "C2"}) AddDino(id);
  // Only A1, C1 and C2 are in the catalogue. The first group is left with A1, the second with an
  // A1 that already has its index, and the third is whole.
  Groups({{{10, 20}, {"A1", "missing"}, "gone"}, {{30}, {"nope", "A1"}, ""}, {{40, 50}, {"C1", "C2"}, ""}});
  Map m = BuildMap(5);
  m.cages->Init();
  auto indices = Indices();
  EXPECT_EQ(indices.size(), 3u);
  EXPECT_EQ(indices["Cage_A1_x"], 0);
  // The skipped second group adds no index; the third follows the first.
  EXPECT_EQ(std::min(indices["Cage_C1_x"], indices["Cage_C2_x"]), 1);
  auto bound = Bound(m);
  // A1 is listed twice (in two groups); costs 10, 20, 30, 40, 50 pair with the sorted cages.
  EXPECT_EQ(bound[0], "Cage_A1_x=10");
  EXPECT_EQ(bound[1], "Cage_A1_x=20");
  // The list holds A1, A1 and the two C cages. With five costs for four cages, the last cost, 50,
  // finds no cage.
  EXPECT_EQ(m.cages->_cageDatas().size(), 4u);
}

TEST_F(CageTest, TheRoadEndsBeyondTheSlotAfterTheLastCageAndKeepsItsEndWhenEverySlotIsTaken) {
  for (const char* id : {"A1", "A2", "A3"}) AddDino(id);
  Groups({{{10, 20, 30}, {"A1", "A2", "A3"}, ""}});
  {
    Map m = BuildMap(5);
    m.cages->Init();
    // Three cages in slots at z 10, 20, 30: the fourth slot, at z 40, ends the road.
    EXPECT_FLOAT_EQ(m.path->_waypoints[1].z, 40.f + 80.f);
    // The path starts at z 0, so its length equals its end. It was 5 before Init, so this also
    // shows that the cached length was dropped when the end moved.
    EXPECT_FLOAT_EQ(m.path->PathLength(), 120.f);
    EXPECT_EQ(m.deco->position(), Vector3(3, 1, 10));
    engine::Object::DestroyImmediate(m.root.get());
  }
  // With as many cages as slots, the last cage has no slot after it. The end comes from the second
  // cage, whose next slot is at z 30, which gives 110.
  Map full = BuildMap(3);
  full.cages->Init();
  EXPECT_FLOAT_EQ(full.path->_waypoints[1].z, 30.f + 80.f);  // set by the last slot that had a next
  // Having no next slot only leaves the road's end alone; the third cage is still bound.
  EXPECT_NE(full.slots[2]->_data(), nullptr);
}

TEST_F(CageTest, InitTellsWhetherTheFirstCageOfTheRoadIsOpen) {
  // With no groups there is no first cage to be open, and Init must cope with that and return
  // false.
  Groups({});
  Map empty = BuildMap(2);
  EXPECT_FALSE(empty.cages->Init());
  engine::Object::DestroyImmediate(empty.root.get());

  for (const char* id : {"A1", "A2"}) AddDino(id);
  Groups({{{10, 20}, {"A1", "A2"}, ""}});
  Map m = BuildMap(3);
  EXPECT_FALSE(m.cages->Init());
  // A copy: changes to it count only once SaveCageData has written them.
  auto table = GameProgress::GetCagesData();
  // The shuffle decides which dinosaur comes first, so the names are read from the bound slots.
  std::string second = m.slots[1]->_data()->name();
  std::string first = m.slots[0]->_data()->name();
  // An open cage further along must not count; only the first slot decides the result.
  table[second]._unlock = true;
  GameProgress::SaveCageData(table);
  engine::Object::DestroyImmediate(m.root.get());
  Map again = BuildMap(3);
  EXPECT_FALSE(again.cages->Init());
  engine::Object::DestroyImmediate(again.root.get());
  // The table still has the second cage open, so both are open from here on.
  table[first]._unlock = true;
  GameProgress::SaveCageData(table);
  Map open = BuildMap(3);
  EXPECT_TRUE(open.cages->Init());
}

TEST_F(CageTest, PayingForACageOpensItUpdatesEveryPriceLookAndNeverPaysTwice) {
  // One art faces right and one does not, so the mirror check below meets both cases over
  // different shuffles.
  AddDino("A1", true);
  AddDino("A2", false);
  Groups({{{100, 150}, {"A1", "A2"}, ""}});
  // Exactly the lower price: enough for the cage at 100, too little for the one at 150.
  GameProgress::SetCurrency(100);
  // Static, so the pointer handed to OpenFromPrefab stays valid after the test body ends.
  static const ca::zepho::ui::WindowPrefab hud{"ScrollMapHUD", [](GameObject& root) {
                                                 ca::zepho::ui::templates::MakeWindowRoot<runner::ScrollMapHUD>(
                                                     root,
                                                     {WindowLayers::HUD, Window::BackBehaviour::Ignore, false, false});
                                               }};
  UI::OpenFromPrefab(&hud);
  engine::content::Addressables::RegisterAsset<engine::sprites::SpriteAtlas>(kBadges, [](const nlohmann::json&) {
    auto atlas = std::make_shared<engine::sprites::SpriteAtlas>();
    atlas->sprites = {"A1", "A2"};
    return atlas;
  });
  Map m = BuildMap(3);
  m.cages->Init();
  Step(3);
  // The cages are told apart by cost, not by dinosaur, because the shuffle decides which of A1 and
  // A2 gets the lower price.
  runner::Cage* cheap = m.slots[0]->_cost() == 100 ? m.slots[0].get() : m.slots[1].get();
  runner::Cage* dear = cheap == m.slots[0].get() ? m.slots[1].get() : m.slots[0].get();
  EXPECT_EQ(cheap->_textCost->text(), "100");
  EXPECT_EQ(cheap->_priceImage->sprite, "plate_ok");  // the currency equals the price
  EXPECT_EQ(cheap->_textCost->color(), engine::Color::green());
  EXPECT_EQ(dear->_priceImage->sprite, "plate_dear");
  EXPECT_TRUE(cheap->_cage->activeSelf());
  EXPECT_FALSE(cheap->_badge->activeSelf());
  // A closed cage keeps its picture fully transparent although the sprite is already set; opening
  // only changes the colour to white.
  EXPECT_EQ(cheap->_renderer->color, engine::Color(0, 0, 0, 0));
  EXPECT_EQ(cheap->_renderer->sprite, cheap->_data()->_badgeRef.SubObjectName());
  // The picture is mirrored when the art faces the slot's own side.
  EXPECT_EQ(cheap->_renderer->flipX, cheap->_data()->_lookToRight == cheap->_lookToRight);

  // A cage that costs more than the saved tokens: the window opens but nothing is paid.
  dear->Onclick();
  Step(3);
  EXPECT_EQ(Shown(WindowLayers::Popup), "RewardLock");
  EXPECT_EQ(m.controller->_current(), dear->_data());
  EXPECT_EQ(GameProgress::GetCurrency(), 100u);
  EXPECT_TRUE(dear->_cage->activeSelf());
  // The popup is closed first, so the next check on the popup layer sees the window of the next
  // tap.
  UI::GetWindow<runner::RewardLock>()->BackButton();
  Step(3);

  // Emptied so that the look found after the payment can only come from a refresh made by it.
  cheap->_priceImage->sprite.clear();
  cheap->Onclick();
  Step(3);
  EXPECT_EQ(Shown(WindowLayers::Popup), "RewardUnlock");
  EXPECT_EQ(m.controller->_current(), cheap->_data());
  // The window holds the bare dinosaur id; wrapping it the way AddDino names cages must give back
  // the cage that was paid for.
  EXPECT_EQ("Cage_" + UI::GetWindow<runner::RewardUnlock>()->_dinoKey() + "_x", cheap->_data()->name());
  // 100 tokens less the price of 100 leave 0, and the cage is saved as open in the same tap.
  EXPECT_EQ(GameProgress::GetCurrency(), 0u);
  EXPECT_TRUE(GameProgress::GetCageUnlock(cheap->_data()));
  EXPECT_FALSE(cheap->_cage->activeSelf());
  EXPECT_TRUE(cheap->_badge->activeSelf());
  EXPECT_EQ(cheap->_renderer->color, engine::Color::white());
  EXPECT_EQ(cheap->_priceImage->sprite, "plate_dear");  // every cage heard the new total
  auto* shown = UI::GetWindow<runner::ScrollMapHUD>();
  ASSERT_NE(shown, nullptr);
  // The display is told both totals, so it can count down from the 100 before the payment to the 0
  // after it.
  EXPECT_EQ(shown->_countedFrom(), 100u);
  EXPECT_EQ(shown->_shownCurrency(), 0u);
  UI::GetWindow<runner::RewardUnlock>()->BackButton();
  Step(3);

  // Tapping the open cage again pays nothing, whatever the tokens.
  GameProgress::SetCurrency(500);
  // 500 would cover the price of 100 several times, so only the cage's open state can stop a
  // second payment.
  cheap->Onclick();
  Step(3);
  EXPECT_EQ(GameProgress::GetCurrency(), 500u);
  EXPECT_FALSE(cheap->_cage->activeSelf());
  // After a reload from the files, both the total and the open cage must still be there.
  Revisit();
  EXPECT_EQ(GameProgress::GetCurrency(), 500u);
  EXPECT_TRUE(GameProgress::GetCageUnlock(cheap->_data()));
}

}  // namespace
}  // namespace kuvo::testing
