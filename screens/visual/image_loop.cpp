/*
 * Steps through pictures or canvas groups at an interval while enabled. ImageLoopBase counts _time
 * down in Update and calls LoopImage once it has fallen below zero. Each LoopImage sets _time
 * again before anything else; without that, even an early return would make it run every frame.
 */
#include "screens/visual/image_loop.h"

#include <algorithm>

#include "framework/ui/canvas_group_animations.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/ui/image.h"

namespace ca::zepho {

void ImageLoopBase::OnEnable() {
  _image = gameObject()->GetComponent<engine::ui::Image>();
  _activateLooping = true;
  _time = _timeBeforeSwitch;
}

void ImageLoopBase::OnDisable() { _activateLooping = false; }

void ImageLoopBase::Update() {
  if (!_activateLooping) return;
  if (_time >= 0)
    _time -= engine::Time::deltaTime();
  else
    LoopImage();
}

void ImageLoopForward::LoopImage() {
  _time = _timeBeforeSwitch;
  if (_spriteList.empty()) return;
  // Moves on before showing, so the first switch shows the entry after the starting one: three
  // sprites from 0 give 1, 2, 0.
  _startIndex = _startIndex + 1 >= static_cast<int>(_spriteList.size()) ? 0 : _startIndex + 1;
  if (auto* image = _image.get()) image->SetSprite(_spriteList[_startIndex]);
}

void CGALoopBackAndForth::OnEnable() {
  ImageLoopBase::OnEnable();
  StartCoroutine(ShowFirst());
}

engine::Routine CGALoopBackAndForth::ShowFirst() {
  co_await engine::NextFrame();
  // The object may have been deactivated during the frame waited.
  if (!gameObject()->activeInHierarchy()) co_return;
  if (_startIndex < 0 || _startIndex >= static_cast<int>(_canvasGroups.size())) co_return;
  if (auto* group = _canvasGroups[_startIndex].get()) group->Show();
}

void CGALoopBackAndForth::LoopImage() {
  _time = _timeBeforeSwitch;
  const int last = static_cast<int>(_canvasGroups.size()) - 1;
  if (last < 1) {
    engine::Debug::LogWarning("A back-and-forth loop needs at least two canvas groups");
    return;
  }
  // An authored index outside the list would read past it.
  if (_startIndex < 0 || _startIndex > last) _startIndex = std::clamp(_startIndex, 0, last);
  // The ends force the direction and _reverse carries it in between: four groups from 0 give 1, 2,
  // 3, 2, 1, 0.
  int step;
  if (_startIndex >= last) {
    step = -1;
    _reverse = true;
  } else if (_startIndex <= 0) {
    step = 1;
    _reverse = false;
  } else {
    step = _reverse ? -1 : 1;
  }
  if (auto* current = _canvasGroups[_startIndex].get()) current->Hide();
  _startIndex += step;
  if (auto* next = _canvasGroups[_startIndex].get()) next->Show();
}

}  // namespace ca::zepho
