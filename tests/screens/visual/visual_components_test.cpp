// The small visual components: picture loops, the loading mark, the event-system guard,
// the typography asset and the one-shot window swapper.
#include <gtest/gtest.h>

#include <vector>

#include "framework/ui/canvas_group_animations.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "screens/visual/image_loop.h"
#include "screens/visual/rotate_loading.h"
#include "screens/visual/same_layer_window_opener.h"
#include "screens/visual/zepho_typography.h"
#include "tests/screens/screens_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::CGALoopBackAndForth;
using ca::zepho::ImageLoopForward;
using ca::zepho::ui::CanvasGroupAnimations;

// Steps the engine at thirty frames a second and checks what small visual components have done
// after a given time. Switches serves both picture loops: it samples the shown index after each
// frame and keeps the changes. The typography lookup depends on no frames at all. The window
// swapper has its own fixture, because it needs the window layers and the journal that records
// what they show.
class VisualComponentsTest : public EngineTest {};

// The indices a loop shows over `seconds`, one entry per switch.
template <typename F>
std::vector<int> Switches(F index, double seconds) {
  std::vector<int> out;
  // The starting index is only the baseline and is not reported: a loop that begins at 0 and goes
  // once round three sprites gives 1, 2, 0.
  int last = index();
  for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
    engine::Engine::Step(kFrame);
    if (index() != last) out.push_back(last = index());
  }
  return out;
}

TEST_F(VisualComponentsTest, AForwardLoopShowsEachSpriteInTurnAndRestartsItsCountdownWhenEnabled) {
  auto* o = engine::GameObject::Create("Loop");
  auto* image = o->AddComponent<engine::ui::Image>();
  auto* loop = o->AddComponent<ImageLoopForward>();
  loop->_spriteList = {"a", "b", "c"};
  // 3.2 seconds are 96 frames, enough for three pictures of slightly over a second each but not
  // for a fourth switch.
  EXPECT_EQ(Switches([&] { return loop->_startIndex; }, 3.2), (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(image->sprite(), "a");
  o->SetActive(false);
  Step(60);
  EXPECT_EQ(loop->_startIndex, 0);
  o->SetActive(true);
  // The countdown had already begun for this picture before the object was disabled; enabling sets
  // it back to the full second.
  EXPECT_FLOAT_EQ(loop->_Time(), 1.f);
  // A picture stays until its countdown has passed below zero: longer than 30 frames.
  Step(30);
  EXPECT_EQ(loop->_startIndex, 0);
  Step(2);
  EXPECT_EQ(loop->_startIndex, 1);
}

TEST_F(VisualComponentsTest, ABackAndForthLoopTurnsAtBothEnds) {
  struct Case {
    int start;
    std::vector<int> expected;
  };
  // From 0 the loop climbs to 2, turns, comes down to 0 and turns again. From 2 there is nothing
  // above, so its first switch already goes down.
  for (const Case& c : {Case{0, {1, 2, 1, 0, 1, 2}}, Case{2, {1, 0, 1}}}) {
    SCOPED_TRACE(c.start);
    auto* o = engine::GameObject::Create("Loop");
    // Kept inactive while it is built, so the loop does not run before its groups and start index
    // are set.
    o->SetActive(false);
    auto* loop = o->AddComponent<CGALoopBackAndForth>();
    for (int i = 0; i < 3; ++i) {
      auto* g = engine::GameObject::Create("Group" + std::to_string(i), o->transform());
      g->AddComponent<engine::ui::CanvasGroup>();
      loop->_canvasGroups.emplace_back(g->AddComponent<CanvasGroupAnimations>());
    }
    loop->_startIndex = c.start;
    o->SetActive(true);
    // The time grows with the expected switches: six get about 6.4 seconds, which covers six
    // pictures of just over a second but not a seventh.
    EXPECT_EQ(Switches([&] { return loop->_startIndex; }, c.expected.size() * 1.05 + 0.1), c.expected);
    engine::Object::Destroy(o);
    Step();
  }
}

TEST_F(VisualComponentsTest, TheLoadingMarkTurnsClockwiseOrAtARandomSpeedWithinItsBounds) {
  auto* mark = engine::GameObject::Create("Mark")->AddComponent<ca::zepho::RotateLoading>();
  Step(15);  // 15 frames at 120 degrees per second
  // Half a second at 120 degrees is 60 degrees. Clockwise is negative about z, and Euler angles
  // are read from 0 to 360, so -60 appears as 300.
  EXPECT_NEAR(mark->transform()->localEulerAngles().z, 360 - 60, 0.5);

  // One random draw could fall within the bounds by luck, hence twenty marks.
  for (int i = 0; i < 20; ++i) {
    auto* random = engine::GameObject::Create("Random")->AddComponent<ca::zepho::RotateLoading>();
    random->_randomizeSpeed = true;
    random->_randomizeDirection = true;  // not applied with a random speed
    random->_randomSpeed = {60, 180};
    Step();
    // The lower bound also covers the direction flag: a speed with its sign flipped would be
    // negative and fail here.
    EXPECT_GE(random->_speed, 60);
    EXPECT_LE(random->_speed, 180);
  }
}

TEST_F(VisualComponentsTest, TheEventSystemGuardAddsOneOnlyWhenNoneIsCurrent) {
  auto* first = engine::GameObject::Create("First");
  first->AddComponent<ca::zepho::AddEventSystemIfNull>();
  Step();
  ASSERT_NE(first->GetComponent<engine::ui::EventSystem>(), nullptr);
  auto* second = engine::GameObject::Create("Second");
  second->AddComponent<ca::zepho::AddEventSystemIfNull>();
  // The first object's event system is still current at this point, so the second guard must add
  // nothing.
  Step();
  EXPECT_EQ(second->GetComponent<engine::ui::EventSystem>(), nullptr);
}

TEST_F(VisualComponentsTest, TheTypographyFindsExactlyOneOptionByName) {
  auto* typo = engine::Resources::LoadAssetFromJson<ca::zepho::ZephoTypography>(nlohmann::json::parse(R"({
    "name": "Typography",
    "_typoOptions": [{"_name": "Title", "_size": 48, "_font": "Bold", "_style": 1},
                     {"_name": "Body", "_size": 24, "_font": "Regular"},
                     {"_name": "Twice", "_size": 1}, {"_name": "Twice", "_size": 2}]})"));
  EXPECT_EQ(typo->GetTypoOptionsNames(), (std::vector<std::string>{"Title", "Body", "Twice", "Twice"}));
  EXPECT_FLOAT_EQ(typo->GetTypo("Title")._size, 48);
  // Body's entry has no style, so it must read as 0.
  EXPECT_EQ(typo->GetTypo("Body")._style, 0);
  EXPECT_THROW(typo->GetTypo("Missing"), std::runtime_error);
  // Two options share this name, and the lookup refuses to pick one, although the list of names
  // above keeps both.
  EXPECT_THROW(typo->GetTypo("Twice"), std::runtime_error);
}

class WindowSwapTest : public ScreensTest {};

TEST_F(WindowSwapTest, TheSwapperReplacesAWindowBehindTheLoadingWindowOnceThenGoes) {
  RegisterSection(screens::COLLECTION, "Collection", WindowLayers::Foreground);
  RegisterSection(screens::WISHLIST, "Wishlist", WindowLayers::Foreground);
  UI::Open<Window>(WindowReference(screens::COLLECTION.guid));
  ASSERT_TRUE(Settle(false));
  auto* opener = engine::GameObject::Create("Opener")->AddComponent<ca::zepho::SameLayerWindowOpener>();
  // The opener is expected to destroy its own object, so it is watched through a Ref that reads
  // null afterwards; a raw pointer would dangle.
  engine::Ref<engine::GameObject> openerObject(opener->gameObject());
  WindowReference loading(screens::BEHIND_HUD_LOADING.guid), wishlist(screens::WISHLIST.guid);
  opener->Open(UI::GetWindow(WindowLayers::Foreground), loading, wishlist);
  opener->Open(nullptr, loading, WindowReference(screens::SETTINGS.guid));  // ignored while running
  ASSERT_TRUE(Settle(false));
  EXPECT_EQ(Showing(WindowLayers::Foreground), "Wishlist");
  EXPECT_EQ(openerObject.get(), nullptr);
  auto journal = TakeJournal();
  auto at = [&](const std::string& e) { return std::find(journal.begin(), journal.end(), e) - journal.begin(); };
  // The old window must leave the layer before the new one arrives. An entry that is absent gets
  // the journal's size as its position, so a missing "Foreground<-none" fails too.
  EXPECT_LT(at("Foreground<-none"), at("Foreground<-Wishlist"));
  EXPECT_FALSE(JournalHas(journal, "Foreground<-Settings"));
}

}  // namespace
}  // namespace kuvo::testing
