// The host's "screenshot FILE" command: a PNG picture of what the screen shows now, for a
// person to look at any screen of a headless run; and "floor X Y Z", a tap on the floor the
// AR camera sees, with which the AR views place their dinosaur.
#include <cmath>
#include <ostream>
#include <stdexcept>

#include "platform/ar/ar_session.h"
#include "platform/device/screen.h"
#include "platform/render/picture/screen_picture.h"
#include "tools/kuvo/app_host.h"
#include "tools/kuvo/console.h"

namespace kuvo {

void RegisterScreenshotCommands(Console& console) {
  console.Register("screenshot", "screenshot FILE  - write a PNG picture of the screen to FILE",
                   [](const std::vector<std::string>& args, std::ostream& out) {
                     if (args.size() != 1) throw std::invalid_argument("screenshot needs a file name");
                     if (!engine::render::ScreenPicture::WritePNG(args[0]))
                       throw std::runtime_error("the picture could not be written to '" + args[0] + "'");
                     out << "screenshot " << args[0] << " (" << engine::device::Screen::width() << "x"
                         << engine::device::Screen::height() << ")\n";
                   });
  console.Register("floor", "floor X Y Z  - a tap on the floor the AR camera sees, at that point (\"floor 0 -1 2\")",
                   [](const std::vector<std::string>& args, std::ostream& out) {
                     if (args.size() != 3) throw std::invalid_argument("floor needs a point: X Y Z");
                     float v[3];
                     for (int i = 0; i < 3; ++i) {
                       std::size_t used = 0;
                       v[i] = std::stof(args[static_cast<std::size_t>(i)], &used);
                       if (used != args[static_cast<std::size_t>(i)].size() || !std::isfinite(v[i]))
                         throw std::invalid_argument("the point's coordinates must be numbers");
                     }
                     engine::ar::ArSession::TapPlane(engine::Vector3(v[0], v[1], v[2]));
                     out << "floor tapped at " << v[0] << " " << v[1] << " " << v[2] << "\n";
                   });
}

}  // namespace kuvo
