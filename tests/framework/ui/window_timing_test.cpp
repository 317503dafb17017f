// Transition timing and the blocker, frame by frame at 30 frames per second.
#include <gtest/gtest.h>

#include "framework/ui/ui_blocker.h"
#include "platform/ui/ui_driver.h"
#include "tests/framework/ui/ui_fixture.h"

namespace kuvo::testing {
namespace {

class WindowTimingTest : public UiTest {
 protected:
  // Frames from the frame its processing started (its instantiation) until it is active.
  static int FramesToActive(const WindowHandlePtr& h) {
    if (StepUntil([&] { return h->_state() == WindowHandle::State::Opening; }, 10) < 0) return -1;
    return StepUntil([&] { return h->_state() == WindowHandle::State::Active; }, 100);
  }
};

TEST_F(WindowTimingTest, TransitionsTakeTheirDurationInFrames) {
  struct Case {
    const char* name;
    WindowSpec spec;
    int frames;
  };
  WindowSpec instant;
  WindowSpec fade;
  fade.fade = true;
  WindowSpec overridden = fade;
  overridden.fadeOverride = 0.25f;  // 0.25 s: 8 frames
  WindowSpec animated;
  animated.animatorLength = 0.2f;
  const Case cases[] = {
      {"instant: active the next frame", instant, 1},
      {"0.15 s fade: 5 frames", fade, 5},
      {"0.25 s fade: 8 frames", overridden, 8},
      {"animator with 0.2 s clips: a frame to start, then 0.2 s", animated, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Template(c.name, c.spec);
    auto h = Open(c.name);
    EXPECT_EQ(FramesToActive(h), c.frames);
    ASSERT_GT(Settle(), 0);
    UI::Close(h->_window());
    ASSERT_GT(Settle(), 0);
  }
}

}  // namespace
}  // namespace kuvo::testing

namespace kuvo::testing {
namespace {

using ca::zepho::ui::UIBlocker;
using engine::Color;
using engine::ui::UiDriver;

class BlockerTest : public UiTest {
 protected:
  UIBlocker* BlockerOf(WindowLayers l) { return ui->GetWindowLayer(l)->_blocker(); }
  float AlphaOf(WindowLayers l) { return BlockerOf(l)->_Image()->color().a; }
  static WindowSpec Dimming(WindowLayers layer) {
    WindowSpec s;
    s.layer = layer;
    s.attachBlocker = true;
    return s;
  }
};

TEST_F(BlockerTest, OnlyTheFrontmostDimmingWindowShowsItsBlocker) {
  Template("M", Dimming(WindowLayers::Middleground));
  Template("P", Dimming(WindowLayers::Popup));
  Template("H", [] {
    WindowSpec s;
    s.layer = WindowLayers::HUD;  // between them, not dimming
    return s;
  }());
  Open("M");
  ASSERT_GT(Settle(), 0);
  Step(10);
  EXPECT_FLOAT_EQ(AlphaOf(WindowLayers::Middleground), 0.5f);
  EXPECT_TRUE(BlockerOf(WindowLayers::Middleground)->_Visible());

  Open("H");
  Open("P");
  ASSERT_GT(Settle(), 0);
  Step(10);
  EXPECT_FLOAT_EQ(AlphaOf(WindowLayers::Popup), 0.5f);
  EXPECT_FLOAT_EQ(AlphaOf(WindowLayers::Middleground), 0.f);
  EXPECT_FALSE(BlockerOf(WindowLayers::Middleground)->_Visible());
  EXPECT_FLOAT_EQ(AlphaOf(WindowLayers::HUD), 0.f);
  EXPECT_TRUE(BlockerOf(WindowLayers::Popup)->_Image()->color() == Color(0, 0, 0, 0.5f));

  Close("P");
  ASSERT_GT(Settle(), 0);
  Step(10);
  EXPECT_FLOAT_EQ(AlphaOf(WindowLayers::Popup), 0.f);
  EXPECT_FLOAT_EQ(AlphaOf(WindowLayers::Middleground), 0.5f);
}

TEST_F(BlockerTest, ASwapOnOneLayerFadesOverTheShowNotTheSumOfBothDurations) {
  // The layer's blocker serves A, then B with its own colour: the blocker starts the swap
  // over 0.3 s, but B's show restarts it over 0.15 s from where it is; that one holds.
  WindowSpec a = Dimming(WindowLayers::Popup);
  WindowSpec b = a;
  b.blockerColor = Color(1, 0, 0, 0.8f);
  Template("A", a);
  Template("B", b);
  Open("A");
  ASSERT_GT(Settle(), 0);
  Step(10);
  auto hb = Open("B");
  ASSERT_GE(StepUntil([&] { return hb->_state() == WindowHandle::State::Opening && hb->_layer()->_handle() == hb; }), 0);
  int frames = StepUntil([&] { return BlockerOf(WindowLayers::Popup)->_Image()->color() == Color(1, 0, 0, 0.8f); }, 30);
  EXPECT_EQ(frames, 5);
}

TEST_F(BlockerTest, ATapOnTheBlockerActsAsBackOnceTheWindowIsShown) {
  Template("M", [] {
    WindowSpec s;
    s.layer = WindowLayers::Middleground;
    return s;
  }());
  WindowSpec fading = Dimming(WindowLayers::Popup);
  fading.fade = true;
  Template("P", fading);
  Open("M");
  Open("P");
  Step(2);  // P is fading in; its blocker too
  engine::Vector2 corner(20, 20);
  UiDriver::TapAt(corner);
  Step(3);
  EXPECT_EQ(Showing(), "Middleground=M Popup=P");  // swallowed, and nothing done
  UiDriver::Tap("Middleground/M(Clone)/Ok");       // under the blocker: swallowed too
  Step(3);
  EXPECT_EQ(Showing(), "Middleground=M Popup=P");
  ASSERT_GT(Settle(), 0);
  UiDriver::TapAt(corner);
  ASSERT_GT(Settle(), 0);
  EXPECT_EQ(Showing(), "Middleground=M");

  Find("M")->SetAttachBlocker(true);
  Find("M")->SetBlockerBackOnClick(false);
  Find("M")->Show();
  Step(10);
  UiDriver::TapAt(corner);
  ASSERT_GT(Settle(), 0);
  EXPECT_EQ(Showing(), "Middleground=M");  // a blocker that does not act as back
}

TEST_F(BlockerTest, AWindowStillFadingInSwallowsTapsWithoutActingOnThem) {
  Template("M", [] {
    WindowSpec s;
    s.layer = WindowLayers::Middleground;
    return s;
  }());
  WindowSpec fading;
  fading.fade = true;
  Template("F", fading);
  Open("M");
  ASSERT_GT(Settle(), 0);
  Open("F");
  Step(2);
  UiDriver::Tap("Popup/F(Clone)/Ok");  // over M's Ok, but F is not interactable yet
  Step(3);
  EXPECT_EQ(Showing(), "Middleground=M Popup=F");
  ASSERT_GT(Settle(), 0);
  UiDriver::Tap("Popup/F(Clone)/Ok");
  ASSERT_GT(Settle(), 0);
  EXPECT_EQ(Showing(), "Middleground=M");
  UiDriver::Tap("Middleground/M(Clone)/Ok");  // nothing above it now
  ASSERT_GT(Settle(), 0);
  EXPECT_EQ(Showing(), "");
}

}  // namespace
}  // namespace kuvo::testing
