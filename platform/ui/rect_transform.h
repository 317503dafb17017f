#pragma once
// A rectangle transform: a UI element's anchors, pivot, offsets and size, laid out in its
// parent's rectangle. A root canvas's rectangle is the screen. When a rectangle's size
// changes, every component of its object hears OnRectTransformDimensionsChange, and the
// change flows on to the children.
#include "platform/engine/object.h"

namespace engine::ui {

class RectTransform : public Transform {
 public:
  Vector2 anchorMin() const { return _anchorMin; }
  Vector2 anchorMax() const { return _anchorMax; }
  Vector2 pivot() const { return _pivot; }
  Vector2 sizeDelta() const { return _sizeDelta; }
  Vector2 anchoredPosition() const { return _anchoredPosition; }
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetPivot(Vector2 v);
  void SetSizeDelta(Vector2 v);
  void SetAnchoredPosition(Vector2 v);

  // Offsets of the rectangle's corners from its anchors.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);

  // The rectangle in local space (relative to the pivot).
  Rect rect() const;
  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vector3 corners[4]) const;
  // Stretch to fill the parent exactly.
  void StretchToParent();

  // Root rectangles (canvases) take their size from here rather than from a parent.
  void SetRootSize(Vector2 size);
  bool isRoot() const { return _hasRootSize; }

  // Re-evaluates the size and, when it changed, notifies this object and the children.
  void RefreshLayout();

  void CopyFrom(const Transform& other) override;
  void OnTransformParentChanged() override { RefreshLayout(); }

 private:
  Vector2 ParentSize() const;
  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _sizeDelta{100.f, 100.f};
  Vector2 _anchoredPosition{0, 0};
  bool _hasRootSize = false;
  Vector2 _rootSize{0, 0};
  Vector2 _lastSize{-1, -1};
};

}  // namespace engine::ui
