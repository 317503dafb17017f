/*
 * Steps through the instruction pages by fading one group out and the next in, and calls
 * OnInstructionClosed at the end or on a skip.
 */
#include "screens/games/game_instruction_window_base.h"

#include <algorithm>

namespace ca::zepho {

ui::CanvasGroupAnimations* GameInstructionWindowBase::Group(int index) const {
  if (index < 0 || index >= static_cast<int>(_groups.size())) return nullptr;
  return _groups[static_cast<size_t>(index)].get();
}

void GameInstructionWindowBase::Init(const std::any&) {
  for (const auto& g : _groups)
    if (auto* group = g.get()) group->Hide({}, 0);
  Navigation(0);
}

void GameInstructionWindowBase::Navigation(int index) {
  int count = static_cast<int>(_groups.size());
  // With three pages, +1 on index 2 closes. With no pages, count - 1 is -1, so any forward step
  // closes at once.
  if (index > 0 && _index >= count - 1) {
    OnInstructionClosed();
    return;
  }
  if (auto* group = Group(_index)) group->Hide({}, _fadeDuration);
  // A step that would leave the pages stops at the first or the last one.
  _index = std::clamp(_index + index, 0, std::max(0, count - 1));
  if (auto* group = Group(_index)) group->Show({}, _fadeDuration);
  if (auto* arrow = _backArrow.get()) arrow->SetActive(_index > 0);
}

void GameInstructionWindowBase::Skip() {
  OnInstructionClosed();
  // OnInstructionClosed may have deactivated the window, so the page fades in only if the window
  // is still active.
  if (gameObject()->activeInHierarchy())
    if (auto* group = Group(_index)) group->Show({}, SKIP_FADE);
}

}  // namespace ca::zepho
