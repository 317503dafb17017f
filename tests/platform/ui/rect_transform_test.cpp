/*
 * Checks the geometry of RectTransform and of the canvas above it: anchors, pivot and offsets,
 * reparenting, change callbacks and scaling to the screen. Most tests set values and read the
 * rectangle or its world corners straight away, without a step; only the rotated screen needs a
 * frame. World units equal screen pixels on an unscaled canvas, so expected corners can be worked
 * out from the 1080 x 1920 screen.
 */
#include <gtest/gtest.h>

#include "platform/device/screen.h"
#include "platform/ui/canvas_scaler.h"
#include "tests/platform/ui/ui_test_support.h"
#include "tests/support/engine_fixture.h"

namespace kuvo::testing {
namespace {

using engine::Rect;
using engine::Vector3;
using engine::ui::Canvas;
using engine::ui::CanvasScaler;

class RectTransformTest : public EngineTest {};

// Compares each axis by itself with a small tolerance for float rounding; the message names the
// axis that is off.
void ExpectNear(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
}

TEST_F(RectTransformTest, AnchorsAndPivotPlaceTheRectangleInItsParent) {
  Canvas* canvas = MakeCanvas("Canvas", 0);  // 1080 x 1920, world = screen pixels
  struct Case {
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    Vector2 size, worldBottomLeft;
  };
  // The size is the parent's size times the anchor span, plus sizeDelta: in the third case 1080 -
  // 20 by 1920 - 40. The anchored position runs from the anchor to the pivot. In the fourth case
  // the top-left pivot lies at (30, 1920 - 40), and the height of 100 puts the bottom at 1780.
  const Case cases[] = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {100, 50}, {490, 935}},
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {1080, 1920}, {0, 0}},
      {{0, 0}, {1, 1}, {0, 0}, {-20, -40}, {10, 20}, {1060, 1880}, {10, 20}},
      {{0, 1}, {0, 1}, {0, 1}, {200, 100}, {30, -40}, {200, 100}, {30, 1780}},
      {{1, 0}, {1, 0}, {1, 0}, {200, 100}, {-10, 10}, {200, 100}, {870, 10}},
  };
  for (const Case& c : cases) {
    auto* rt = MakeRect("R", canvas->transform());
    rt->SetAnchorMin(c.anchorMin);
    rt->SetAnchorMax(c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchored);
    ExpectNear(rt->rect().size(), c.size);
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    // Corner 0 is the bottom left and corner 2 the top right, so the pair checks both place and
    // size.
    ExpectNear(Vector2(corners[0].x, corners[0].y), c.worldBottomLeft);
    ExpectNear(Vector2(corners[2].x, corners[2].y), c.worldBottomLeft + c.size);
  }
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsResizeAndOffsetsRoundTrip) {
  Canvas* canvas = MakeCanvas("Canvas", 0);
  auto* panel = MakeRect("Panel", canvas->transform(), {0, 0}, {400, 400});
  auto* topRight = MakeRect("TopRight", panel, {0, 0}, {50, 50});
  topRight->SetAnchorMin({1, 1});
  topRight->SetAnchorMax({1, 1});
  topRight->SetPivot({1, 1});
  // Only the parent changes. Its centre stays at (540, 960), so its top-right corner moves to
  // (840, 1060), and the child pinned there must follow.
  panel->SetSizeDelta({600, 200});
  Vector3 corners[4];
  topRight->GetWorldCorners(corners);
  ExpectNear(Vector2(corners[2].x, corners[2].y), Vector2(540 + 300, 960 + 100));

  auto* stretched = MakeStretched("Stretched", panel);
  stretched->SetOffsetMin({10, 20});
  // Offsets run from the anchors to the corners, so negative values at the upper right pull the
  // edge inwards: 600 - 10 - 30 = 560 and 200 - 20 - 40 = 140.
  stretched->SetOffsetMax({-30, -40});
  ExpectNear(stretched->offsetMin(), {10, 20});
  ExpectNear(stretched->offsetMax(), {-30, -40});
  ExpectNear(stretched->rect().size(), {560, 140});
}

TEST_F(RectTransformTest, KeepWorldReparentKeepsTheWorldRectangle) {
  Canvas* canvas = MakeCanvas("Canvas", 0);
  auto* target = MakeRect("Target", canvas->transform(), {100, 0}, {300, 300});
  GameObject* loose = GameObject::Create("Loose");
  auto* rt = loose->AddComponent<RectTransform>();
  rt->SetSizeDelta({80, 60});
  // With no parent this is the world place of the centre, so the bottom left is (700 - 40, 500 -
  // 30) = (660, 470).
  rt->SetPosition(Vector3(700, 500, 0));
  rt->SetParent(target, true);
  ExpectNear(rt->rect().size(), {80, 60});
  Vector3 corners[4];
  rt->GetWorldCorners(corners);
  ExpectNear(Vector2(corners[0].x, corners[0].y), {660, 470});

  rt->SetParent(canvas->transform(), false);  // local values kept, so it moves
  // (640, 960) is Target's centre, 100 to the right of the canvas centre. The offset from it is
  // kept as it was under the new parent.
  ExpectNear(rt->anchoredPosition(), Vector2(700, 500) - Vector2(640, 960));
}

TEST_F(RectTransformTest, DimensionChangesAreHeardOncePerChange) {
  struct Listener : engine::Behaviour {
    int calls = 0;
    void OnRectTransformDimensionsChange() override { ++calls; }
  };
  Canvas* canvas = MakeCanvas("Canvas", 0);
  auto* panel = MakeRect("Panel", canvas->transform());
  auto* child = MakeStretched("Child", panel);
  // Added after the child is stretched, so the set-up's own size changes are not counted.
  auto* l = child->gameObject()->AddComponent<Listener>();
  panel->SetAnchoredPosition({5, 5});
  EXPECT_EQ(l->calls, 0);
  panel->SetSizeDelta({200, 100});
  EXPECT_EQ(l->calls, 1);
  // Setting the same size again is no change and must not be reported.
  panel->SetSizeDelta({200, 100});
  EXPECT_EQ(l->calls, 1);
}

TEST_F(RectTransformTest, ScalerSetsTheCanvasScaleFromTheScreen) {
  using Mode = CanvasScaler::ScreenMatchMode;
  struct Case {
    Mode mode;
    float match;
    Vector2 reference;
    float factor;
  };
  // Screen 1080 x 1920.
  const Case cases[] = {
      {Mode::Expand, 0, {540, 960}, 2.f},
      {Mode::Expand, 0, {1080, 960}, 1.f},
      {Mode::Shrink, 0, {1080, 960}, 2.f},
      {Mode::MatchWidthOrHeight, 0, {540, 1920}, 2.f},
      {Mode::MatchWidthOrHeight, 1, {540, 1920}, 1.f},
      {Mode::MatchWidthOrHeight, 0.5f, {540, 1920}, 1.41421354f},
      {Mode::Expand, 0, {0, 0}, 1.f},
  };
  for (const Case& c : cases) {
    Canvas* canvas = MakeCanvas("Scaled", 0);
    auto* s = canvas->gameObject()->AddComponent<CanvasScaler>();
    s->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    s->SetScreenMatchMode(c.mode);
    s->SetMatchWidthOrHeight(c.match);
    s->SetReferenceResolution(c.reference);
    EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-5);
    // The canvas shrinks as its scale grows, so it still fills the screen: factor 2 gives 540 x
    // 960.
    ExpectNear(canvas->rectTransform()->rect().size(), Vector2(1080, 1920) / c.factor);
  }
}

TEST_F(RectTransformTest, RootCanvasFollowsARotatedScreen) {
  Canvas* canvas = MakeCanvas("Canvas", 0);
  engine::device::Screen::SetOrientation(engine::device::ScreenOrientation::LandscapeLeft);
  // The root canvas takes over the swapped screen size during a frame, and its centre moves to
  // (960, 540).
  Step();
  ExpectNear(canvas->rectTransform()->rect().size(), {1920, 1080});
  ExpectNear(Vector2(canvas->transform()->position().x, canvas->transform()->position().y), {960, 540});
}

}  // namespace
}  // namespace kuvo::testing
