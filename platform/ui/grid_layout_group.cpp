/*
 * Arranges children in a grid of equal cells in four passes: column widths are totalled, cells are
 * sized, row heights are totalled, then cells are placed. The order matters, because the
 * horizontal calculation gathers the child list the other passes walk, and a flexible grid counts
 * its rows from the width the group has by then. Each setter marks the layout for a rebuild
 * instead of moving anything at once.
 */
#include "platform/ui/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/ui/rect_transform.h"

namespace engine::ui {
namespace {

// Rounds up: 7 cells in lines of 3 give 2 full lines and 1 for the remainder, so 3. A divisor of
// zero or less returns n.
int CeilDiv(int n, int d) { return d <= 0 ? n : n / d + (n % d > 0 ? 1 : 0); }

}  // namespace

void GridLayoutGroup::SetStartCorner(Corner c) {
  _startCorner = c;
  SetDirty();
}
void GridLayoutGroup::SetStartAxis(Axis a) {
  _startAxis = a;
  SetDirty();
}
void GridLayoutGroup::SetCellSize(Vector2 size) {
  _cellSize = size;
  SetDirty();
}
void GridLayoutGroup::SetSpacing(Vector2 spacing) {
  _spacing = spacing;
  SetDirty();
}
void GridLayoutGroup::SetConstraint(Constraint c) {
  _constraint = c;
  SetDirty();
}
void GridLayoutGroup::SetConstraintCount(int count) {
  _constraintCount = std::max(1, count);
  SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  int n = static_cast<int>(rectChildren().size());
  int minColumns = 0, preferredColumns = 0;
  if (_constraint == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = _constraintCount;
  } else if (_constraint == Constraint::FixedRowCount) {
    minColumns = preferredColumns = CeilDiv(n, _constraintCount);
  } else {
    // A flexible grid can shrink to one column but prefers a roughly square shape: 10 children
    // give ceil(3.16), so 4 columns.
    minColumns = 1;
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
  }
  float pad = static_cast<float>(padding().horizontal());
  // Each column is counted with a gap after it, then the last gap is taken off: 3 columns of 100
  // with spacing 10 make 330 - 10 = 320, plus padding.
  SetLayoutInputForAxis(pad + (_cellSize.x + _spacing.x) * minColumns - _spacing.x,
                        pad + (_cellSize.x + _spacing.x) * preferredColumns - _spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  int n = static_cast<int>(rectChildren().size());
  int minRows = 0;
  if (_constraint == Constraint::FixedColumnCount) {
    minRows = CeilDiv(n, _constraintCount);
  } else if (_constraint == Constraint::FixedRowCount) {
    minRows = _constraintCount;
  } else {
    float width = rectTransform()->rect().width;
    // The small addition keeps rounding error from losing a column that fits exactly: a width of
    // 320 with cells of 100 and spacing 10 gives 330.001 / 110, so 3.
    int cellCountX = std::max(1, static_cast<int>(std::floor((width - padding().horizontal() + _spacing.x + 0.001f) /
                                                             (_cellSize.x + _spacing.x))));
    minRows = CeilDiv(n, cellCountX);
  }
  float space = static_cast<float>(padding().vertical()) + (_cellSize.y + _spacing.y) * minRows - _spacing.y;
  SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const auto& children = rectChildren();
  int n = static_cast<int>(children.size());
  // The horizontal pass only sizes the cells; the vertical pass places them on both axes,
  // once every width is known.
  if (axis == 0) {
    for (RectTransform* child : children) {
      // With both anchors on the same point the size delta is the cell's actual size, whatever the
      // size of the parent.
      child->SetAnchorMin({0, 1});
      child->SetAnchorMax({0, 1});
      child->SetSizeDelta(_cellSize);
    }
    return;
  }
  // The clamps below use n as an upper bound with 1 as the lower, which std::clamp allows only
  // when n is at least 1.
  if (n == 0) return;
  Vector2 size = rectTransform()->rect().size();
  int cellCountX = 1, cellCountY = 1;
  if (_constraint == Constraint::FixedColumnCount) {
    cellCountX = _constraintCount;
    if (n > cellCountX) cellCountY = CeilDiv(n, cellCountX);
  } else if (_constraint == Constraint::FixedRowCount) {
    cellCountY = _constraintCount;
    if (n > cellCountY) cellCountX = CeilDiv(n, cellCountY);
  } else {
    auto fit = [](float room, float cell, float gap) {
      // Cells that take up no room fit without limit; the clamps below bring the count back to the
      // number of children.
      if (cell + gap <= 0) return INT_MAX;
      return std::max(1, static_cast<int>(std::floor((room + gap + 0.001f) / (cell + gap))));
    };
    cellCountX = fit(size.x - padding().horizontal(), _cellSize.x, _spacing.x);
    cellCountY = fit(size.y - padding().vertical(), _cellSize.y, _spacing.y);
  }

  // The corner's low bit means right and its high bit means lower, so LowerRight, 3, sets both.
  int cornerX = static_cast<int>(_startCorner) % 2;
  int cornerY = static_cast<int>(_startCorner) / 2;
  int perMainAxis = 0, actualX = 0, actualY = 0;
  if (_startAxis == Axis::Horizontal) {
    perMainAxis = cellCountX;
    // The block that gets aligned covers the lines in use, not all that would fit: 2 children in a
    // row with room for 5 are aligned as 2 columns.
    actualX = std::clamp(cellCountX, 1, n);
    actualY = std::clamp(cellCountY, 1, CeilDiv(n, perMainAxis));
  } else {
    perMainAxis = cellCountY;
    actualY = std::clamp(cellCountY, 1, n);
    actualX = std::clamp(cellCountX, 1, CeilDiv(n, perMainAxis));
  }
  Vector2 required{actualX * _cellSize.x + (actualX - 1) * _spacing.x,
                   actualY * _cellSize.y + (actualY - 1) * _spacing.y};
  Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  for (int i = 0; i < n; ++i) {
    int x = _startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
    int y = _startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
    // A right or lower start mirrors the index within the used block: with 3 columns, column 0
    // becomes 2.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    SetChildAlongAxis(children[i], 0, start.x + (_cellSize.x + _spacing.x) * x, _cellSize.x);
    SetChildAlongAxis(children[i], 1, start.y + (_cellSize.y + _spacing.y) * y, _cellSize.y);
  }
}

}  // namespace engine::ui
