/*
 * Counts down while enabled and calls the subclass to switch pictures.
 */
#include "screens/widgets/image_loop_base.h"

#include "platform/engine/engine.h"

namespace ca::zepho {

void ImageLoopBase::OnEnable() {
  _image = GetComponent<engine::ui::Image>();
  _activateLooping = true;
  _time = _timeBeforeSwitch;
}

void ImageLoopBase::OnDisable() { _activateLooping = false; }

void ImageLoopBase::Update() {
  if (!_activateLooping) return;
  // From 1.0 with 0.3 second frames, the fourth update reaches -0.2 and the fifth switches;
  // `LoopImage` must reset `_time` or it runs every frame.
  if (_time >= 0) _time -= engine::Time::deltaTime();
  else LoopImage();
}

}  // namespace ca::zepho
