// The dinosaur icons (inert until filled, the picture, colours, backgrounds and marks) and
// the series sections (grid sizes on phones and tablets, owned and locked grids).
#include <gtest/gtest.h>

#include <set>

#include "core/catalogue/unlock_records.h"
#include "platform/engine/log.h"
#include "platform/ui/layout_element.h"
#include "screens/collection/collection_serie_icon.h"
#include "screens/collection/collection_serie_icon_legacy.h"
#include "screens/collection/collection_serie_icon_updated.h"
#include "screens/collection/collection_templates.h"
#include "tests/screens/collection/collection_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::CollectionSerieIcon;
using ca::zepho::CollectionSerieIconLegacy;
using ca::zepho::CollectionSerieIconUpdated;
using ca::zepho::DinoIconBase;
using ca::zepho::DinoIconUpdated;
using ca::zepho::DinosaurBase;
using ca::zepho::DinosaurDatabase;
using ca::zepho::UnlockedOrvinetDino;
using ca::zepho::ui::CollectionSprites;
using ca::zepho::ui::DinoIconOptions;
using engine::GameObject;
using engine::ui::Image;

// Fixture for the icon tests. Its helpers put icons on the shared canvas and look at their parts
// by child path, so the tests depend on the object names used in the icon template ("TimedIcon",
// "Progress/Trophy").
class IconsTest : public CollectionTest {
 protected:
  // Builds an icon from a template with the given options and fills it at once; an empty callback
  // gives an icon that cannot be clicked. A test that must change the icon's fields before the
  // first Init has to instantiate it itself.
  DinoIconUpdated* Icon(DinosaurBase* dino, DinoIconOptions options = {}, DinoIconBase::Callback callback = {}) {
    auto* icon = dynamic_cast<DinoIconUpdated*>(
        ca::zepho::InstantiateDinoIcon(ca::zepho::ui::DinoIconUpdatedTemplate(options), Canvas()));
    // gtest's ASSERT macros need a function that returns void, so a failed cast is reported with
    // EXPECT, Init is skipped and the caller gets null.
    EXPECT_NE(icon, nullptr);
    if (icon) icon->Init(dino, std::move(callback));
    return icon;
  }
  // Gives null when there is no child at the path, so callers check with Shown before they read
  // the sprite.
  static Image* Part(DinoIconBase* icon, const std::string& path) {
    auto* t = icon->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<Image>() : nullptr;
  }
  // A child that does not exist counts as not shown, the same as one switched off. Only the
  // object's own flag is read, not its parents': a badge that is switched on inside a hidden
  // holder still counts as shown.
  static bool Shown(DinoIconBase* icon, const std::string& path) {
    auto* t = icon->transform()->Find(path);
    return t && t->gameObject()->activeSelf();
  }
};

// Follows one icon through its states: unfilled, filled without an action, filled again with one,
// and destroyed. A second icon covers the picture that fails to load.
TEST_F(IconsTest, AnIconIsInertUntilFilledAndClickableOnlyWithAnAction) {
  auto tpl = ca::zepho::ui::DinoIconUpdatedTemplate();
  DinoIconBase* icon = ca::zepho::InstantiateDinoIcon(tpl, Canvas());
  ASSERT_NE(icon, nullptr);
  EXPECT_FALSE(icon->button()->interactable());
  EXPECT_FALSE(icon->icon()->enabled());

  DinosaurBase* raptor = Wild("Wild_M201");
  // The empty braces are an empty callback: the dinosaur is taken over, but the button stays off
  // because a press would have nothing to run.
  icon->Init(raptor, {});
  EXPECT_EQ(icon->_dino(), raptor);
  EXPECT_FALSE(icon->button()->interactable());
  // The picture arrives with the content system, on a later frame.
  EXPECT_FALSE(icon->icon()->enabled());
  // The checks before this line hold in the frame of Init itself; two frames are enough for the
  // picture to arrive.
  Step(2);
  EXPECT_TRUE(icon->icon()->enabled());
  EXPECT_EQ(icon->icon()->sprite(), "Raptorix");
  EXPECT_TRUE(icon->icon()->preserveAspect());

  std::vector<std::string> clicked;
  // Init may be called again on a filled icon. The new action replaces the empty one, and that
  // alone turns the button on.
  icon->Init(raptor, [&](DinosaurBase* d) { clicked.push_back(d->name()); });
  ASSERT_TRUE(icon->button()->interactable());
  icon->button()->Press();
  // The second press is delivered like the first: the icon has no guard against repeated taps, so
  // whoever supplies the action must handle them.
  icon->button()->Press();
  EXPECT_EQ(clicked, (std::vector<std::string>{"Wild_M201", "Wild_M201"}));

  // A picture that cannot load leaves the image off; the icon stays usable.
  auto* broken = engine::ScriptableObject::CreateInstance<ca::zepho::DinosaurWildmere>();
  // Created bare, with nothing but a name, so Init has no usable picture to load for it.
  broken->SetName("Broken");
  // The capture starts before Init so that it covers both the request and the frames in which the
  // load fails.
  engine::LogCapture log;
  DinoIconBase* other = ca::zepho::InstantiateDinoIcon(tpl, Canvas());
  other->Init(broken, [&](DinosaurBase* d) { clicked.push_back(d->name()); });
  Step(2);
  EXPECT_FALSE(other->icon()->enabled());
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "did not load"));
  other->button()->Press();
  EXPECT_EQ(clicked.back(), "Broken");

  // The icon lets its picture go with it.
  auto handle = icon->spriteHandle();
  // The local handle outlives the icon, so it can still be asked after the destroy. It has to be
  // valid here, or the check at the end would pass without proving any release.
  ASSERT_TRUE(handle.IsValid());
  engine::Object::Destroy(icon->gameObject());
  Step();
  EXPECT_FALSE(handle.IsValid());
}

// Separates two things an icon knows: whether its dinosaur counts as unlocked, and whether it is
// drawn in the unlocked colours. The weekly dinosaur is both without being owned; the forced
// option changes the drawing only.
TEST_F(IconsTest, OwnedAndWeeklyDinosaursAreDrawnUnlocked) {
  DinosaurBase* weekly = ca::zepho::DinoOfTheWeek::Current();
  ASSERT_NE(weekly, nullptr);
  // If the weekly dinosaur were owned, its row would pass through ownership and say nothing about
  // the weekly rule.
  ASSERT_FALSE(DinosaurDatabase::GetUnlocked(weekly));
  DinosaurDatabase::SetUnlocked(Wild("Wild_S202"));
  // forceUnlocked is the option handed to the template, unlocked is what the icon reports, and
  // drawnUnlocked is what its colours show. The last two differ in the wishlist row: false and
  // true.
  struct Case {
    const char* name;
    DinosaurBase* dino;
    bool forceUnlocked;
    bool unlocked;
    bool drawnUnlocked;
  };
  const Case cases[] = {
      {"owned", Wild("Wild_S202"), false, true, true},
      {"dinosaur of the week", weekly, false, true, true},
      {"locked", Wild("Wild_M201"), false, false, false},
      {"locked on a wishlist row", Wild("Wild_M201"), true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DinoIconOptions options;
    options.forceUnlocked = c.forceUnlocked;
    DinoIconUpdated* icon = Icon(c.dino, options);
    EXPECT_EQ(icon->unlocked(), c.unlocked);
    // White leaves a picture untinted. The locked tints are read from the icon's own fields, so
    // the test keeps working when the template's colours change.
    EXPECT_EQ(icon->icon()->color(), c.drawnUnlocked ? engine::Color::white() : icon->_iconLocked);
    EXPECT_EQ(icon->_background->color(), c.drawnUnlocked ? engine::Color::white() : icon->_backgroundLocked);
  }
}

// Wildmere and vantelo dinosaurs take the background of their paddock, Orvinet ones take a picture
// from a set of their own that is also keyed by paddock, and emberfall ones ignore the paddock.
TEST_F(IconsTest, TheBackgroundFollowsTheSeriesAndThePaddock) {
  struct Case {
    DinosaurBase* dino;
    std::string background;
  };
  const Case cases[] = {
      {Wild("Wild_M201"), CollectionSprites::PaddockBackground("Paddock_Swamp")},
      {Dino("Van_M054", "vantelo"), CollectionSprites::PaddockBackground("Paddock_Forest")},
      {Orv("Orv_L103"), CollectionSprites::OrvinetBackground("Paddock_Canyon")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dino->name());
    EXPECT_EQ(Icon(c.dino)->_background->sprite(), c.background);
  }
  // An emberfall icon takes one of its backgrounds at random, anew on every creation.
  std::set<std::string> seen;
  // The set keeps different names only, so a size above one means the choice varied. If just two
  // pictures were equally likely, thirty icons would all agree in 2 of 2^30 runs, about one in 500
  // million.
  for (int i = 0; i < 30; ++i) seen.insert(Icon(Dino("Emb_M401", "emberfall"))->_background->sprite());
  EXPECT_GT(seen.size(), 1u);
  // rfind with start position 0 can match only at the very beginning, so a result of 0 means the
  // name starts with the prefix; the rest of the name is left open.
  for (const auto& s : seen) EXPECT_EQ(s.rfind("IconBackgroundEmberfall_", 0), 0u) << s;
}

// Breaks the background lookup of one icon in three ways and fills it again each time. Init must
// log the matching error and skip the mission mark, yet still connect the button.
TEST_F(IconsTest, WithoutABackgroundTheMarksAreLeftOutAndTheIconStaysUsable) {
  const auto& mission = ca::zepho::MissionOfTheWeek::Current();
  // front() on an empty vector is undefined, so the test stops here if the week has no mission.
  ASSERT_FALSE(mission.empty());
  ca::zepho::DinosaurOrvinet* missionDino = mission.front();
  DinoIconOptions options;
  options.timedIcon = true;
  // Created by hand and not through Icon(), which would fill it at once: the fields have to be
  // broken before Init reads them. The case table captures this pointer, so the icon must exist
  // before the table does.
  auto* icon = dynamic_cast<DinoIconUpdated*>(
      ca::zepho::InstantiateDinoIcon(ca::zepho::ui::DinoIconUpdatedTemplate(options), Canvas()));
  // change is applied after the icon has been reset and before Init; error is a part of the log
  // message that Init should then write.
  struct Case {
    const char* name;
    std::function<void()> change;
    const char* error;
  };
  const Case cases[] = {
      {"no row for its paddock", [icon] { icon->_orvinetBackgroundPerPaddock.clear(); },
       "no background for the paddock"},
      {"two rows for its paddock",
       [icon] { icon->_orvinetBackgroundPerPaddock.push_back(icon->_orvinetBackgroundPerPaddock.front()); },
       "several backgrounds"},
      {"a series it does not know", [icon] { icon->_orvinet = nullptr; }, "no background for the series"},
  };
  // Every row of the test's catalogue holds a paddock; the mission dinosaur's is one of them.
  auto rows = icon->_orvinetBackgroundPerPaddock;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Undoes what the third case changes, so the order of the cases does not matter.
    icon->_orvinet = DinosaurDatabase::_orvinet;
    icon->_orvinetBackgroundPerPaddock.clear();
    // Puts back only the rows of the mission dinosaur's paddock. Clearing then leaves no match,
    // and repeating the front row leaves two rows for the same paddock, which is what the first
    // two cases need.
    for (const auto& r : rows)
      if (r._paddock->name() == missionDino->PaddockName()) icon->_orvinetBackgroundPerPaddock.push_back(r);
    c.change();
    // Switched off by hand so that a hidden mark afterwards means Init did not turn it on. For a
    // mission dinosaur with timedIcon set, a complete Init would show it.
    icon->_timedIconObj->SetActive(false);
    engine::LogCapture log;
    std::vector<DinosaurBase*> clicked;
    icon->Init(missionDino, [&](DinosaurBase* d) { clicked.push_back(d); });
    EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error));
    EXPECT_FALSE(icon->_timedIconObj->activeSelf());
    // The press proves that the failed background did not keep Init from setting the action.
    icon->button()->Press();
    EXPECT_EQ(clicked.size(), 1u);
  }
}

// Asks for the mark on every Orvinet dinosaur and expects it exactly where the week's mission
// names the dinosaur.
TEST_F(IconsTest, TheMissionMarkShowsOnTheMissionsDinosaursOnly) {
  DinoIconOptions options;
  options.timedIcon = true;
  for (DinosaurBase* dino : DinosaurDatabase::_orvinet->_dinosaurs2()) {
    SCOPED_TRACE(dino->name());
    EXPECT_EQ(Shown(Icon(dino, options), "TimedIcon"), ca::zepho::MissionOfTheWeek::IsOrvinetDino(dino));
  }
  // An icon that does not show the mark leaves it hidden.
  EXPECT_FALSE(Shown(Icon(ca::zepho::MissionOfTheWeek::Current().front()), "TimedIcon"));
}

// Writes a trophy and a badge into the unlock records, builds a new icon and reads the marks.
// Trophy and badge are set in separate steps, and either one being None hides the holder around
// both.
TEST_F(IconsTest, GameResultsShowAsTrophiesAndBadges) {
  using Trophy = UnlockedOrvinetDino::Trophy;
  using Badge = UnlockedOrvinetDino::NurturingBadge;
  struct Case {
    const char* name;
    Trophy trophy;
    Badge badge;
    bool progress;             // the holder stays
    const char* trophySprite;  // none: the trophy is not shown
    int badges;                // badge marks shown
  };
  const Case cases[] = {
      {"silver and medium", Trophy::Silver, Badge::Medium, true, "TrophySilver", 2},
      {"gold and hard", Trophy::Gold, Badge::Hard, true, "TrophyGold", 3},
      // The trophy step hides the holder; the badge marks are still set inside it.
      {"no trophy", Trophy::None, Badge::Easy, false, nullptr, 1},
      {"no badge", Trophy::Bronze, Badge::None, false, "TrophyBronze", 0},
      // A value the unlock file should not hold: no picture is drawn for it.
      {"an unknown trophy", static_cast<Trophy>(7), Badge::Easy, true, nullptr, 1},
  };
  auto* dino = Orv("Orv_M102");
  DinoIconOptions options;
  // The holder, the trophy and the badges are separate options; all three are needed for the
  // complete set of marks.
  options.progress = options.trophy = options.badge = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The records have to be written before the icon is built, because Icon() fills it straight
    // away and the marks are chosen then.
    DinosaurDatabase::SetOrvinetTrophy(dino, c.trophy);
    DinosaurDatabase::SetNurturingBadge(dino, c.badge);
    engine::LogCapture log;
    DinoIconUpdated* icon = Icon(dino, options);
    EXPECT_EQ(Shown(icon, "Progress"), c.progress);
    // Looks at the trophy's own flag. In the "no badge" row the holder is off while the bronze
    // trophy inside it is still switched on.
    EXPECT_EQ(Shown(icon, "Progress/Trophy"), c.trophySprite != nullptr);
    if (c.trophySprite) {
      EXPECT_EQ(Part(icon, "Progress/Trophy")->sprite(), c.trophySprite);
    }
    // Badges fill from the first mark up. Medium gives 2, so Badge0 and Badge1 are on and Badge2
    // is off; None gives 0 and leaves all three off.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown(icon, "Progress/Badges/Badge" + std::to_string(i)), i < c.badges) << i;
    // The name is a plain character pointer, so one side is made a std::string to compare the text
    // and not the addresses. The error must appear for the unknown trophy and stay away in the
    // other rows.
    EXPECT_EQ(log.Contains(engine::LogType::Error, "no picture for the trophy"),
              c.name == std::string("an unknown trophy"));
  }
  // Not an Orvinet dinosaur, or an icon without the holder: no marks at all.
  EXPECT_FALSE(Shown(Icon(Wild("Wild_M201"), options), "Progress/Trophy"));
  DinoIconUpdated* plain = Icon(dino);
  EXPECT_FALSE(Shown(plain, "Progress"));
  EXPECT_FALSE(Shown(plain, "Progress/Trophy"));
  // Both answers are true although this icon shows no holder, so they cannot be read as "the marks
  // are visible".
  EXPECT_TRUE(plain->IsProgressEnabledWithNoFollowup());
  EXPECT_TRUE(plain->IsProgressEnabledOrvinet());
}

// ---- sections ----

class SectionsTest : public CollectionTest {
 protected:
  // A base section with its grid spacing.
  CollectionSerieIcon* BaseSection(float spacing) {
    // Builds the section by hand with a single grid. The spacing has to be set before Init, which
    // works out the cell size from it.
    GameObject* o = GameObject::Create("Section", Canvas());
    o->AddComponent<engine::ui::RectTransform>();
    auto* grid = GameObject::Create("Grid", o->transform())->AddComponent<engine::ui::GridLayoutGroup>();
    grid->SetSpacing({spacing, spacing});
    auto* section = o->AddComponent<CollectionSerieIcon>();
    section->SetGrid(grid);
    section->SetParent(grid->rectTransform());
    return section;
  }
  CollectionSerieIconUpdated* UpdatedSection() {
    // The template brings its own two grids, "Owned" and "Locked"; the checks below find them by
    // these names.
    GameObject* o = GameObject::Instantiate("Section", ca::zepho::ui::CollectionSectionTemplate().build, Canvas());
    return o->GetComponent<CollectionSerieIconUpdated>();
  }
  // As with the icons, a path that does not exist counts as hidden, and only the object's own flag
  // is read.
  static bool Shown(const CollectionSerieIcon* section, const std::string& path) {
    auto* t = section->transform()->Find(path);
    return t && t->gameObject()->activeSelf();
  }
  // Has no null check: the section must come from the template and the name must be "Owned" or
  // "Locked", each with a "SerieIcon" child.
  static Image* Picture(const CollectionSerieIcon* section, const std::string& grid) {
    return section->transform()->Find(grid + "/SerieIcon")->gameObject()->GetComponent<Image>();
  }
};

// The cell width is the canvas width less a margin of 32 and the gaps between columns, divided by
// the columns; the height is that width divided by 1.16.
TEST_F(SectionsTest, TheBaseGridSharesTheCanvasWidth) {
  struct Case {
    const char* name;
    bool tablet;
    float width;
    float height;
  };
  // Gaps are one fewer than columns. Phone: 1080 - 32 - 2 * 20 = 1008, a third of which is 336.
  // Tablet: 1536 - 32 - 3 * 20 = 1444, a quarter of which is 361, and 361 / 1.16 is about 311.21.
  const Case cases[] = {
      {"phone", false, (1080.f - 32 - 40) / 3, (1080.f - 32 - 40) / 3 / 1.16f},  // 336 x 289.66
      {"tablet", true, (1536.f - 32 - 60) / 4, (1536.f - 32 - 60) / 4 / 1.16f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The device comes first, since both the canvas width and the number of columns depend on it
    // when Init runs.
    c.tablet ? Tablet() : Phone();
    CollectionSerieIcon* section = BaseSection(20);
    section->Init(DinosaurDatabase::_vantelo, ca::zepho::ui::DinoIconUpdatedTemplate(), {});
    EXPECT_FLOAT_EQ(section->grid()->cellSize().x, c.width);
    EXPECT_NEAR(section->grid()->cellSize().y, c.height, 1e-3);
    // Compares the names in order, so the icons must follow the series' own list with none left
    // out or repeated.
    EXPECT_EQ(Names(section->_dinos()), Names(DinosaurDatabase::_vantelo->_dinosaurs2()));
    EXPECT_EQ(section->_serie(), DinosaurDatabase::_vantelo);
  }
  // Ties the formula in the table to a plain number, so that a slip in the formula itself would
  // show.
  EXPECT_FLOAT_EQ((1080.f - 32 - 40) / 3, 336.f);
}

// Takes one section through its life on a tablet: the sizes of both grids, which icon goes where,
// the late series picture, and the hiding of grids that a filter has emptied.
TEST_F(SectionsTest, OwnedAndLockedDinosaursGoToTheirOwnGrids) {
  Tablet();
  DinosaurDatabase::SetUnlocked(Wild("Wild_S054"));
  CollectionSerieIconUpdated* section = UpdatedSection();
  // These values replace the template's own. They must be set between creation and Init, which
  // reads them once to size both grids.
  section->_marginToRemoveFromWidth = 0;
  section->_xPadding = 24;
  section->_tabletColumnsLock = 5;
  section->_xPaddingLocked = 16;
  section->Init(DinosaurDatabase::_wildmere, ca::zepho::ui::DinoIconUpdatedTemplate(), {});
  // Here there are as many paddings as columns, unlike the base section, which counts the gaps
  // between them: 4 * 24 = 96.
  EXPECT_FLOAT_EQ(section->grid()->cellSize().x, 360);  // (1536 - 96) / 4
  EXPECT_EQ(section->grid()->constraintCount(), 4);
  EXPECT_EQ(section->grid()->constraint(), engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
  EXPECT_FLOAT_EQ(section->grid()->spacing().x, 24);
  // The locked grid has its own columns and padding: 5 * 16 = 80, so a cell is 1456 / 5 = 291.2
  // wide and 291.2 / 1.16, about 251.03, high.
  EXPECT_FLOAT_EQ(section->lockGrid()->cellSize().x, (1536.f - 80) / 5);
  EXPECT_NEAR(section->lockGrid()->cellSize().y, (1536.f - 80) / 5 / 1.16f, 1e-3);
  EXPECT_EQ(section->lockGrid()->constraintCount(), 5);

  EXPECT_EQ(Names(section->dinosUnlock()), std::vector<std::string>{"Wild_S054"});
  // One dinosaur is owned, so the locked list is one shorter than the series, while _dinos() below
  // still holds both groups together.
  EXPECT_EQ(Names(section->dinosLock()).size(), DinosaurDatabase::_wildmere->_dinosaurs2().size() - 1);
  EXPECT_EQ(section->_dinos().size(), DinosaurDatabase::_wildmere->_dinosaurs2().size());
  for (const auto& icon : section->dinosUnlock()) EXPECT_EQ(icon->transform()->parent()->gameObject()->name(), "Owned");
  for (const auto& icon : section->dinosLock()) EXPECT_EQ(icon->transform()->parent()->gameObject()->name(), "Locked");
  EXPECT_TRUE(Shown(section, "Owned"));
  EXPECT_TRUE(Shown(section, "Locked"));

  // The series picture arrives later on both grids.
  Image* owned = Picture(section, "Owned");
  EXPECT_TRUE(owned->enabled());
  // Until the picture arrives the image is enabled but fully transparent, so no blank white box
  // shows; the colour turns white together with the sprite.
  EXPECT_EQ(owned->color().a, 0);
  Step(2);
  EXPECT_EQ(owned->sprite(), "Serie_Wildmere");
  EXPECT_EQ(owned->color(), engine::Color::white());
  EXPECT_EQ(Picture(section, "Locked")->sprite(), "Serie_Wildmere");

  // Filtered out: a grid whose icons are all hidden goes; ToggleGrid(false) hides both.
  section->dinosUnlock().front()->gameObject()->SetActive(false);
  section->ToggleGrid(true);
  EXPECT_FALSE(Shown(section, "Owned"));
  EXPECT_TRUE(Shown(section, "Locked"));
  section->ToggleGrid(false);
  EXPECT_FALSE(Shown(section, "Locked"));
  // Both grids are hidden at this point, so ToggleGrid(true) must count the icon as shown even
  // though the grid around it is not visible yet.
  section->dinosUnlock().front()->gameObject()->SetActive(true);
  section->ToggleGrid(true);
  EXPECT_TRUE(Shown(section, "Owned"));
}

// The two edges of the split: a series with nothing for the owned grid, and one whose only entry
// there is the weekly dinosaur.
TEST_F(SectionsTest, AllLockedOrTheWeeklyDinosaurAlone) {
  // Nothing of the series owned: the owned grid and its picture stay hidden.
  CollectionSerieIconUpdated* section = UpdatedSection();
  section->Init(DinosaurDatabase::_vantelo, ca::zepho::ui::DinoIconUpdatedTemplate(), {});
  EXPECT_TRUE(section->dinosUnlock().empty());
  EXPECT_FALSE(Shown(section, "Owned"));
  // Stricter than the transparent waiting state: without an owned icon the picture's image is not
  // enabled at all.
  EXPECT_FALSE(Picture(section, "Owned")->enabled());
  EXPECT_TRUE(Shown(section, "Locked"));
  EXPECT_TRUE(Picture(section, "Locked")->enabled());
  // No device is chosen in this test, and the expected size is the phone's: 1080 wide with three
  // columns. Margin and padding are read from the section, so the template's values may change
  // freely.
  EXPECT_EQ(section->grid()->cellSize().x, (1080.f - section->_marginToRemoveFromWidth - 3 * section->_xPadding) / 3);

  // The dinosaur of the week, not owned, sits in the owned grid in the unlocked colours.
  DinosaurBase* weekly = ca::zepho::DinoOfTheWeek::Current();
  CollectionSerieIconUpdated* orvinet = UpdatedSection();
  orvinet->Init(weekly->_serie(), ca::zepho::ui::DinoIconUpdatedTemplate(), {});
  // front() on the next line needs an entry, so this check stops the test when it fails.
  ASSERT_EQ(Names(orvinet->dinosUnlock()), std::vector<std::string>{weekly->name()});
  EXPECT_EQ(orvinet->dinosUnlock().front()->icon()->color(), engine::Color::white());
  EXPECT_TRUE(Shown(orvinet, "Owned"));
}

// The legacy section has one grid and a picture beside it, whose preferred height is set from the
// width of a grid cell.
TEST_F(SectionsTest, TheLegacyPictureIsAsTallAsACellIsWide) {
  GameObject* o = GameObject::Create("LegacySection", Canvas());
  o->AddComponent<engine::ui::RectTransform>();
  auto* grid = GameObject::Create("Grid", o->transform())->AddComponent<engine::ui::GridLayoutGroup>();
  auto* pictureObject = GameObject::Create("SerieIcon", o->transform());
  pictureObject->AddComponent<engine::ui::RectTransform>();
  auto* layout = pictureObject->AddComponent<engine::ui::LayoutElement>();
  auto* picture = pictureObject->AddComponent<Image>();
  // The component is added while its object is inactive, so it wakes only at SetActive(true), with
  // grid, parent and picture already in place. On an active object it would wake before the
  // setters ran.
  o->SetActive(false);
  auto* section = o->AddComponent<CollectionSerieIconLegacy>();
  section->SetGrid(grid);
  section->SetParent(grid->rectTransform());
  section->SetSerieIcon(layout, picture);
  o->SetActive(true);
  EXPECT_FALSE(picture->enabled());

  ca::zepho::Serie* serie = DinosaurDatabase::_legacySeries.front();
  section->Init(serie, ca::zepho::ui::DinoIconUpdatedTemplate(), {});
  EXPECT_FLOAT_EQ(layout->preferredHeight(), grid->cellSize().x);
  // This grid has no spacing set, so only the margin comes off: 1048 / 3, about 349.33.
  EXPECT_FLOAT_EQ(grid->cellSize().x, (1080.f - 32) / 3);
  Step(2);
  EXPECT_TRUE(picture->enabled());
  EXPECT_EQ(picture->sprite(), serie->_sprite.SubObjectName());
  // Kept aside before the destroy, to show that the section gives its picture back when it goes.
  auto handle = section->serieIconHandle();
  engine::Object::Destroy(o);
  Step();
  EXPECT_FALSE(handle.IsValid());
}

}  // namespace
}  // namespace kuvo::testing
