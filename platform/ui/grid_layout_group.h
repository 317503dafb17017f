#pragma once
// A layout group that places its children in a grid of equal cells.
//
// Cells are filled from the start corner along the start axis; with a fixed column (or
// row) count the grid wraps after that many cells, otherwise after as many as fit in the
// group's width (or height). Every child gets the cell size. The group asks its own parent
// for the size of its columns and rows.
#include "platform/ui/layout_group.h"

namespace engine::ui {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  Corner startCorner() const { return _startCorner; }
  void SetStartCorner(Corner c);
  Axis startAxis() const { return _startAxis; }
  void SetStartAxis(Axis a);
  Vector2 cellSize() const { return _cellSize; }
  void SetCellSize(Vector2 size);
  Vector2 spacing() const { return _spacing; }
  void SetSpacing(Vector2 spacing);
  Constraint constraint() const { return _constraint; }
  void SetConstraint(Constraint c);
  int constraintCount() const { return _constraintCount; }
  // At least 1.
  void SetConstraintCount(int count);

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 private:
  void SetCellsAlongAxis(int axis);

  Corner _startCorner = Corner::UpperLeft;
  Axis _startAxis = Axis::Horizontal;
  Vector2 _cellSize{100, 100};
  Vector2 _spacing{0, 0};
  Constraint _constraint = Constraint::Flexible;
  int _constraintCount = 2;
};

}  // namespace engine::ui
