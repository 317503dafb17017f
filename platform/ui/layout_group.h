#pragma once
// Layout groups: place the children of their rectangle in a row or a column.
//
// Along the group's axis the children get their minimum sizes, grown towards their
// preferred sizes as space allows, then share what is left by their flexible sizes;
// across it, each child fills the inner size within its minimum and (when not flexible)
// preferred size. Sizes are set only on the axes the group controls; children on other
// axes keep their size and are aligned in their cell by the child alignment. A child that
// is inactive or ignores layout is left alone.
#include <vector>

#include "platform/ui/layout.h"
#include "platform/ui/ui_behaviour.h"

namespace engine::ui {

enum class TextAnchor { UpperLeft = 0, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutController {
 public:
  RectOffset padding() const { return _padding; }
  void SetPadding(RectOffset p);
  TextAnchor childAlignment() const { return _childAlignment; }
  void SetChildAlignment(TextAnchor a);

  float minWidth() const override { return _totalMin[0]; }
  float preferredWidth() const override { return _totalPreferred[0]; }
  float flexibleWidth() const override { return _totalFlexible[0]; }
  float minHeight() const override { return _totalMin[1]; }
  float preferredHeight() const override { return _totalPreferred[1]; }
  float flexibleHeight() const override { return _totalFlexible[1]; }
  int layoutPriority() const override { return 0; }
  void CalculateLayoutInputHorizontal() override;

  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }
  void OnRectTransformDimensionsChange() override { SetDirty(); }
  void OnDidApplyAnimationProperties() override { SetDirty(); }

 protected:
  void SetDirty();
  const std::vector<RectTransform*>& rectChildren() const { return _rectChildren; }
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const;
  void SetChildAlongAxis(RectTransform* child, int axis, float pos) const;
  void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const;

 private:
  RectOffset _padding;
  TextAnchor _childAlignment = TextAnchor::UpperLeft;
  std::vector<RectTransform*> _rectChildren;
  float _totalMin[2] = {0, 0};
  float _totalPreferred[2] = {0, 0};
  float _totalFlexible[2] = {0, 0};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return _spacing; }
  void SetSpacing(float s);
  bool childForceExpandWidth() const { return _childForceExpandWidth; }
  void SetChildForceExpandWidth(bool v);
  bool childForceExpandHeight() const { return _childForceExpandHeight; }
  void SetChildForceExpandHeight(bool v);
  bool childControlWidth() const { return _childControlWidth; }
  void SetChildControlWidth(bool v);
  bool childControlHeight() const { return _childControlHeight; }
  void SetChildControlHeight(bool v);

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                     float& flexible) const;
  float _spacing = 0;
  bool _childForceExpandWidth = true;
  bool _childForceExpandHeight = true;
  bool _childControlWidth = true;
  bool _childControlHeight = true;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
};

}  // namespace engine::ui
