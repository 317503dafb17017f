// The small visual components: picture and canvas-group loops, the spinning mark, the
// event-system guard, the typography asset and the one-shot window swapper.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "framework/ui/canvas_group_animations.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/input_module.h"
#include "screens/visuals/add_event_system_if_null.h"
#include "platform/render/material.h"
#include "platform/ui/text.h"
#include "screens/visuals/cga_loop_back_and_forth.h"
#include "screens/visuals/invert_mask.h"
#include "screens/visuals/rotate_loading.h"
#include "screens/visuals/same_layer_window_opener.h"
#include "screens/visuals/zepho_typography.h"
#include "screens/widgets/image_loop_forward.h"
#include "tests/screens/screens_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::CGALoopBackAndForth;
using ca::zepho::ImageLoopForward;
using ca::zepho::RotateLoading;
using ca::zepho::ZephoTypography;
using ca::zepho::ui::CanvasGroupAnimations;
using engine::GameObject;

// Holds the tests that need no registered windows. The engine is stepped by hand, so times are
// counted in frames of 1/30 s, not in wall time.
class VisualsTest : public EngineTest {
 protected:
  // Steps until `value` differs from its first value; the seconds that took (-1: never).
  template <typename F>
  static double SecondsUntilChange(F value, double limit = 5) {
    // The first value is read before any step. The default limit of 5 s allows 150 frames, and a
    // change in frame 31 gives 31 / 30, about 1.03 s.
    auto first = value();
    int frames = StepUntil([&] { return value() != first; }, static_cast<int>(limit * 30));
    return frames < 0 ? -1 : frames * kFrame;
  }
};

TEST_F(VisualsTest, APictureLoopShowsOnePictureAfterAnotherWhileEnabled) {
  GameObject* o = GameObject::Create("Loop");
  auto* image = o->AddComponent<engine::ui::Image>();
  // The loop is added while its object is inactive, so the pictures are in place before it is
  // first enabled.
  o->SetActive(false);
  auto* loop = o->AddComponent<ImageLoopForward>();
  loop->_spriteList = {"A", "B", "C"};
  o->SetActive(true);
  std::vector<std::string> shown;
  for (int i = 0; i < 4; ++i) {
    // The tolerance accepts 30 to 32 frames: 29 frames are 0.967 s, too far from 1.033. The -1 of
    // a loop that never changes fails as well.
    double seconds = SecondsUntilChange([&] { return image->sprite(); });
    // A picture stays until the countdown has passed below zero: a frame past the second.
    EXPECT_NEAR(seconds, 1.0 + kFrame, 1.5 * kFrame);
    shown.push_back(image->sprite());
  }
  // The first change after enabling is to B, not A, and after C the loop wraps round to A.
  EXPECT_EQ(shown, (std::vector<std::string>{"B", "C", "A", "B"}));

  // Disabled it stops; enabled again it waits the full time.
  loop->SetEnabled(false);
  Step(60);
  EXPECT_EQ(image->sprite(), "B");
  // The 60 frames spent disabled must not count: a countdown that had gone on would change the
  // picture almost at once.
  loop->SetEnabled(true);
  EXPECT_NEAR(SecondsUntilChange([&] { return image->sprite(); }), 1.0 + kFrame, 1.5 * kFrame);
  EXPECT_EQ(image->sprite(), "C");
}

TEST_F(VisualsTest, ACanvasGroupLoopGoesThereAndBack) {
  struct Case {
    int start;
    std::vector<int> visits;
  };
  // Each end is visited once per turn, not twice: from 0 the loop goes 1, 2, then straight back to
  // 1. Started at the last group it first goes down, and started in the middle it first goes up.
  const Case cases[] = {{0, {1, 2, 1, 0, 1, 2}}, {2, {1, 0, 1, 2}}, {1, {2, 1, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    GameObject* o = GameObject::Create("Groups");
    o->AddComponent<engine::ui::Image>();
    o->SetActive(false);
    auto* loop = o->AddComponent<CGALoopBackAndForth>();
    for (int i = 0; i < 3; ++i)
      loop->_canvasGroups.emplace_back(
          GameObject::Create("Group" + std::to_string(i), o->transform())->AddComponent<CanvasGroupAnimations>());
    // The start index doubles as the loop's current position: the test sets it before enabling,
    // then watches the same field move.
    loop->_startIndex = c.start;
    o->SetActive(true);
    // A frame later the current group shows.
    Step(2);
    EXPECT_GT(loop->_canvasGroups[static_cast<size_t>(c.start)]->_alpha(), 0);
    std::vector<int> visits;
    for (size_t i = 0; i < c.visits.size(); ++i) {
      SecondsUntilChange([&] { return loop->_startIndex; });
      visits.push_back(loop->_startIndex);
      Step(10);  // the fades end
      for (int g = 0; g < 3; ++g) {
        auto* group = loop->_canvasGroups[static_cast<size_t>(g)].get();
        // Exactly one group may show. The others may be hidden either by an inactive object or by
        // an alpha of zero.
        EXPECT_EQ(group->gameObject()->activeSelf() && group->_alpha() > 0, g == loop->_startIndex) << g;
      }
    }
    EXPECT_EQ(visits, c.visits);
    engine::Object::Destroy(o);
    Step();
  }
}

TEST_F(VisualsTest, TheLoadingMarkTurnsClockwiseOrAtARandomSpeed) {
  GameObject* o = GameObject::Create("Mark");
  auto* mark = o->AddComponent<RotateLoading>();
  Step();  // started, and a first turn
  EXPECT_FLOAT_EQ(mark->_speed, 120);
  // One frame at 120 degrees a second is 4 degrees. Clockwise lowers z, and the angle is read back
  // within a full turn, so -4 reads as 356.
  EXPECT_NEAR(o->transform()->localEulerAngles().z, 360 - 4, 0.01);
  Step(15);  // half a second more
  // 15 frames add 60 degrees to the first 4, so z stands at 296.
  EXPECT_NEAR(o->transform()->localEulerAngles().z, 360 - 64, 0.1);

  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    engine::Random::InitState(seed);
    auto* r = GameObject::Create("Random")->AddComponent<RotateLoading>();
    r->_randomizeSpeed = true;
    r->_randomizeDirection = true;  // not applied with a random speed
    r->_randomSpeed = {60, 180};
    Step();
    // A direction applied on top could make the speed negative, which would fall below 60 here.
    EXPECT_GE(r->_speed, 60);
    EXPECT_LE(r->_speed, 180);
  }
  int counterClockwise = 0;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    engine::Random::InitState(seed);
    auto* r = GameObject::Create("Direction")->AddComponent<RotateLoading>();
    r->_randomizeDirection = true;
    Step();
    EXPECT_EQ(std::fabs(r->_speed), 120);
    if (r->_speed < 0) ++counterClockwise;
  }
  // Both directions must turn up among the 40 seeds; a mark that ignored the flag would give 0,
  // one that flipped every time 40.
  EXPECT_GT(counterClockwise, 0);
  EXPECT_LT(counterClockwise, 40);
}

TEST_F(VisualsTest, AnEventSystemIsAddedOnlyWhenThereIsNone) {
  GameObject* first = GameObject::Create("First");
  first->AddComponent<ca::zepho::AddEventSystemIfNull>();
  Step();
  ASSERT_NE(engine::ui::EventSystem::current(), nullptr);
  EXPECT_EQ(engine::ui::EventSystem::current()->gameObject(), first);
  EXPECT_NE(first->GetComponent<engine::ui::StandaloneInputModule>(), nullptr);
  GameObject* second = GameObject::Create("Second");
  second->AddComponent<ca::zepho::AddEventSystemIfNull>();
  Step();
  EXPECT_EQ(second->GetComponent<engine::ui::EventSystem>(), nullptr);
}

TEST_F(VisualsTest, TypographyOptionsAreFoundByTheirOneName) {
  ZephoTypography::RegisterType();
  auto* typo = engine::Resources::LoadAssetFromJson<ZephoTypography>(nlohmann::json::parse(R"({
      "type": "ca.zepho.ZephoTypography", "name": "Typography",
      "_typoOptions": [{"_name": "Title", "_size": 64, "_font": "Rounded", "_style": 1},
                       {"_name": "Body", "_size": 36, "_font": "Plain"},
                       {"_name": "Twice"}, {"_name": "Twice"}]})"));
  ASSERT_NE(typo, nullptr);
  EXPECT_EQ(typo->GetTypoOptionsNames(), (std::vector<std::string>{"Title", "Body", "Twice", "Twice"}));
  const auto& title = typo->GetTypo("Title");
  EXPECT_FLOAT_EQ(title._size, 64);
  EXPECT_EQ(title._font, "Rounded");
  EXPECT_EQ(title._style, 1);
  EXPECT_EQ(typo->GetTypo("Body")._style, 0);
  EXPECT_THROW(typo->GetTypo("Missing"), std::out_of_range);
  // A name used by two options is as unusable as a missing one: GetTypo throws rather than pick
  // the first. GetTypoOptionsNames still lists both.
  EXPECT_THROW(typo->GetTypo("Twice"), std::out_of_range);
  EXPECT_THROW(engine::Resources::LoadAssetFromJson<ZephoTypography>(nlohmann::json{{"_typoOptions", 3}}),
               std::invalid_argument);
}

// ---- the window swapper ----

const ScreenAddress kOld{"window:Old", "00000000000000000000000000000b01"};
const ScreenAddress kNew{"window:New", "00000000000000000000000000000b02"};
const ScreenAddress kLoad{"window:Load", "00000000000000000000000000000b03"};

// Old and New share the Foreground layer, so one replaces the other, while Load covers the change
// from a layer of its own.
class SwapperTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    RegisterSection(kOld, "Old", WindowLayers::Foreground);
    RegisterSection(kNew, "New", WindowLayers::Foreground);
    RegisterSection(kLoad, "Load", WindowLayers::Loading);
  }
};

TEST_F(SwapperTest, ItSwapsBehindTheLoadingWindowOnceAndGoesAway) {
  UI::Open<Window>(WindowReference(kOld.guid));
  ASSERT_TRUE(Settle(false));
  Window* old = UI::GetWindow(WindowLayers::Foreground);
  ASSERT_EQ(NameOf(old), "Old");
  TakeJournal();
  GameObject* o = GameObject::Create("Swapper");
  auto* swapper = o->AddComponent<ca::zepho::SameLayerWindowOpener>();
  // A reference that reads null once the object is destroyed; the raw pointer could not tell.
  engine::Ref<GameObject> alive(o);
  swapper->Open(old, WindowReference(kLoad.guid), WindowReference(kNew.guid));
  EXPECT_TRUE(swapper->running());
  swapper->Open(old, WindowReference(kLoad.guid), WindowReference(kOld.guid));  // ignored
  ASSERT_TRUE(Settle(false));
  // Load comes up first and leaves last, so the moment in which Foreground is empty stays covered.
  EXPECT_EQ(TakeJournal(),
            (std::vector<std::string>{"Loading<-Load", "Foreground<-none", "Foreground<-New", "Loading<-none"}));
  EXPECT_EQ(Layers(), "Foreground=New");
  // The swapper destroys its own object when the swap is done, so it serves one swap only.
  EXPECT_EQ(alive.get(), nullptr);
}

TEST_F(VisualsTest, AnInvertedMaskDrawsWhereTheStencilIsNotWithoutTouchingItsMaterial) {
  auto* mask = engine::GameObject::Create("Mask")->AddComponent<ca::zepho::InvertMask>();
  auto first = mask->materialForRendering();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetInt(ca::zepho::InvertMask::STENCIL_COMP), 6);
  // Its own material is copied each time, never changed.
  auto own = std::make_shared<engine::render::Material>("UI/Masked");
  own->SetColor("_Color", engine::Color{1, 0, 0, 1});
  mask->SetMaterial(own);
  auto second = mask->materialForRendering();
  EXPECT_NE(second, own);
  // The second copy is still held, so the new one cannot share its address by chance.
  EXPECT_NE(second, mask->materialForRendering());
  EXPECT_EQ(second->GetInt(ca::zepho::InvertMask::STENCIL_COMP), 6);
  EXPECT_EQ(second->GetColor("_Color").r, 1.f);
  EXPECT_FALSE(own->HasProperty(ca::zepho::InvertMask::STENCIL_COMP));
}

TEST_F(VisualsTest, TheFontRefresherGivesItsTextItsMaterialAtStart) {
  auto* o = engine::GameObject::Create("Label");
  auto* text = o->AddComponent<engine::ui::Text>();
  auto* refresher = o->AddComponent<ca::zepho::FontShaderRefresher>();
  refresher->_material = std::make_shared<engine::render::Material>("UI/Font");
  // Adding the refresher does nothing yet, which leaves time to set its material; the hand-over
  // comes in the first step.
  EXPECT_EQ(text->material(), nullptr);
  Step();
  EXPECT_EQ(text->material(), refresher->_material);
}

}  // namespace
}  // namespace kuvo::testing
