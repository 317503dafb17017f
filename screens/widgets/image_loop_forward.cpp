/*
 * Steps through the sprite list, wrapping at its end.
 */
#include "screens/widgets/image_loop_forward.h"

namespace ca::zepho {

void ImageLoopForward::LoopImage() {
  // Reset before the empty check, so an empty list also waits out the countdown.
  _time = _timeBeforeSwitch;
  if (_spriteList.empty()) return;
  _startIndex += 1;
  // With three sprites, index 2 becomes 3 and wraps to 0.
  if (_startIndex >= static_cast<int>(_spriteList.size()) || _startIndex < 0) _startIndex = 0;
  if (auto* image = _image.get()) image->SetSprite(_spriteList[static_cast<size_t>(_startIndex)]);
}

}  // namespace ca::zepho
