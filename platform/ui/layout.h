#pragma once
// The layout interfaces: what a component tells a layout group about the size it wants
// (ILayoutElement), what places rectangles (ILayoutController) and what opts out.
namespace engine::ui {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  // Computes the sizes below; a group computes its children's totals here.
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  // -1 leaves a size to other elements of the object.
  virtual float minWidth() const { return 0; }
  virtual float preferredWidth() const { return 0; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return 0; }
  virtual float preferredHeight() const { return 0; }
  virtual float flexibleHeight() const { return -1; }
  // Among an object's elements, the highest priority that sets a size decides it.
  virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
  // Controllers that size their own rectangle run before those that place children.
  virtual bool controlsSelf() const { return false; }
};

class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool ignoreLayout() const = 0;
};

}  // namespace engine::ui
