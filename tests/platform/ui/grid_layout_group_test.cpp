// The grid layout: cells by column or row count, by the room they have, from each corner
// and along each axis, and the size it asks of its parent.
#include "platform/ui/grid_layout_group.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/layout_rebuilder.h"
#include "tests/platform/ui/ui_test_support.h"
#include "tests/support/engine_fixture.h"

namespace kuvo::testing {
namespace {

using engine::ui::GridLayoutGroup;
using engine::ui::LayoutRebuilder;
using engine::ui::LayoutUtility;
using engine::ui::RectOffset;

class GridLayoutTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    canvas = MakeCanvas("Canvas", 0);
    grid = MakeRect("Grid", canvas->transform(), {0, 0}, {350, 400});
    layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
    layout->SetCellSize({100, 50});
    layout->SetSpacing({10, 5});
  }
  std::vector<RectTransform*> Cells(int n) {
    std::vector<RectTransform*> cells;
    for (int i = 0; i < n; ++i) cells.push_back(MakeRect("Cell" + std::to_string(i), grid, {0, 0}, {7, 7}));
    return cells;
  }
  // The cell's top-left corner relative to the grid's top-left corner, y growing downwards.
  // (Cells are anchored at the grid's top-left corner and pivot on their centre.)
  static Vector2 TopLeft(const RectTransform* cell) {
    auto r = cell->rect();
    auto p = cell->anchoredPosition();
    return {p.x - r.width / 2, -(p.y + r.height / 2)};
  }
  engine::ui::Canvas* canvas = nullptr;
  RectTransform* grid = nullptr;
  GridLayoutGroup* layout = nullptr;
};

TEST_F(GridLayoutTest, CellsFollowTheCornerTheAxisAndTheColumnCount) {
  struct Case {
    const char* name;
    GridLayoutGroup::Constraint constraint;
    int count;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    std::vector<Vector2> cells;  // column and row of each of five cells
  };
  using C = GridLayoutGroup::Constraint;
  using K = GridLayoutGroup::Corner;
  using A = GridLayoutGroup::Axis;
  const Case cases[] = {
      {"two columns", C::FixedColumnCount, 2, K::UpperLeft, A::Horizontal, {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}},
      // 350 wide: three cells of 100 with two gaps of 10 fit, a fourth does not.
      {"as many as fit", C::Flexible, 2, K::UpperLeft, A::Horizontal, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}},
      {"from the upper right",
       C::FixedColumnCount,
       2,
       K::UpperRight,
       A::Horizontal,
       {{1, 0}, {0, 0}, {1, 1}, {0, 1}, {1, 2}}},
      {"down the columns", C::FixedRowCount, 2, K::UpperLeft, A::Vertical, {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}}},
      {"from the lower left",
       C::FixedColumnCount,
       2,
       K::LowerLeft,
       A::Horizontal,
       {{0, 2}, {1, 2}, {0, 1}, {1, 1}, {0, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    layout->SetConstraint(c.constraint);
    layout->SetConstraintCount(c.count);
    layout->SetStartCorner(c.corner);
    layout->SetStartAxis(c.axis);
    auto cells = Cells(5);
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    ASSERT_EQ(cells.size(), c.cells.size());
    // The block of cells sits in the upper left corner (the default alignment).
    for (size_t i = 0; i < cells.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_FLOAT_EQ(cells[i]->rect().width, 100);
      EXPECT_FLOAT_EQ(cells[i]->rect().height, 50);
      Vector2 tl = TopLeft(cells[i]);
      EXPECT_FLOAT_EQ(tl.x, c.cells[i].x * 110);
      EXPECT_FLOAT_EQ(tl.y, c.cells[i].y * 55);
    }
  }
}

TEST_F(GridLayoutTest, ItAsksForItsColumnsAndRowsAndFollowsChanges) {
  layout->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  layout->SetConstraintCount(3);
  layout->SetPadding(RectOffset{4, 6, 8, 2});
  auto cells = Cells(4);
  LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(grid), 4 + 3 * 100 + 2 * 10 + 6);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(grid), 8 + 2 * 50 + 5 + 2);
  EXPECT_FLOAT_EQ(TopLeft(cells[0]).x, 4);
  EXPECT_FLOAT_EQ(TopLeft(cells[0]).y, 8);

  // A new cell size reaches the cells at the next frame; inactive children take no cell.
  layout->SetCellSize({60, 60});
  cells[1]->gameObject()->SetActive(false);
  Step();
  EXPECT_FLOAT_EQ(cells[0]->rect().width, 60);
  EXPECT_FLOAT_EQ(TopLeft(cells[2]).x, 4 + 70);
  EXPECT_FLOAT_EQ(TopLeft(cells[3]).x, 4 + 140);
  EXPECT_FLOAT_EQ(cells[1]->rect().width, 100);  // left as it was

  layout->SetConstraintCount(0);
  EXPECT_EQ(layout->constraintCount(), 1);
}

}  // namespace
}  // namespace kuvo::testing
