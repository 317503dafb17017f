// The Orvinet game's end at the host's prompt: the tap-timing window's zone and marker, and
// a tap timed for the player. A tap with the generic `tap` command lands wherever the marker
// is at that frame; `qte tap` lets frames run until the marker is well inside the zone and
// then taps, as a player who waits for the right moment would.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/ui/ui.h"
#include "games/orvinet/end_sequence.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/object.h"
#include "tools/kuvo/app_host.h"
#include "tools/kuvo/console.h"

namespace kuvo {

namespace {

namespace orvinet = ca::zepho::orvinet;

orvinet::SetupQTE* OpenWindow() {
  auto* window = ca::zepho::ui::UI::GetWindow<orvinet::SetupQTE>();
  if (!window || !window->_movingOrvinet || !window->_clickHandler)
    throw std::runtime_error("no tap-timing window is open (it opens after the trail's end is reached)");
  return window;
}

float MarkerX(const orvinet::SetupQTE& window) { return window._movingOrvinet->transform()->localPosition().x; }

// Whether a tap now lands with the marker inside the zone: the touch is read a frame later,
// after the marker has moved up to `travel` further along its way (a frame holds one or
// two physics steps), so both where it is now and where it will be must be inside.
bool LandsInside(const orvinet::SetupQTE& window, float travel) {
  if (!window._movingOrvinet->_IsInit()) return false;
  const auto& area = window._clickHandler->_ValideArea();
  const float x = MarkerX(window);
  const float ahead = window._movingOrvinet->_IsForward() ? x - travel : x + travel;
  auto inside = [&](float at) { return at >= area.Min && at <= area.Max; };
  return inside(x) && inside(ahead);
}

void Describe(std::ostream& out, const orvinet::SetupQTE& window) {
  const auto& area = window._clickHandler->_ValideArea();
  const float x = MarkerX(window);
  out << "tap window: zone " << std::lround(area.Min) << " to " << std::lround(area.Max) << ", marker "
      << std::lround(x) << (area.Min <= x && x <= area.Max ? " (inside)" : " (outside)")
      << (window._movingOrvinet->_IsInit() ? "" : ", standing still") << "\n";
}

// A finger down on the screen's centre for one frame, then up.
void TapOnce(FrameDriver& frames) {
  engine::Touch touch;
  touch.fingerId = 0;
  touch.phase = engine::TouchPhase::Began;
  touch.position = {200, 200};
  engine::Input::SetTouches({touch});
  frames.Step();
  touch.phase = engine::TouchPhase::Ended;
  engine::Input::SetTouches({touch});
  frames.Step();
  engine::Input::SetTouches({});
}

}  // namespace

void RegisterOrvinetEndCommands(Console& console, FrameDriver& frames) {
  console.Register("qte",
                   "qte [tap]  - the Orvinet end's tap window: its zone and marker; tap: wait until the marker "
                   "is inside the zone and tap (any other moment: tap X Y)",
                   [&frames](const std::vector<std::string>& args, std::ostream& out) {
                     auto* window = OpenWindow();
                     if (args.empty()) {
                       Describe(out, *window);
                       return;
                     }
                     if (args.size() != 1 || args[0] != "tap") throw std::invalid_argument("qte takes no argument or tap");
                     // The physics steps of one frame's travel before the touch is read.
                     const float travel =
                         window->_movingOrvinet->_speed * static_cast<float>(std::max(1.0, std::ceil(frames.dt() / engine::Time::fixedDeltaTime() - 1e-6)));
                     for (int i = 0; i < 600 && !LandsInside(*window, travel); ++i) {
                       if (!frames.Step()) return;
                       window = OpenWindow();
                     }
                     Describe(out, *window);
                     if (!LandsInside(*window, travel)) {
                       out << "the marker did not come into the zone: no tap\n";
                       return;
                     }
                     TapOnce(frames);
                     out << "tapped the tap window\n";
                   });
}

}  // namespace kuvo
