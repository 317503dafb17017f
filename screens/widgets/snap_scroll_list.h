#pragma once
// A paged list that snaps to one element at a time: its elements sit side by side under a
// viewport, each one element size wide, and exactly one is selected. A step forward or back
// selects the neighbouring element and moves the viewport to it at once.
//
// Registering elements selects the first one and reports it before Register returns, so
// a listener hears page 0 during its own set-up. Every change of selection is reported
// with the newly selected element, and the scroll position (0 at the first element, 1 at
// the last) with it.
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/ui/rect_transform.h"

namespace ca::zepho::ui {

class PageIndicator;

class SnapScrollList : public engine::Behaviour {
 public:
  // The object the elements are created under (the list's own object when none is set).
  engine::ui::RectTransform* viewport() const;
  void SetViewport(engine::ui::RectTransform* viewport) { _viewport = viewport; }
  PageIndicator* pageIndicator() const { return _pageIndicator.get(); }
  void SetPageIndicator(PageIndicator* indicator) { _pageIndicator = indicator; }

  engine::Vector2 elementSize() const { return _elementSize; }
  void SetElementSize(engine::Vector2 size) { _elementSize = size; }

  // Takes these elements, in order, as the list's pages and selects the first.
  void Register(const std::vector<engine::GameObject*>& elements);
  // Lays the elements out side by side at the element size, the selected one in view.
  void Arrange();
  // One element forward or back; nothing at either end.
  void Next();
  void Previous();
  void Select(int index);

  int selectedIndex() const { return _selected; }
  int count() const { return static_cast<int>(_elements.size()); }
  engine::GameObject* selected() const;

  engine::Event<engine::GameObject*>& onSelectionChange() { return _onSelectionChange; }
  engine::Event<float>& onScrolling() { return _onScrolling; }

 private:
  void MoveToSelected();

  engine::Ref<engine::ui::RectTransform> _viewport;
  engine::Ref<PageIndicator> _pageIndicator;
  engine::Vector2 _elementSize{0, 0};
  std::vector<engine::Ref<engine::GameObject>> _elements;
  int _selected = -1;
  engine::Event<engine::GameObject*> _onSelectionChange;
  engine::Event<float> _onScrolling;
};

// The dots under a paged list: how many pages there are and which one shows.
class PageIndicator : public engine::Behaviour {
 public:
  void Init(int pageCount);
  void SetCurrent(int page) { _current = page; }
  int pageCount() const { return _pageCount; }
  int current() const { return _current; }

 private:
  int _pageCount = 0;
  int _current = 0;
};

}  // namespace ca::zepho::ui
