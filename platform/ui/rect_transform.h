#pragma once
// A rectangle transform: a UI element's anchors, pivot, offsets and size, laid out in its
// parent's rectangle. A root canvas's rectangle is the screen. When a rectangle's size
// changes, every component of its object hears OnRectTransformDimensionsChange, and the
// change flows on to the children.
//
// The anchored position is the source of truth: the local position is the anchor reference
// point (the anchors interpolated by the pivot inside the parent's rectangle) plus the
// anchored position, so a child follows its parent's resizes. Setting the local or world
// position moves the anchored position with it. A reparent that keeps the world position
// (SetParent with worldPositionStays) also keeps the rectangle's size.
#include "platform/engine/object.h"

namespace engine::ui {

class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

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
  // The rectangle it would have in a parent of this size (a root keeps its own size).
  Rect RectIn(Vector2 parentSize) const;
  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vector3 corners[4]) const;
  // Stretch to fill the parent exactly.
  void StretchToParent();

  // Sets the size along one axis, keeping the anchors (the size delta absorbs it).
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the rectangle to one edge of its parent, `inset` away from it, `size` long.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Root rectangles (canvases) take their size from here rather than from a parent.
  void SetRootSize(Vector2 size);
  bool isRoot() const { return _hasRootSize; }

  // Re-evaluates the position and size and, when the size changed, notifies this object
  // and lays out the children again.
  void RefreshLayout();
  // Tells this object's components that the rectangle changed (the screen turned half way
  // round, say, which recreates the surface without changing its size).
  void NotifyDimensionsChanged();

  void CopyFrom(const Transform& other) override;
  void OnTransformParentChanged() override;

 protected:
  void OnLocalChanged() override;

 private:
  Vector2 ParentSize() const;
  Rect ParentRect() const;
  // The parent as a rectangle (none when it is a plain transform), looked up again only
  // when the parent transform changed: the hit test asks for rectangles very often.
  const RectTransform* ParentRectTransform() const;
  Vector2 AnchorReference() const;
  void ApplyPosition();
  void AnchoredFromLocal();

  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _sizeDelta{100.f, 100.f};
  Vector2 _anchoredPosition{0, 0};
  bool _hasRootSize = false;
  Vector2 _rootSize{0, 0};
  Vector2 _lastSize{-1, -1};
  Vector2 _lastPivot{0.5f, 0.5f};
  // The parent the layout was last computed under, to tell a keep-world reparent (which
  // moves the local position before the parent-changed hook) from a plain one.
  const Transform* _layoutParent = nullptr;
  bool _reparentKeepsWorld = false;
  bool _applyingPosition = false;
  mutable const Transform* _parentSeen = nullptr;
  mutable const RectTransform* _parentRect = nullptr;
};

// Screen-space questions about rectangles. Screen-space canvases are laid out so that
// world coordinates are screen pixels; a point is mapped through the rectangle's transform.
class RectTransformUtility {
 public:
  static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint);
  // The screen point in the rectangle's local space (false when the rectangle is degenerate).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, Vector2& local);
  // The centre of the rectangle on the screen.
  static Vector2 WorldCenter(const RectTransform* rect);
};

}  // namespace engine::ui
