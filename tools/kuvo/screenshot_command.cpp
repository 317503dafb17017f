// The host's "screenshot FILE" command: a PNG picture of what the screen shows now, for a
// person to look at any screen of a headless run.
#include <ostream>
#include <stdexcept>

#include "platform/device/screen.h"
#include "platform/render/picture/screen_picture.h"
#include "tools/kuvo/app_host.h"
#include "tools/kuvo/console.h"

namespace kuvo {

void RegisterScreenshotCommand(Console& console) {
  console.Register("screenshot", "screenshot FILE  - write a PNG picture of the screen to FILE",
                   [](const std::vector<std::string>& args, std::ostream& out) {
                     if (args.size() != 1) throw std::invalid_argument("screenshot needs a file name");
                     if (!engine::render::ScreenPicture::WritePNG(args[0]))
                       throw std::runtime_error("the picture could not be written to '" + args[0] + "'");
                     out << "screenshot " << args[0] << " (" << engine::device::Screen::width() << "x"
                         << engine::device::Screen::height() << ")\n";
                   });
}

}  // namespace kuvo
