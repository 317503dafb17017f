// The fun-facts page of a card of the current lines.
#include <cmath>

#include "core/catalogue/dinosaur_database.h"
#include "core/catalogue/placement.h"
#include "screens/cards/card_templates.h"
#include "screens/cards/fun_facts_updated.h"
#include "screens/home/pulse_animation.h"
#include "tests/screens/pages/pages_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::ui::FunFactsUpdated;

class FunFactsTest : public PagesTest {
 protected:
  // A missing card and a button that cannot be pressed both give null, so the tests need only one
  // check, on the page.
  FunFactsUpdated* OpenFunFacts(DinoWindowUpdated* card) {
    if (!card || !Press(card, "FunFacts")) return nullptr;
    return UI::GetWindow<FunFactsUpdated>();
  }
  // Counts direct children whose name begins with the prefix, so copies that carry a suffix are
  // counted too. A missing object gives 0, the same as one without such children.
  static int Children(engine::GameObject* o, const std::string& prefix) {
    int n = 0;
    for (int i = 0; o && i < o->transform()->childCount(); ++i)
      if (o->transform()->GetChild(i)->gameObject()->name().rfind(prefix, 0) == 0) ++n;
    return n;
  }
  static const engine::ui::Image* ImageAt(const Window* w, const std::string& path) {
    auto* o = In(w, path);
    return o ? o->GetComponent<engine::ui::Image>() : nullptr;
  }
};

TEST_F(FunFactsTest, AnOwnedDinosaurSeesItsWholePageOverItsHiddenCard) {
  auto* dino = Wild<ca::zepho::DinosaurUpdated>("Wild_M201");
  DinosaurDatabase::SetUnlocked(dino);
  DinoWindowUpdated* card = OpenCard(dino);
  FunFactsUpdated* page = OpenFunFacts(card);
  ASSERT_NE(page, nullptr);
  // The card is deactivated and not closed, so the same object can be shown again when Back closes
  // the page.
  EXPECT_FALSE(card->gameObject()->activeSelf());
  EXPECT_TRUE(In(page, "Content/Unlocked")->activeSelf());
  EXPECT_FALSE(In(page, "Content/Locked")->activeSelf());
  EXPECT_EQ(ImageAt(page, "Content/Size")->sprite(), dino->_funFacts->_sizeComparison.SubObjectName());
  EXPECT_FLOAT_EQ(ImageAt(page, "Content/Size")->color().a, 1.f);
  EXPECT_EQ(ImageAt(page, "Content/Unlocked/Diet")->sprite(), dino->_diet2->_funFactSprite.SubObjectName());
  EXPECT_EQ(Children(In(page, "Content/Unlocked/Weight"), "Weight"), dino->_funFacts->_weightMultiplier);
  // The dots come one by one over two seconds.
  for (int i = 0; i < 75; ++i) Step();
  // One dot for each country the dinosaur is listed under, counted once the steps above have given
  // all of them time to appear.
  EXPECT_EQ(Children(In(page, "Content/Unlocked/Map"), "Dot"),
            static_cast<int>(dino->_funFacts->_countryNameList.size()));

  ASSERT_TRUE(Press(page, "Back"));
  EXPECT_EQ(UI::GetWindow<FunFactsUpdated>(), nullptr);
  EXPECT_TRUE(card->gameObject()->activeSelf());
}

TEST_F(FunFactsTest, ALockedDinosaurSeesItsSizeOnlyAndAWayToTheScan) {
  auto* dino = Wild<ca::zepho::DinosaurUpdated>("Wild_S202");
  DinoWindowUpdated* card = OpenCard(dino);
  FunFactsUpdated* page = OpenFunFacts(card);
  ASSERT_NE(page, nullptr);
  // The same wait as for an owned dinosaur, so that finding no dots below means that none are
  // coming and not that it is too early.
  for (int i = 0; i < 75; ++i) Step();
  EXPECT_TRUE(In(page, "Content/Locked")->activeSelf());
  EXPECT_FALSE(In(page, "Content/Unlocked")->activeSelf());
  EXPECT_FLOAT_EQ(ImageAt(page, "Content/Size")->color().a, 1.f);
  // The diet picture keeps its object and is fully transparent, while the size comparison above it
  // stays opaque for a locked dinosaur too.
  EXPECT_FLOAT_EQ(ImageAt(page, "Content/Unlocked/Diet")->color().a, 0.f);
  EXPECT_EQ(Children(In(page, "Content/Unlocked/Weight"), "Weight"), 0);
  EXPECT_EQ(Children(In(page, "Content/Unlocked/Map"), "Dot"), 0);

  ASSERT_TRUE(Press(page, "Content/Locked/Scan"));
  EXPECT_EQ(UI::GetWindow<FunFactsUpdated>(), nullptr);
  EXPECT_EQ(Showing(WindowLayers::Loading), "ScanWindow");
}

TEST_F(FunFactsTest, BrowsingToAnotherDinosaurClosesThePage) {
  auto* dino = Wild<ca::zepho::DinosaurUpdated>("Wild_M201");
  DinoWindowUpdated* card = OpenCard(dino);
  FunFactsUpdated* page = OpenFunFacts(card);
  ASSERT_NE(page, nullptr);
  // Called on the card directly, because the card lies hidden under the page and has no button on
  // show to press.
  card->Next();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(UI::GetWindow<FunFactsUpdated>(), nullptr);
}

TEST_F(FunFactsTest, TheWeightGridFitsTheHolderByThePicturesShape) {
  struct Case {
    bool vertical;
    int multiplier;
    float aspect;
    engine::Vector2 cell;
    engine::ui::GridLayoutGroup::Axis axis;
  };
  using Axis = engine::ui::GridLayoutGroup::Axis;
  // The holder measures 400 by 300. Four pictures of aspect 2 make two columns: 400 / 2 = 200 wide
  // and 200 / 2 = 100 high. Three vertical ones share one row, each 400 / 3 wide and as high as
  // the holder. Nine square ones make three rows: cells 400 / 3 wide would need a height of 400,
  // so 300 / 3 = 100 decides.
  for (const Case& c : std::vector<Case>{{false, 1, 2.f, {400, 300}, Axis::Horizontal},
                                         {false, 4, 2.f, {200, 100}, Axis::Vertical},
                                         {true, 3, 0.5f, {400.f / 3, 300}, Axis::Horizontal},
                                         // A holder wider than the pictures: the height decides.
                                         {false, 9, 1.f, {100, 100}, Axis::Vertical}}) {
    SCOPED_TRACE(c.multiplier);
    auto* holder = engine::GameObject::Create("Holder");
    auto* rt = holder->AddComponent<engine::ui::RectTransform>();
    rt->SetSizeDelta({400, 300});
    auto* grid = holder->AddComponent<engine::ui::GridLayoutGroup>();
    FunFactsUpdated::ResizeGrid(grid, rt, c.vertical, c.multiplier, c.aspect);
    // Compared with a tolerance because 400 / 3 has no exact value in floating point.
    EXPECT_NEAR(grid->cellSize().x, c.cell.x, 1e-3);
    EXPECT_NEAR(grid->cellSize().y, c.cell.y, 1e-3);
    EXPECT_EQ(grid->startAxis(), c.axis);
    // No multiplier leaves the grid as it was.
    FunFactsUpdated::ResizeGrid(grid, rt, c.vertical, 0, c.aspect);
    EXPECT_NEAR(grid->cellSize().x, c.cell.x, 1e-3);
  }
}

TEST_F(FunFactsTest, MapPositionsScaleOntoTheUsablePartOfTheMap) {
  auto* o = engine::GameObject::Create("Page");
  auto* page = o->AddComponent<FunFactsUpdated>();
  auto* map = engine::GameObject::Create("Map")->AddComponent<engine::ui::RectTransform>();
  map->SetSizeDelta({1000, 400});
  // The page is a bare component without its template, so the map is set by hand.
  // SetWorldImageData has to run next, as it fills in the width and height that the positions are
  // scaled by.
  page->_worldMapImage = map;
  page->SetWorldImageData();
  // Of the map's 1000 only 756 counts as usable width, while the height of 400 is used whole.
  EXPECT_FLOAT_EQ(page->_width, 756.f);
  EXPECT_FLOAT_EQ(page->_height, 400.f);
  auto far = page->CalculateMercatorPos({180, 90});
  // The numbers work out as half the usable size times 0.725: 378 * 0.725 = 274.05 across, and 200
  // * 0.725 = 145 upwards, less the shift of 8, which gives 137.
  EXPECT_NEAR(far.x, 274.05f, 1e-3);
  EXPECT_NEAR(far.y, 137.f, 1e-3);
  // A country the world positions do not hold sits at the origin, shifted down.
  auto none = page->CalculateMercatorPos({0, 0});
  EXPECT_FLOAT_EQ(none.x, 0.f);
  EXPECT_FLOAT_EQ(none.y, -8.f);
}

}  // namespace
}  // namespace kuvo::testing
