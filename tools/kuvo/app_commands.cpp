// The app's commands at the host's prompt: what the layers show, taps on named buttons, the
// back key, texts, the device's network, and waiting for a window.
#include <limits>
#include <ostream>
#include <stdexcept>

#include "framework/ui/ui.h"
#include "framework/ui/window.h"
#include "framework/ui/window_layer.h"
#include "platform/ar/ar_session.h"
#include "platform/device/android.h"
#include "platform/device/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_driver.h"
#include "tools/kuvo/app_host.h"
#include "tools/kuvo/console.h"
#include "tools/kuvo/screen_input.h"
#include "tools/kuvo/startup_host.h"

namespace kuvo {

namespace {

using ca::zepho::ui::UI;
using engine::ui::UiDriver;

struct ShortPermission {
  const char* shortName;
  const char* name;
};
// The single source for short names: PermissionName searches it, and both its error message and
// the help of the permission command list it in this order. A new row therefore shows up in all
// three.
constexpr ShortPermission kPermissions[] = {
    {"camera", "android.permission.CAMERA"},
    {"location", "android.permission.ACCESS_FINE_LOCATION"},
    {"microphone", "android.permission.RECORD_AUDIO"},
    {"notifications", "android.permission.POST_NOTIFICATIONS"},
    {"storage", "android.permission.WRITE_EXTERNAL_STORAGE"},
    {"bluetooth", "android.permission.BLUETOOTH"},
    {"bluetooth-admin", "android.permission.BLUETOOTH_ADMIN"},
    {"bluetooth-connect", "android.permission.BLUETOOTH_CONNECT"},
    {"bluetooth-scan", "android.permission.BLUETOOTH_SCAN"},
};

}  // namespace

// A dot marks a full name, which is returned as it is without a look at the table; no short name
// may therefore contain one. "camera" gives android.permission.CAMERA, and an unknown word without
// a dot throws.
std::string PermissionName(const std::string& text) {
  if (text.find('.') != std::string::npos) return text;
  for (const auto& p : kPermissions)
    if (text == p.shortName) return p.name;
  throw std::invalid_argument("no permission '" + text + "' (the short names are " + ShortPermissionNames() +
                              ", or give the full android.permission.* name)");
}

std::string ShortPermissionNames() {
  std::string out;
  // The separator is chosen by whether anything is there yet, so the list starts with "camera,
  // location" and has no comma at either end.
  for (const auto& p : kPermissions) out += (out.empty() ? "" : ", ") + std::string(p.shortName);
  return out;
}

// The words shell and popup are taken before the window manager is asked for, so they work while
// there is none, and a window template with one of these names cannot be asked for here. The await
// command calls this again and again as frames run, so a missing window manager means "not yet"
// rather than an error.
bool WindowShown(const std::string& what) {
  if (what == "shell") return StartupHost::ShellOpen();
  if (what == "popup") return !StartupHost::PopupShown().empty() || StartupHost::WarningShown();
  UI* ui = UI::Instance();
  if (!ui) return false;
  // A layer may have no window, so the pointer is tested before its name is read. The match is on
  // the template name, in the same form the windows command prints, so a name seen there can be
  // given to await.
  for (const auto& [value, layer] : ui->_windowLayers())
    if (auto* window = layer->_window(); window && StartupHost::TemplateName(window->gameObject()->name()) == what)
      return true;
  return false;
}

// The match is exact, so "WiFi" is refused. An unknown word throws instead of falling back to a
// default, which stops the command before the device is changed.
engine::device::NetworkReachability ParseNetwork(const std::string& text) {
  using engine::device::NetworkReachability;
  if (text == "wifi") return NetworkReachability::ReachableViaLocalAreaNetwork;
  if (text == "mobile") return NetworkReachability::ReachableViaCarrierDataNetwork;
  if (text == "none") return NetworkReachability::NotReachable;
  throw std::invalid_argument("the network is wifi, mobile or none, not '" + text + "'");
}

engine::android::PermissionAnswer ParsePermissionAnswer(const std::string& text) {
  using engine::android::PermissionAnswer;
  if (text == "grant") return PermissionAnswer::Grant;
  if (text == "deny") return PermissionAnswer::Deny;
  // Here "never" is a denial that also rules out later requests, one step beyond "deny"; it does
  // not mean that the user is never asked. "ask" is the word that maps to None.
  if (text == "never") return PermissionAnswer::DenyAndDontAskAgain;
  if (text == "ask") return PermissionAnswer::None;
  throw std::invalid_argument("the answer is grant, deny, never or ask, not '" + text + "'");
}

// Several handlers keep a reference to the frame driver, so it must outlive the commands
// registered here. Handlers report problems by throwing: invalid_argument for wrong arguments,
// runtime_error when what they need is not there. They check before they act, so a refused command
// changes nothing.
void RegisterAppCommands(Console& console, FrameDriver& frames) {
  // Touching the screen and the world, and what there is to touch.
  RegisterTouchCommands(console, frames);
  RegisterInspectCommand(console);
  // The screens' and games' own commands, each from its own file: one line each below.
  console.Register("windows", "windows  - the window each layer shows, back to front (inspect shows what is in them)",
                   [](const std::vector<std::string>&, std::ostream& out) {
                     // Looked up on each call rather than at registration, so the commands can be
                     // registered before a window manager exists.
                     UI* ui = UI::Instance();
                     if (!ui) throw std::runtime_error("no window manager");
                     for (const auto& [value, layer] : ui->_windowLayers()) {
                       auto* window = layer->_window();
                       // A layer without a window is still listed, with "-" in place of a name, so
                       // the output shows all the layers in their order.
                       out << "  " << layer->name() << ": "
                           << (window ? StartupHost::TemplateName(window->gameObject()->name()) : "-") << "\n";
                     }
                   });
  console.Register("back", "back  - press the back key (\"back\" closes a card)", [&frames](const std::vector<std::string>&, std::ostream& out) {
    UiDriver::PressBack();
    // Printed before the frames run, so anything the app prints in response comes after the
    // command's own line.
    out << "back\n";
    Settle(frames);
  });
  console.Register("text", "text PATH  - the text shown at a path (\"text Stats/List/Runner/Count\")", [](const std::vector<std::string>& args, std::ostream& out) {
    if (args.size() != 1) throw std::invalid_argument("text needs one path");
    // The object found, not the first one of its path: siblings may share a name.
    const engine::ui::Text* text = nullptr;
    if (auto* target = FindOnScreen(args[0])) {
      // The object's own text wins; only without one is a child's taken. So the path of a button
      // can be given even when its label is a child object.
      text = target->GetComponent<engine::ui::Text>();
      if (!text) text = target->GetComponentInChildren<engine::ui::Text>(true);
    }
    // Covers both cases: nothing found at the path, and an object found with no text on it or
    // below it.
    if (!text) throw std::runtime_error("no text at '" + args[0] + "'");
    out << text->text() << "\n";
  });
  console.Register("network", "network wifi|mobile|none  - the device's network (\"network none\", then \"network wifi\")",
                   [](const std::vector<std::string>& args, std::ostream& out) {
                     if (args.size() != 1) throw std::invalid_argument("network needs wifi, mobile or none");
                     // Parsed before the device is touched, so a bad word leaves the network as it
                     // was. Unlike back and scan, this command runs no frames itself.
                     auto r = ParseNetwork(args[0]);
                     engine::device::Device::SetInternetReachability(r);
                     out << "network " << args[0] << "\n";
                   });
  console.Register("scan", "scan ID TEMPLATE  - the camera sees a code marker (\"scan 201 Vobo22_Medium\"); scan none: it sees none",
                   [&frames](const std::vector<std::string>& args, std::ostream& out) {
                     // Must come before the check for two arguments, which would refuse the single
                     // word "none".
                     if (args.size() == 1 && args[0] == "none") {
                       engine::ar::ArSession::HideAllMarkers();
                       out << "no marker in view\n";
                       return;
                     }
                     if (args.size() != 2) throw std::invalid_argument("scan needs a marker number and its template");
                     // The range starts at 0 and ends at the largest signed value, so the cast to
                     // unsigned cannot change the number: 201 stays 201, and -1 is refused before
                     // it could wrap.
                     auto id = static_cast<unsigned long long>(
                         Console::Whole(args[0], "the marker number", 0, std::numeric_limits<long long>::max()));
                     // A marker counts once per appearance: the one in view before goes first.
                     engine::ar::ArSession::HideAllMarkers();
                     // Scanning 201 twice in a row thus makes two appearances, where showing it
                     // again without hiding it would leave it simply in view.
                     engine::ar::ArSession::ShowMarker(id, args[1]);
                     out << "marker " << id << " (" << args[1] << ") in view\n";
                     Settle(frames);
                   });
  console.Register("permission",
                   "permission NAME grant|deny|never|ask  - how the user answers the app's request for NAME: " +
                       ShortPermissionNames() + ", or a full android.permission.* name (\"permission camera deny\")",
                   [](const std::vector<std::string>& args, std::ostream& out) {
                     if (args.size() != 2) throw std::invalid_argument("permission needs a name and an answer");
                     // Both words are turned into values before the answer is stored, so
                     // "permission camera maybe" throws and leaves the earlier answer in place.
                     // The reply prints the full name, which shows what a short one stood for.
                     std::string name = PermissionName(args[0]);
                     auto answer = ParsePermissionAnswer(args[1]);
                     engine::android::RuntimePermissions::SetAnswer(name, answer);
                     out << "permission " << name << ": " << args[1] << "\n";
                   });
  console.Register("await", "await shell|popup|WINDOW [SECONDS]  - run frames until it shows and its layers are done changing, for at most SECONDS of app time (default 60; \"await ScanWindow 30\"); popup: a start-up popup or warning",
                   [&frames](const std::vector<std::string>& args, std::ostream& out) {
                     if (args.empty() || args.size() > 2) throw std::invalid_argument("await needs what to wait for");
                     // The lower bound shuts out zero and negative times, and the upper one is an
                     // hour, so a mistyped number cannot keep the prompt busy without end.
                     double seconds = args.size() == 2 ? Console::Number(args[1], "seconds", 0.001, 3600) : 60;
                     const std::string what = args[0];
                     // Shown and done changing, as a user sees it before touching it.
                     bool settled =
                         frames.RunFor([&] { return WindowShown(what) && StartupHost::LayersSettled(); }, seconds);
                     // RunFor also gives false when the window is there but its layers are still
                     // moving at the end of the time, so a second look tells that apart from a
                     // window that did not show. The reply is one of three: shown, shown but
                     // "still changing", or not shown. Running out of time is part of the reply
                     // and not an exception, so a script has to read the line to learn of it.
                     bool shown = settled || WindowShown(what);
                     out << (shown ? "shown: " : "not shown: ") << what << " (frame " << engine::Time::frameCount()
                         << (shown && !settled ? ", still changing" : "") << ")\n";
                   });
}

}  // namespace kuvo
