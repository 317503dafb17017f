#pragma once
// The primary pointer: the first finger on a touch screen, else the mouse's left button.
#include "platform/engine/input.h"

namespace ca::zepho {

class PrimaryPointer {
 public:
  // A finger touches the screen, or the left button is down. A finger lifted this frame is
  // still listed among the touches (ended), but no longer holds: its release is seen in the
  // frame it lifts, where its position is still known.
  static bool IsHeld() {
    for (const auto& t : engine::Input::touches())
      if (t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled) return true;
    return engine::Input::GetMouseButton(0);
  }
  // Where it is on the screen now.
  static engine::Vector2 Position() {
    return engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).position : engine::Input::mousePosition();
  }
};

}  // namespace ca::zepho
