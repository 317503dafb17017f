/*
 * Checks a vertical layout group together with a content size fitter: the group places the rows,
 * and the fitter gives the list the height they ask for. Tests either force a rebuild to see the
 * result at once, or change a value and step a frame to see it picked up. Expected heights are
 * sums of padding, row heights and spacing.
 */
#include <gtest/gtest.h>

#include "platform/ui/content_size_fitter.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/text.h"
#include "tests/platform/ui/ui_test_support.h"
#include "tests/support/engine_fixture.h"

namespace kuvo::testing {
namespace {

using engine::ui::ContentSizeFitter;
using engine::ui::LayoutElement;
using engine::ui::LayoutRebuilder;
using engine::ui::LayoutUtility;
using engine::ui::RectOffset;
using engine::ui::VerticalLayoutGroup;

class LayoutTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    canvas = MakeCanvas("Canvas", 0);
    list = MakeRect("List", canvas->transform(), {0, 0}, {300, 10});
    group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    // Left, right, top, bottom: the sides leave 290 of the 300 width, while 10 above and 20 below
    // enter each expected height.
    group->SetPadding(RectOffset{5, 5, 10, 20});
    group->SetSpacing(4);
    // Rows keep their preferred heights instead of sharing out spare room.
    group->SetChildForceExpandHeight(false);
    auto* fitter = list->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  }
  LayoutElement* Row(const std::string& name, float preferredHeight) {
    auto* e = MakeRect(name, list)->gameObject()->AddComponent<LayoutElement>();
    e->SetPreferredHeight(preferredHeight);
    return e;
  }
  engine::ui::Canvas* canvas = nullptr;
  RectTransform* list = nullptr;
  VerticalLayoutGroup* group = nullptr;
};

TEST_F(LayoutTest, AColumnStacksItsRowsAndFitsAroundThem) {
  auto* a = Row("A", 50);
  auto* b = Row("B", 30);
  LayoutRebuilder::ForceRebuildLayoutImmediate(list);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(list), 10 + 50 + 4 + 30 + 20);
  EXPECT_FLOAT_EQ(list->rect().height, 114);
  auto* ra = a->rectTransform();
  auto* rb = b->rectTransform();
  EXPECT_FLOAT_EQ(ra->rect().width, 290);  // width controlled and expanded
  EXPECT_FLOAT_EQ(ra->rect().height, 50);
  EXPECT_FLOAT_EQ(ra->anchoredPosition().y, -10 - 25);
  // Positions are those of the row's centre, measured down from the list's top: 10 + 50 + 4 + 15 =
  // 79.
  EXPECT_FLOAT_EQ(rb->anchoredPosition().y, -10 - 50 - 4 - 15);
}

TEST_F(LayoutTest, ChangesAreLaidOutAtTheNextFrameAndIgnoredRowsLeftOut) {
  auto* a = Row("A", 50);
  auto* b = Row("B", 30);
  LayoutRebuilder::ForceRebuildLayoutImmediate(list);
  a->SetPreferredHeight(100);
  // Still the old height, as the setter only marks the layout for the next frame. After the step
  // it is 10 + 100 + 4 + 30 + 20 = 164.
  EXPECT_FLOAT_EQ(list->rect().height, 114);
  Step();
  EXPECT_FLOAT_EQ(list->rect().height, 164);
  b->SetIgnoreLayout(true);
  Step();
  // An ignored row takes its spacing with it: 10 + 100 + 20.
  EXPECT_FLOAT_EQ(list->rect().height, 130);
  // Switched off before it stops being ignored, so from here on only its inactivity keeps it out.
  b->gameObject()->SetActive(false);
  b->SetIgnoreLayout(false);
  Step();
  EXPECT_FLOAT_EQ(list->rect().height, 130);
}

TEST_F(LayoutTest, HigherPriorityElementsDecideAndTextsAskForTheirLines) {
  auto* row = Row("A", 40);
  auto* text = row->gameObject()->AddComponent<engine::ui::Text>();
  text->SetFontSize(20);
  text->SetText("one\ntwo\nthree");
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(row->rectTransform()), 40);  // the element's priority 1 wins
  // A negative value means not set, so the text decides: three lines of 20 make 60.
  row->SetPreferredHeight(-1);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(row->rectTransform()), 60);
  // The element never set a width, so the text's longest line counts: five letters at 10 each.
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(row->rectTransform()), 50);
}

}  // namespace
}  // namespace kuvo::testing
