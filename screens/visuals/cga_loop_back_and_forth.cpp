/*
 * Walks an index up and down the canvas groups, hiding the group it leaves and showing the one it
 * enters. The base class's countdown decides when.
 */
#include "screens/visuals/cga_loop_back_and_forth.h"

namespace ca::zepho {

ui::CanvasGroupAnimations* CGALoopBackAndForth::Group(int index) const {
  if (index < 0 || index >= static_cast<int>(_canvasGroups.size())) return nullptr;
  return _canvasGroups[static_cast<size_t>(index)].get();
}

void CGALoopBackAndForth::OnEnable() {
  ImageLoopBase::OnEnable();
  StartCoroutine(ShowFirst());
}

engine::Routine CGALoopBackAndForth::ShowFirst() {
  co_await engine::NextFrame();
  // The object may have been switched off during the one-frame wait.
  if (!gameObject()->activeInHierarchy()) co_return;
  if (auto* group = Group(_startIndex)) group->Show();
}

void CGALoopBackAndForth::LoopImage() {
  int last = static_cast<int>(_canvasGroups.size()) - 1;
  int step = 0;
  // With three groups, index 2 sets reverse and steps to 1, reverse carries it on to 0, and there
  // it turns forward again.
  if (_startIndex == last) {
    step = -1;
    _reverse = true;
  } else if (_startIndex <= 0) {
    step = 1;
    _reverse = false;
  } else {
    step = _reverse ? -1 : 1;
  }
  if (auto* group = Group(_startIndex)) group->Hide();
  _startIndex += step;
  if (auto* group = Group(_startIndex)) group->Show();
  _time = _timeBeforeSwitch;
}

}  // namespace ca::zepho
