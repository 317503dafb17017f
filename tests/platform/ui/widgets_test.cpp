/*
 * Drives toggles, a slider, a scroll view, text lookup, the back key and animation curves through
 * their public calls and checks the state they report. The fixture builds a new canvas for each
 * test, and its name, Canvas, is the root of the full paths given to the driver. After a tap or a
 * key press the tests step frames before they read the result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/input.h"
#include "platform/ui/animation_curve.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_driver.h"
#include "tests/platform/ui/ui_test_support.h"
#include "tests/support/engine_fixture.h"

namespace kuvo::testing {
namespace {

using engine::ui::Slider;
using engine::ui::Toggle;
using engine::ui::ToggleGroup;
using engine::ui::UiDriver;

class WidgetsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    canvas = MakeCanvas("Canvas", 0);
  }
  engine::ui::Canvas* canvas = nullptr;
};

TEST_F(WidgetsTest, TogglesInAGroupKeepOneOn) {
  auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    // Centres at x = -200, 0 and 200 with the default width of 100 leave gaps, so a tap hits one
    // toggle only.
    auto* t = MakeImage("T" + std::to_string(i), canvas->transform(), {-200.f + 200.f * i, 0})->gameObject()->AddComponent<Toggle>();
    t->SetIsOnWithoutNotify(i == 0);
    t->SetGroup(group);
    toggles.push_back(t);
  }
  std::vector<bool> changes;
  toggles[0]->onValueChanged().Add([&](bool on) { changes.push_back(on); });
  UiDriver::Tap("Canvas/T2");
  Step(3);
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[2]->isOn());
  // The listener sits on T0 alone and was added after the setup, so the one entry is T0 being
  // switched off by its group.
  EXPECT_EQ(changes, std::vector<bool>{false});
  UiDriver::Tap("Canvas/T2");  // the last one on stays on
  Step(3);
  EXPECT_TRUE(toggles[2]->isOn());
  group->SetAllowSwitchOff(true);
  UiDriver::Tap("Canvas/T2");
  Step(3);
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetsTest, SlidersClampRoundAndFollowPresses) {
  auto* s = MakeImage("Slider", canvas->transform(), {0, 0}, {400, 40})->gameObject()->AddComponent<Slider>();
  s->SetMaxValue(10);
  std::vector<float> values;
  s->onValueChanged().Add([&](float v) { values.push_back(v); });
  s->SetValue(12);
  s->SetWholeNumbers(true);
  // 3.6 rounds to 4 but tells no listener, so 4 is missing from the values checked below.
  s->SetValueWithoutNotify(3.6f);
  EXPECT_FLOAT_EQ(s->value(), 4);
  // The slider is 400 wide around x = 540, so it starts at 340: (640 - 340) / 400 = 0.75, and 0.75
  // * 10 = 7.5.
  UiDriver::TapAt({540 + 100, 960});  // three quarters along
  Step(3);
  EXPECT_FLOAT_EQ(s->value(), 8);  // 7.5 rounds to even
  EXPECT_EQ(values, (std::vector<float>{10, 8}));
}

TEST_F(WidgetsTest, ScrollPositionsMoveTheContent) {
  auto* view = MakeRect("View", canvas->transform(), {0, 0}, {200, 200});
  auto* content = MakeRect("Content", view, {0, 0}, {200, 1000});
  auto* scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
  scroll->SetContent(content);
  scroll->SetHorizontal(false);
  // The content overhangs the view by 1000 - 200 = 800. Position 0 is the bottom, which lifts the
  // content by all of it; 0.5 lifts it by 400.
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 800);
  scroll->SetNormalizedPosition({1, 0.5f});
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 400);
}

TEST_F(WidgetsTest, DriverFindsObjectsReadsTextsAndPressesBack) {
  auto* label = MakeRect("Panel", canvas->transform());
  MakeRect("Title", label)->gameObject()->AddComponent<engine::ui::Text>()->SetText("Hello");
  EXPECT_EQ(UiDriver::ReadText("Canvas/Panel").value_or("?"), "Hello");
  EXPECT_EQ(UiDriver::ReadText("Panel/Title").value_or("?"), "Hello");
  EXPECT_FALSE(UiDriver::ReadText("Nowhere").has_value());
  EXPECT_FALSE(UiDriver::Tap("Nowhere"));
  UiDriver::PressBack();
  // GetKeyDown holds for one frame, hence one step to see it and another to see it gone.
  Step();
  EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Escape));
  Step();
  EXPECT_FALSE(engine::Input::GetKeyDown(engine::KeyCode::Escape));
}

TEST_F(WidgetsTest, CurvesEaseAndHoldTheirEnds) {
  auto ease = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  const float ts[] = {-1, 0, 0.25f, 0.5f, 0.75f, 1, 2};
  for (float t : ts) {
    // Outside the keys the curve holds its end values, so the expected cubic takes a clamped time:
    // -1 gives 0 and 2 gives 1.
    float c = std::clamp(t, 0.f, 1.f);
    EXPECT_NEAR(ease.Evaluate(t), 3 * c * c - 2 * c * c * c, 1e-6) << t;
  }
  auto line = engine::AnimationCurve::Linear(0, 10, 2, 20);
  EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 12.5f);
}

}  // namespace
}  // namespace kuvo::testing
