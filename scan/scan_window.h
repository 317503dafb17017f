#pragma once
// The scan screens' window: a target frame laid over the camera picture, faded out once a
// marker has been recognised.
#include "framework/ui/window.h"
#include "platform/ui/image.h"

namespace ca::zepho {

class ScanWindow : public ui::Window {
 public:
  static constexpr float TARGET_FADE_DURATION = 0.2f;

  engine::Ref<engine::ui::Image> _vumMarkTargetImage;

  // Fades the frame out (in white: its own tint is dropped) and then hides it.
  void DisableVumarkTargetImage();
};

}  // namespace ca::zepho
