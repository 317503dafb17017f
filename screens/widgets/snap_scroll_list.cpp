/*
 * Keeps a list of elements and one selected index, and shows the selection by shifting the
 * viewport. Registering, stepping forward and stepping back all go through `Select`, which moves
 * the viewport, then updates the page indicator, then tells the listeners.
 */
#include "screens/widgets/snap_scroll_list.h"

namespace ca::zepho::ui {

engine::ui::RectTransform* SnapScrollList::viewport() const {
  if (auto* v = _viewport.get()) return v;
  return GetComponent<engine::ui::RectTransform>();
}

engine::GameObject* SnapScrollList::selected() const {
  if (_selected < 0 || _selected >= count()) return nullptr;
  return _elements[static_cast<size_t>(_selected)].get();
}

void SnapScrollList::Register(const std::vector<engine::GameObject*>& elements) {
  _elements.clear();
  for (auto* e : elements)
    if (e) _elements.emplace_back(e);
  // Without this, `Select(0)` would return early when index 0 was already selected, and the new
  // first element would go unreported.
  _selected = -1;
  if (!_elements.empty()) Select(0);
}

void SnapScrollList::Arrange() {
  for (size_t i = 0; i < _elements.size(); ++i) {
    auto* e = _elements[i].get();
    if (!e) continue;
    auto* rt = e->GetComponent<engine::ui::RectTransform>();
    if (!rt) continue;
    rt->SetAnchorMin({0, 0.5f});
    rt->SetAnchorMax({0, 0.5f});
    rt->SetPivot({0, 0.5f});
    rt->SetSizeDelta(_elementSize);
    // Placed by index, so an element that is gone leaves its slot empty and the others still match
    // the viewport's offset.
    rt->SetAnchoredPosition({_elementSize.x * static_cast<float>(i), 0});
  }
  MoveToSelected();
}

void SnapScrollList::Next() {
  if (_selected + 1 < count()) Select(_selected + 1);
}

void SnapScrollList::Previous() {
  if (_selected > 0) Select(_selected - 1);
}

void SnapScrollList::Select(int index) {
  // Selecting the current element again is ignored, so listeners hear real changes only.
  if (index < 0 || index >= count() || index == _selected) return;
  _selected = index;
  MoveToSelected();
  if (auto* p = _pageIndicator.get()) p->SetCurrent(index);
  // With five elements, index 1 reports 0.25; a single element reports 0, which avoids dividing by
  // zero.
  _onScrolling.Invoke(count() > 1 ? static_cast<float>(index) / static_cast<float>(count() - 1) : 0.f);
  _onSelectionChange.Invoke(selected());
}

void SnapScrollList::MoveToSelected() {
  // Without a viewport of its own the list moves itself: its elements are its children.
  auto* v = viewport();
  if (!v || _selected < 0) return;
  // At a width of 300, index 2 puts the viewport at x = -600; its y is kept.
  v->SetAnchoredPosition({-_elementSize.x * static_cast<float>(_selected), v->anchoredPosition().y});
}

// Goes back to page 0, so a page set earlier is lost.
void PageIndicator::Init(int pageCount) {
  _pageCount = pageCount;
  _current = 0;
}

}  // namespace ca::zepho::ui
