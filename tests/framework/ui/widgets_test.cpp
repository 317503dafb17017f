// The small widgets and layout components screens put on their objects.
#include <gtest/gtest.h>

#include <vector>

#include "framework/ui/accordion.h"
#include "framework/ui/accordion_group.h"
#include "framework/ui/inverse_safe_area.h"
#include "framework/ui/layout_element_squared.h"
#include "framework/ui/look_at.h"
#include "framework/ui/safe_area.h"
#include "framework/ui/switch.h"
#include "framework/ui/ui_input_module.h"
#include "platform/device/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/ui_driver.h"
#include "tests/support/engine_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::ui::Accordion;
using ca::zepho::ui::AccordionGroup;
using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::UiDriver;

// Builds small object trees and drives them frame by frame to pin down how accordions, a switch,
// safe areas, a square element, a look-at component and a touch debounce behave. SetUp gives each
// test a canvas with a raycaster to hang objects on. Widgets are mostly assembled inside an
// Instantiate callback, then changed through direct calls or simulated taps. Frames are stepped
// between an action and its check where the result takes time, so a check with no Step before it
// asserts an immediate effect.
class WidgetsTest : public EngineTest {
 protected:
  // The base fixture is set up before the first object is created. The raycaster sits on the
  // canvas object because simulated taps find their target through it.
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* c = GameObject::Create("Canvas");
    canvas = c->AddComponent<engine::ui::Canvas>();
    c->AddComponent<engine::ui::GraphicRaycaster>();
  }
  static RectTransform* Rect(const std::string& name, engine::Transform* parent, Vector2 size = {100, 100},
                             Vector2 position = {0, 0}) {
    auto* r = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(position);
    return r;
  }
  // Not owned here: it points to a component of the Canvas object and is set afresh in SetUp for
  // each test.
  engine::ui::Canvas* canvas = nullptr;
};

// ---- accordions ----

// An accordion whose content holds `rows` rows of 100 units; its header sits at `y`.
Accordion* BuildAccordion(engine::Transform* parent, const std::string& name, bool startOpened, float y, int rows = 3) {
  GameObject* o = GameObject::Instantiate(name, [&](GameObject& root) {
    root.AddComponent<RectTransform>()->SetSizeDelta({400, 600});
    auto* header = GameObject::Create("Header", root.transform());
    auto* hr = header->AddComponent<RectTransform>();
    hr->SetSizeDelta({400, 80});
    hr->SetAnchoredPosition({0, y});
    header->AddComponent<engine::ui::Image>();
    auto* button = header->AddComponent<engine::ui::Button>();
    GameObject* closedIcon = GameObject::Create("Closed", root.transform());
    GameObject* openedIcon = GameObject::Create("Opened", root.transform());
    // The accordion resizes the holder's layout element, while the content inside keeps its full
    // height through the fitter. With 3 rows of 100 that full height is 300, the value an opened
    // accordion reaches.
    auto* holder = GameObject::Create("Holder", root.transform());
    holder->AddComponent<RectTransform>();
    auto* element = holder->AddComponent<engine::ui::LayoutElement>();
    auto* content = GameObject::Create("Content", holder->transform());
    content->AddComponent<RectTransform>();
    auto* group = content->AddComponent<engine::ui::VerticalLayoutGroup>();
    // Rows keep their preferred 100 instead of being stretched over spare height.
    group->SetChildForceExpandHeight(false);
    auto* fitter = content->AddComponent<engine::ui::ContentSizeFitter>();
    fitter->SetVerticalFit(engine::ui::ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < rows; ++i) {
      auto* row = GameObject::Create("Row", content->transform());
      row->AddComponent<RectTransform>();
      row->AddComponent<engine::ui::LayoutElement>()->SetPreferredHeight(100);
    }
    auto* a = root.AddComponent<Accordion>();
    a->SetStartOpened(startOpened);
    a->SetButton(button);
    a->SetImagesObjects(closedIcon, openedIcon);
    a->SetContentFitter(fitter);
    a->SetAccordionContent(element);
  }, parent);
  return o->GetComponent<Accordion>();
}

// Reads the height the accordion sets on the holder's layout element, not the laid-out rectangle.
float HeightOf(const Accordion* a) { return a->_AccordionContent()->preferredHeight(); }

// Checks that a toggle in mid-animation reverses from the current height instead of jumping to an
// end. Three frames make 0.1 s of a run that takes up to 0.3 s, so the height is then strictly
// between 0 and 300.
TEST_F(WidgetsTest, AnAccordionOpensAndTurnsBackFromWhereItIs) {
  Accordion* a = BuildAccordion(canvas->transform(), "Acc", false, 0);
  Step(2);
  EXPECT_FLOAT_EQ(HeightOf(a), 0);
  // Find returns active objects only, so it serves here as a test of which icon is showing.
  EXPECT_TRUE(GameObject::Find("Closed"));
  EXPECT_FALSE(GameObject::Find("Opened"));
  a->Toggle();
  Step(3);
  float midway = HeightOf(a);
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, 300);
  a->Toggle();  // quickly again: back towards 0 from here
  // Toggling only turns the direction. The height itself moves with the next frame.
  EXPECT_FLOAT_EQ(HeightOf(a), midway);
  Step();
  EXPECT_LT(HeightOf(a), midway);
  EXPECT_GT(HeightOf(a), 0);
  Step(9);  // 0.3 s
  EXPECT_FLOAT_EQ(HeightOf(a), 0);
  a->Toggle();
  // Ten frames are a third of a second, just over the 0.3 s a full opening takes.
  Step(10);
  EXPECT_FLOAT_EQ(HeightOf(a), 300);
  EXPECT_TRUE(GameObject::Find("Opened"));
}

// Two of the three accordions ask to start opened. The group keeps the first of them in child
// order, index 1, and brings the third down to 0, so at most one is open from the start.
TEST_F(WidgetsTest, AnAccordionGroupOpensOnlyItsFirstOpenedOneAndClosesTheOthers) {
  GameObject* g = GameObject::Instantiate("Group", [&](GameObject& root) {
    root.AddComponent<RectTransform>()->SetSizeDelta({1000, 1800});
    // The headers sit at 600, 0 and -600 and are 80 high, so they don't overlap and a tap on one
    // can't land on another.
    BuildAccordion(root.transform(), "First", false, 600);
    BuildAccordion(root.transform(), "Second", true, 0);
    BuildAccordion(root.transform(), "Third", true, -600);
    root.AddComponent<AccordionGroup>();
  }, canvas->transform());
  auto* group = g->GetComponent<AccordionGroup>();
  auto list = group->_Accordions();
  ASSERT_EQ(list.size(), 3u);
  Step(2);
  EXPECT_EQ(group->_OpenAccordion(), list[1]);
  EXPECT_FLOAT_EQ(HeightOf(list[0]), 0);
  EXPECT_FLOAT_EQ(HeightOf(list[1]), 300);
  EXPECT_FLOAT_EQ(HeightOf(list[2]), 0);

  UiDriver::Tap("Group(Clone)/First(Clone)/Header");  // opening the first closes the second
  // Fifteen frames are 0.5 s, which leaves room for the tap's press and release as well as the
  // animation.
  Step(15);
  EXPECT_FLOAT_EQ(HeightOf(list[0]), 300);
  EXPECT_FLOAT_EQ(HeightOf(list[1]), 0);
  UiDriver::Tap("Group(Clone)/First(Clone)/Header");  // closing it by its own header
  Step(15);
  // Closing the open accordion by its own header leaves the group with none open; no other one
  // takes its place.
  for (auto* a : list) EXPECT_FLOAT_EQ(HeightOf(a), 0);
}

// ---- switch ----

TEST_F(WidgetsTest, ASwitchJumpsWithSetStateAndAnimatesOnAClick) {
  GameObject* o = GameObject::Instantiate("Switch", [](GameObject& root) {
    root.AddComponent<RectTransform>()->SetSizeDelta({200, 100});
    root.AddComponent<engine::ui::Image>();
    auto* a = root.AddComponent<engine::ui::Animator>();
    auto c = engine::ui::RuntimeAnimatorController::MakeToggle("SwitchState", "IdleOff", "IdleOn", 0.2f);
    // The toggle controller is given this parameter as well, because the switch reports its
    // non-interactable state through it.
    c->AddParameter("Disabled", engine::ui::AnimatorControllerParameterType::Bool);
    a->SetRuntimeAnimatorController(c);
    root.AddComponent<ca::zepho::ui::Switch>();
  }, canvas->transform());
  auto* s = o->GetComponent<ca::zepho::ui::Switch>();
  auto* animator = s->_Animator();
  auto state = [&] { return animator->GetCurrentAnimatorStateInfo(0).name; };
  int changes = 0;
  s->OnValueChanged().Add([&] { ++changes; });

  // Setting the state from code goes straight to the idle state, with no transition on the way,
  // and raises no change event.
  s->SetState(true);
  Step();
  EXPECT_EQ(state(), "IdleOn");
  Step(3);
  EXPECT_EQ(state(), "IdleOn");
  EXPECT_EQ(changes, 0);

  UiDriver::Tap("Canvas/Switch(Clone)");
  // The tap takes one frame to press and one to release, so the third frame falls inside the 0.2 s
  // transition. The value and the event have already changed by then; only the animation is still
  // under way.
  Step(3);
  EXPECT_FALSE(s->Value());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(state(), "IdleOffTransition");
  // Eight more frames are about 0.27 s, past the end of the 0.2 s transition.
  Step(8);
  EXPECT_EQ(state(), "IdleOff");

  // A switch that is not interactable still receives the tap but changes nothing, so the count
  // stays at 1.
  s->SetInteractable(false);
  EXPECT_TRUE(animator->GetBool("Disabled"));
  UiDriver::Tap("Canvas/Switch(Clone)");
  Step(3);
  EXPECT_EQ(changes, 1);
}

// ---- safe areas ----

TEST_F(WidgetsTest, ASafeAreaFitsItsAnchorsOnTheAxesItConformsTo) {
  using engine::device::Screen;
  struct Case {
    const char* name;
    engine::Rect safe;
    bool conformX, conformY;
    // Expected anchors are the safe rectangle divided by the screen size. For x = 54 and width 972
    // on 1080 that is 54 / 1080 = 0.05 and (54 + 972) / 1080 = 0.95. An axis that is not conformed
    // to spans 0 to 1.
    Vector2 anchorMin, anchorMax;
  };
  // Screen 1080 x 1920.
  const Case cases[] = {
      {"a top notch", {0, 0, 1080, 1824}, true, true, {0, 0}, {1, 0.95f}},
      {"a top notch, not conforming vertically", {54, 0, 972, 1824}, true, false, {0.05f, 0}, {0.95f, 1}},
      {"side insets, not conforming horizontally", {54, 96, 972, 1728}, false, true, {0, 0.05f}, {1, 0.95f}},
      {"a negative inset: unchanged", {-54, 0, 1080, 1824}, true, true, {0.2f, 0.2f}, {0.8f, 0.8f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the object is created, because the anchors are checked without a frame in
    // between.
    Screen::SetSafeArea(c.safe);
    GameObject* o = GameObject::Instantiate("Safe", [&](GameObject& root) {
      auto* r = root.AddComponent<RectTransform>();
      // Starting from 0.2 and 0.8 tells two outcomes apart: an axis not conformed to is reset to 0
      // and 1, while a rejected safe area leaves these values alone.
      r->SetAnchorMin({0.2f, 0.2f});
      r->SetAnchorMax({0.8f, 0.8f});
      auto* s = root.AddComponent<ca::zepho::ui::SafeArea>();
      s->SetConformX(c.conformX);
      s->SetConformY(c.conformY);
    }, canvas->transform());
    auto* r = o->GetComponent<RectTransform>();
    EXPECT_NEAR(r->anchorMin().x, c.anchorMin.x, 1e-5);
    EXPECT_NEAR(r->anchorMin().y, c.anchorMin.y, 1e-5);
    EXPECT_NEAR(r->anchorMax().x, c.anchorMax.x, 1e-5);
    EXPECT_NEAR(r->anchorMax().y, c.anchorMax.y, 1e-5);
    engine::Object::DestroyImmediate(o);
  }
  // It follows a change of the safe area at the next frame.
  Screen::SetSafeArea({0, 0, 1080, 1824});
  GameObject* o = GameObject::Instantiate("Safe", [](GameObject& root) {
    root.AddComponent<RectTransform>();
    root.AddComponent<ca::zepho::ui::SafeArea>();
  }, canvas->transform());
  Screen::SetSafeArea({0, 96, 1080, 1824});
  // The bottom inset is 96 of 1920, which gives 0.05 once the frame has run.
  Step();
  EXPECT_NEAR(o->GetComponent<RectTransform>()->anchorMin().y, 0.05f, 1e-5);
}

// The background is a child of a safe area, so its offsets are measured from the already inset
// parent. It needs two frames: the first overhangs in the same way for every case, the second
// settles on the margin that is really there.
TEST_F(WidgetsTest, AnInverseSafeAreaGrowsBackOverTheMargin) {
  using engine::device::Screen;
  struct Case {
    const char* name;
    int width, height;
    engine::Rect safe;
    // In landscape a margin on one side gives 100 on both sides, so the cases for a left and a
    // right margin expect the same numbers.
    float top, left, right;  // the offsets it ends with (top: offset max y; left: -offset min x; right: offset max x)
  };
  const Case cases[] = {
      {"a top margin: 1900 under 0.95 grows by 100", 1080, 2000, {0, 0, 1080, 1900}, 100, 0, 0},
      {"a right margin", 2000, 1080, {0, 0, 1900, 1080}, 0, 100, 100},
      {"a left margin", 2000, 1080, {100, 0, 1900, 1080}, 0, 100, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Simulate takes the shorter side first, and the orientation set next decides which way round
    // the screen is. The safe area comes last, since it is given in the coordinates of the turned
    // screen.
    Screen::Simulate(std::min(c.width, c.height), std::max(c.width, c.height), 400);
    Screen::SetOrientation(c.width > c.height ? engine::device::ScreenOrientation::LandscapeLeft
                                              : engine::device::ScreenOrientation::Portrait);
    Screen::SetSafeArea(c.safe);
    Step();
    GameObject* o = GameObject::Instantiate("Area", [](GameObject& root) {
      auto* r = root.AddComponent<RectTransform>();
      r->StretchToParent();
      root.AddComponent<ca::zepho::ui::SafeArea>();
      auto* bg = GameObject::Create("Background", root.transform());
      bg->AddComponent<RectTransform>()->StretchToParent();
      bg->AddComponent<ca::zepho::InverseSafeArea>();
    }, canvas->transform());
    auto* bg = o->transform()->Find("Background");
    auto* r = dynamic_cast<RectTransform*>(bg);
    Step();  // first frame: overhang by 100 at the top, left and right
    EXPECT_FLOAT_EQ(r->offsetMax().y, 100);
    EXPECT_FLOAT_EQ(r->offsetMin().x, -100);
    Step();
    EXPECT_FLOAT_EQ(r->offsetMax().y, c.top);
    // Growing to the left makes the offset negative, so the sign is turned to compare it with a
    // positive margin.
    EXPECT_FLOAT_EQ(-r->offsetMin().x, c.left);
    EXPECT_FLOAT_EQ(r->offsetMax().x, c.right);
    engine::Object::DestroyImmediate(o);
  }
}

// ---- squares, look-at ----

TEST_F(WidgetsTest, ASquaredElementTakesItsWidthAsHeightTwoFramesAfterItIsEnabled) {
  GameObject* o = GameObject::Create("Square", canvas->transform());
  // The object stays inactive while its components are added, so the two frames are counted from
  // SetActive(true) with everything in place.
  o->SetActive(false);
  o->AddComponent<RectTransform>()->SetSizeDelta({120, 40});
  auto* element = o->AddComponent<engine::ui::LayoutElement>();
  o->AddComponent<ca::zepho::LayoutElementSquared>();
  o->SetActive(true);
  Step();
  // -1 is the layout element's value for a preference that is not set; after one frame the height
  // has not been written yet.
  EXPECT_FLOAT_EQ(element->preferredHeight(), -1);
  Step();
  EXPECT_FLOAT_EQ(element->preferredHeight(), 120);
  // Only the height is derived. The width preference stays unset.
  EXPECT_FLOAT_EQ(element->preferredWidth(), -1);
}

// The component turns its object when enabled and then disables itself, so a target that moves
// later is not followed until it is enabled again.
TEST_F(WidgetsTest, LookAtTurnsOncePerEnablingUnlessItUpdates) {
  GameObject* target = GameObject::Create("Target");
  target->transform()->SetPosition({0, 0, 10});
  GameObject* o = GameObject::Instantiate("Looker", [&](GameObject& root) {
    auto* l = root.AddComponent<ca::zepho::LookAt>();
    l->SetTarget(target->transform());
  });
  auto* l = o->GetComponent<ca::zepho::LookAt>();
  EXPECT_FALSE(l->enabled());
  EXPECT_NEAR(o->transform()->forward().z, 1, 1e-5);
  target->transform()->SetPosition({10, 0, 0});
  Step();
  EXPECT_NEAR(o->transform()->forward().z, 1, 1e-5);  // not updating
  // Reverse has to be set before enabling, because the turn happens inside SetEnabled. With the
  // target at +x, the object then faces -x.
  l->SetReverse(true);
  l->SetEnabled(true);
  EXPECT_NEAR(o->transform()->forward().x, -1, 1e-5);
}

// ---- the touch-click debounce ----

TEST_F(WidgetsTest, TouchClicksAreDebouncedButNotMouseClicksOrPresses) {
  GameObject* es = GameObject::Create("EventSystem");
  es->AddComponent<engine::ui::EventSystem>();
  auto* module = es->AddComponent<ca::zepho::UIInputModule>();
  GameObject* target = Rect("Button", canvas->transform())->gameObject();
  target->AddComponent<engine::ui::Image>();
  auto* button = target->AddComponent<engine::ui::EventTrigger>();
  std::vector<double> clicks;
  int downs = 0, ups = 0;
  // Clicks are kept as times on the real-time clock, so that later taps can be placed relative to
  // them.
  button->onPointerClick().Add([&](engine::ui::PointerEventData&) { clicks.push_back(engine::Time::realtimeSinceStartupAsDouble()); });
  button->onPointerDown().Add([&](engine::ui::PointerEventData&) { ++downs; });
  button->onPointerUp().Add([&](engine::ui::PointerEventData&) { ++ups; });

  // A tap released `gap` seconds after the first click.
  auto tapAfter = [&](double gap, bool touch) {
    double first = clicks.front();
    if (touch) UiDriver::TapAt({540, 960});
    else UiDriver::ClickAt({540, 960});
    Step();  // down
    // The clock is set one frame short of the goal because the following Step adds that frame. For
    // a gap of 0.2 the release then comes at first + 0.2.
    engine::Time::SetRealtimeSinceStartup(first + gap - kFrame);
    Step();  // up
  };
  UiDriver::TapAt({540, 960});
  Step(2);
  ASSERT_EQ(clicks.size(), 1u);
  // The module stores the time until which touch clicks are dropped, 0.3 s after the click, and
  // not the time of the click itself.
  EXPECT_FLOAT_EQ(module->_LastTouchClick(), static_cast<float>(clicks[0]) + 0.3f);
  tapAfter(0.2, true);
  EXPECT_EQ(clicks.size(), 1u);  // too soon
  // Only the click is dropped: the press and the release of the second tap still arrive.
  EXPECT_EQ(downs, 2);
  EXPECT_EQ(ups, 2);
  // The gap is still counted from the first click. This one passes at 0.35 s, so the tap dropped
  // at 0.2 s did not push the limit on to 0.5 s.
  tapAfter(0.35, true);
  EXPECT_EQ(clicks.size(), 2u);
  double second = clicks.back();
  // Leaves the second click as the only entry, since tapAfter measures from the front of the list.
  // The mouse click after it brings the size back to 2.
  clicks = {second};
  tapAfter(0.1, false);  // the mouse is not debounced
  EXPECT_EQ(clicks.size(), 2u);
}

}  // namespace
}  // namespace kuvo::testing
