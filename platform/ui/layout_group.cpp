/*
 * Measures a group's children and places them in a row or column. The horizontal calculation must
 * come first, since it gathers the children that the later passes walk; CalcAlongAxis then totals
 * their sizes for one axis, and SetChildrenAlongAxis shares out the rectangle's real size on that
 * axis. The vertical and horizontal groups run the same two routines and differ in the isVertical
 * flag they pass. Setters only store a value and mark the layout for a rebuild.
 */
#include "platform/ui/layout_group.h"

#include <algorithm>

#include "platform/ui/layout_rebuilder.h"

namespace engine::ui {

// ---- LayoutGroup ----

void LayoutGroup::SetDirty() {
  if (!gameObject() || IsDestroyed()) return;
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::SetPadding(RectOffset p) {
  _padding = p;
  SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor a) {
  _childAlignment = a;
  SetDirty();
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
  // The list is rebuilt from the object's children on each horizontal calculation, in child order;
  // a child added or removed later is not noticed until the next one.
  _rectChildren.clear();
  for (const auto& ch : gameObject()->children()) {
    auto* r = dynamic_cast<RectTransform*>(ch->transform());
    if (r && LayoutUtility::TakesPartInLayout(r)) _rectChildren.push_back(r);
  }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  _totalMin[axis] = totalMin;
  _totalPreferred[axis] = totalPreferred;
  _totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  int a = static_cast<int>(_childAlignment);
  // The alignment value counts through rows of three: 5 gives 5 % 3 = 2, so 1.0 across, and 5 / 3
  // = 1, so 0.5 down.
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// Places a block of the given size by the group's alignment: with 200 available, 10 of padding on
// each side and a block of 100, the surplus is 80, so centring starts it at 10 + 40 = 50. A block
// that is too large gives a negative surplus and overflows according to the same alignment.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? _padding.horizontal() : _padding.vertical());
  float available = rectTransform()->rect().size()[axis];
  float surplus = available - required;
  return static_cast<float>(axis == 0 ? _padding.left : _padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) const {
  SetChildAlongAxis(child, axis, pos, child->sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const {
  child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

// ---- HorizontalOrVerticalLayoutGroup ----

void HorizontalOrVerticalLayoutGroup::SetSpacing(float s) {
  _spacing = s;
  SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool v) {
  _childForceExpandWidth = v;
  SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool v) {
  _childForceExpandHeight = v;
  SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool v) {
  _childControlWidth = v;
  SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool v) {
  _childControlHeight = v;
  SetDirty();
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
  // A child whose size the group does not control counts with its present size delta as both
  // minimum and preferred size, so it neither shrinks nor grows.
  if (!controlSize) {
    min = child->sizeDelta()[axis];
    preferred = min;
    flexible = 0;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  // Forced expansion gives a child a weight of at least 1, so children without a weight of their
  // own share spare room equally.
  if (forceExpand) flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  float combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
  bool controlSize = axis == 0 ? _childControlWidth : _childControlHeight;
  bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
  float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
  // True when the axis runs across the stacking direction: for a vertical group that is axis 0,
  // for a horizontal one axis 1.
  bool alongOtherAxis = isVertical != (axis == 1);
  for (RectTransform* child : rectChildren()) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    if (alongOtherAxis) {
      // Across the stack the largest child decides the size; along it the sizes and gaps add up.
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + _spacing;
      totalPreferred += preferred + _spacing;
      totalFlexible += flexible;
    }
  }
  if (!alongOtherAxis && !rectChildren().empty()) {
    // The loop adds a gap after every child, one too many: three children of 50 with spacing 10
    // come to 180, so 170 remains.
    totalMin -= _spacing;
    totalPreferred -= _spacing;
  }
  // Keeps preferred from falling below minimum, which the interpolation in SetChildrenAlongAxis
  // relies on.
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  float size = rectTransform()->rect().size()[axis];
  bool controlSize = axis == 0 ? _childControlWidth : _childControlHeight;
  bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
  float alignment = GetAlignmentOnAxis(axis);
  bool alongOtherAxis = isVertical != (axis == 1);
  float innerPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
  if (alongOtherAxis) {
    float innerSize = size - innerPadding;
    for (RectTransform* child : rectChildren()) {
      float min, preferred, flexible;
      GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
      // With a size of 200 and padding of 20, a child with minimum 50 and preferred 100 gets 100,
      // while a flexible one fills all 180. The inner max keeps the upper bound from dropping
      // below the lower one, as std::clamp requires.
      float required = std::clamp(innerSize, min, std::max(min, flexible > 0 ? size : preferred));
      float start = GetStartOffset(axis, required);
      if (controlSize) {
        SetChildAlongAxis(child, axis, start, required);
      } else {
        // The child keeps its own size and is aligned inside the room it was given: 100 wide in
        // 180, centred, moves in by 40.
        float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
        SetChildAlongAxis(child, axis, start + offsetInCell);
      }
    }
    return;
  }
  float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
  float totalMin = axis == 0 ? minWidth() : minHeight();
  float totalPreferred = axis == 0 ? preferredWidth() : preferredHeight();
  float totalFlexible = axis == 0 ? flexibleWidth() : flexibleHeight();
  float itemFlexibleMultiplier = 0;
  float surplus = size - totalPreferred;
  if (surplus > 0) {
    // When no child can grow, the whole block is aligned instead. The padding is taken off because
    // GetStartOffset adds it again.
    if (totalFlexible == 0) pos = GetStartOffset(axis, totalPreferred - innerPadding);
    else if (totalFlexible > 0) itemFlexibleMultiplier = surplus / totalFlexible;
  }
  float minMaxLerp = 0;
  // Between the two totals every child shrinks by the same fraction: totals of 100 and 200 in a
  // size of 150 give 0.5, so a child with minimum 20 and preferred 60 gets 40. Below the total
  // minimum the fraction stays 0 and the children overflow. Equal totals are skipped to avoid
  // dividing by zero.
  if (totalMin != totalPreferred) minMaxLerp = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.f, 1.f);
  for (RectTransform* child : rectChildren()) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    float childSize = min + (preferred - min) * minMaxLerp + flexible * itemFlexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxis(child, axis, pos, childSize);
    } else {
      float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
      SetChildAlongAxis(child, axis, pos + offsetInCell);
    }
    // Advances by the room allotted, not by the child's own size, so an uncontrolled child still
    // leaves its full slot behind it.
    pos += childSize + _spacing;
  }
}

// ---- Vertical and horizontal ----

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  // The base call fills the child list and has to precede the totals, which are taken from it.
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, false);
}
// The list gathered by the horizontal calculation is reused here, so this must not run before it.
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

}  // namespace engine::ui
