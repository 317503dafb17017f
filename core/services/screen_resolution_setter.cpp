/*
 * Sets the rendering resolution once from the screen's size and orientation, with 720 for the
 * height in portrait and for the width otherwise.
 */
#include "core/services/screen_resolution_setter.h"

#include <fmt/format.h>

#include "platform/device/screen.h"
#include "platform/engine/log.h"

namespace ca::zepho {

using engine::device::Screen;
using engine::device::ScreenOrientation;

void ScreenResolutionSetter::Awake() {
  auto current = Screen::currentResolution();
  const int w = current.width;
  const int h = current.height;
  // A screen that reports no size yet has no aspect to keep.
  if (w <= 0 || h <= 0) {
    engine::Debug::LogWarning(fmt::format("Screen resolution {} x {} has no size; left as it is", w, h));
    return;
  }
  const auto o = Screen::orientation();
  // A portrait 1080 x 1920 gives 0.5625 * 720 = 405 wide by 720 high. Dividing as double keeps the
  // fraction that integer division would drop; the cast then truncates.
  if (o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown)
    Screen::SetResolution(static_cast<int>(static_cast<double>(w) / h * TARGET), TARGET, false);
  else
    Screen::SetResolution(TARGET, static_cast<int>(static_cast<double>(h) / w * TARGET), false);
  // Read back so that the log shows what the screen reports, not what was requested.
  auto now = Screen::currentResolution();
  engine::Debug::Log(fmt::format("new Screen resolution : {} x {} @ {}Hz", now.width, now.height, now.refreshRate));
}

}  // namespace ca::zepho
