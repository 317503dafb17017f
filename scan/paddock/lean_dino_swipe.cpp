/*
 * Start squares the minimum length so that Swipe can compare without a square root: a width of
 * 1000 at 0.3 gives 300, stored as 90000.
 */
#include "scan/paddock/lean_dino_swipe.h"

#include "core/selection/dino_selection.h"
#include "platform/device/screen.h"

namespace ca::zepho {

void LeanDinoSwipe::Start() {
  float width = _screenRationForSwipe * static_cast<float>(engine::device::Screen::width());
  _minSqrDistForSwipe = width * width;
}

void LeanDinoSwipe::Swipe(bool next, engine::Vector2 delta) {
  if (delta.sqrMagnitude() <= _minSqrDistForSwipe) return;
  if (auto* selection = DinoSelection::Instance()) selection->ChangeDino(next);
}

}  // namespace ca::zepho
