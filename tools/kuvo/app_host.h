#pragma once
// The app host: creates the engine, runs the app's start-up against the release-channel
// backend, then hands over to the command prompt (or a script), or keeps running frames.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/device/android.h"
#include "platform/device/device.h"

namespace kuvo {

class Console;

struct HostOptions {
  std::filesystem::path dataFolder;       // preferences and the persistent data folder
  std::filesystem::path resourcesFolder;  // authored data assets ("data/")
  std::int64_t frames = 0;                // 0: run until the app quits
  bool fast = false;                      // step as fast as possible instead of in real time
  int fps = 30;
  bool verbose = false;
  std::filesystem::path script;  // commands to run once started (see Console)
  bool interactive = false;      // a prompt on standard input once started
  std::string backendHost;       // the release-channel backend (empty: no start-up, an empty scene)
  std::string backendChinaHost;  // its second (China) host (empty: the build's setting)
  std::string backendPort;       // its port (empty: the client's default)
  std::filesystem::path backendCa;  // a root certificate to trust besides the system's
  std::string warnings = "accept";  // how the start-up warnings are answered: accept, decline, ask
  std::string network = "wifi";     // the device's network: wifi, mobile, none
  std::string camera = "grant";     // how the camera permission is answered: grant, deny, never, ask
  bool cmsOnly = false;             // only fetch the CMS files, print them and stop
  std::filesystem::path contentCatalog;  // empty: the resources' sample catalogue
  std::string analyticsUrl;  // where analytics uploads go (empty: the build's setting)
  std::optional<std::uint64_t> freeStorageBytes;  // the device's free storage (none: the disk's)
  std::string locale;                             // the device's locale ("fr-CA"; empty: the default)
  // Seconds of real time the start-up may take before the host hands over anyway.
  double startupSeconds = 300;
  // Commands an embedder adds to the prompt's.
  std::function<void(Console&)> extraCommands;
};

// The user's data folder for the app: $XDG_DATA_HOME/kuvo, else ~/.local/share/kuvo.
std::filesystem::path DefaultDataFolder();

// Steps the app's frames for the host and its commands: in real time, or as fast as they
// go with app time held still while a transfer or a backend call is under way (so a
// script sees the same frames on a loaded machine). Every frame is followed by the host's
// own watcher.
class FrameDriver {
 public:
  FrameDriver(int fps, bool realTime);
  void SetAfterFrame(std::function<void()> afterFrame) { _afterFrame = std::move(afterFrame); }
  // More watchers run after the first one, in the order added.
  void AddAfterFrame(std::function<void()> also) { _alsoAfterFrame.push_back(std::move(also)); }
  double dt() const { return _dt; }
  bool realTime() const { return _realTime; }
  // One frame; false once the app asked to quit.
  bool Step();
  // Frames until `done`, the app quits or `wallSeconds` of real time pass; whether `done` held.
  bool RunUntil(const std::function<bool()>& done, double wallSeconds);
  // Frames until `done`, the app quits or `seconds` pass: of app time when stepping fast (a
  // script's wait for a window then ends on the same frame however loaded the machine is),
  // of real time otherwise; whether `done` held.
  bool RunFor(const std::function<bool()>& done, double seconds);

 private:
  double _dt;
  bool _realTime;
  std::function<void()> _afterFrame;
  std::vector<std::function<void()>> _alsoAfterFrame;
  std::chrono::steady_clock::time_point _next;
};

// The host's own commands (step, wait) and the app's (RegisterAppCommands).
void RegisterHostCommands(Console& console, FrameDriver& frames);
void RegisterAppCommands(Console& console, FrameDriver& frames);
void RegisterInspectCommand(Console& console);
void RegisterNurturingCommands(Console& console);
void RegisterScreenshotCommands(Console& console);
// The runner's commands and its HUD printed to `out` as it changes.
void RegisterRunnerCommands(Console& console, FrameDriver& frames, std::ostream& out);
// The Orvinet game's commands and its run printed to `out` as it changes.
void RegisterOrvinetCommands(Console& console, FrameDriver& frames, std::ostream& out);
// The Orvinet end's tap window (`qte`).
void RegisterOrvinetEndCommands(Console& console, FrameDriver& frames);
// What the truck's driver sees of an Orvinet run: its state as `orvinet status` prints it
// ("generating", "waiting", "playing", "paused", "won", "lost", "left"), where the trail runs
// a few metres ahead (degrees to the right; none without a trail) and the truck's speed.
struct TruckView {
  std::string state;
  std::optional<float> trailDegrees;
  float speed = 0;
};
// None while no Orvinet game is open.
std::optional<TruckView> ViewTruck();
// The players that win the games as a person at the prompt does, through the prompt's own
// views and touch commands: `play-care`, `seed N`, `drive SECONDS`, `tap-in-time`.
void RegisterPlayerCommands(Console& console);
// Several fingers on the screen at once (`hold-two`).
void RegisterFingerCommands(Console& console, FrameDriver& frames);

// "wifi", "mobile" or "none"; throws std::invalid_argument for anything else.
engine::device::NetworkReachability ParseNetwork(const std::string& text);
// "grant", "deny", "never" (deny and don't ask again) or "ask" (left unanswered); throws
// std::invalid_argument for anything else.
engine::android::PermissionAnswer ParsePermissionAnswer(const std::string& text);

// A full permission name from its short form ("camera" for "android.permission.CAMERA");
// a full name is kept. Throws std::invalid_argument for an unknown short form.
std::string PermissionName(const std::string& text);
// The short permission names, for help texts ("camera, location, ...").
std::string ShortPermissionNames();

// Whether a layer shows the window ("shell" and "popup" as `await` reads them).
bool WindowShown(const std::string& what);

// The one-line problem with the options (a missing file, a bad answer), "" when they are
// usable; checked before anything starts.
std::string CheckOptions(const HostOptions& options);

// Runs the app; gives the process exit code: the app's, 2 for unusable options, 128 + the
// signal's number when SIGINT or SIGTERM ended it. Everything it prints goes to `out`;
// with `in` being std::cin the prompt reads the terminal while the app runs in real time.
int RunHost(const HostOptions& options, std::istream& in, std::ostream& out);

}  // namespace kuvo
