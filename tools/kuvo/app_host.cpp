#include "tools/kuvo/app_host.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <thread>

#include "backend/appcms/cms_fetch_host.h"
#include "core/analytics/analytics.h"
#include "platform/analytics/events_client.h"
#include "backend/update/ota.h"
#include "backend/update/web_request.h"
#include "platform/content/web_request.h"
#include "platform/device/device.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"
#include "tools/kuvo/console.h"
#include "tools/kuvo/startup_host.h"

namespace kuvo {

namespace {

// The signal that asked the host to stop (0: none).
volatile std::sig_atomic_t g_interrupted = 0;
constexpr const char* kCameraPermission = "android.permission.CAMERA";
void OnSignal(int signal) { g_interrupted = signal; }

// SIGINT and SIGTERM stop the frames (and wake a prompt waiting for input) so that the app
// shuts down the way it does on quit; the handlers in place before come back afterwards.
class SignalScope {
 public:
  SignalScope() {
    g_interrupted = 0;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no restart: a read at the prompt returns at once
    sigaction(SIGINT, &action, &_int);
    sigaction(SIGTERM, &action, &_term);
  }
  ~SignalScope() {
    sigaction(SIGINT, &_int, nullptr);
    sigaction(SIGTERM, &_term, nullptr);
  }
  SignalScope(const SignalScope&) = delete;
  SignalScope& operator=(const SignalScope&) = delete;

 private:
  struct sigaction _int {}, _term {};
};

// A file that opens for reading (also a pipe: "--script <(...)").
bool Readable(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec) || std::filesystem::is_directory(file, ec)) return false;
  std::ifstream in(file);
  return static_cast<bool>(in);
}

bool WellFormedLocale(const std::string& code) {
  if (code.size() < 2 || code.size() > 16) return false;
  for (char c : code)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
  return std::isalpha(static_cast<unsigned char>(code[0])) && std::isalpha(static_cast<unsigned char>(code[1]));
}

// The start scene's root greets; the start-up is built into this scene.
class StartRoot : public engine::Behaviour {
 public:
  void Start() override { engine::Debug::Log("Kuvo " + engine::Application::version() + " started"); }
};

void RegisterScenes() {
  engine::SceneManager::RegisterScene("Start", [](engine::Scene&) {
    engine::GameObject::Create("Start")->AddComponent<StartRoot>();
  });
}

// A transfer (or the cache worker's store of its body) or a backend call is under way: its
// answer comes with the network, not with frames.
bool WaitingOnTheNetwork() {
  return engine::content::WebRequest::ActiveCount() > 0 || Zorlek::WebRequest::InFlight() > 0 ||
         Zorlek::Ota::CallsInFlight() > 0;
}

// How long one frame may be held for the network; a transfer that hangs longer only slows
// the frames down.
constexpr auto kNetworkHold = std::chrono::seconds(2);

// Scripted frames hold app time still while the network works: after a frame the next one
// waits until a transfer or a backend call has ended (its result is then posted or polled),
// so a walk sees the same frames however loaded the machine is. What the frame itself
// queued for the next frame does not count as news.
void HoldForTheNetwork() {
  const std::size_t queued = engine::MainThread::Pending();
  const auto until = std::chrono::steady_clock::now() + kNetworkHold;
  while (!g_interrupted && WaitingOnTheNetwork() && engine::MainThread::Pending() == queued &&
         std::chrono::steady_clock::now() < until) {
    if (engine::content::WebRequest::ActiveCount() == 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    else if (engine::content::WebRequest::WaitForNetwork(2))
      break;
  }
}

}  // namespace

FrameDriver::FrameDriver(int fps, bool realTime)
    : _dt(1.0 / std::max(1, fps)), _realTime(realTime), _next(std::chrono::steady_clock::now()) {}

bool FrameDriver::Step() {
  if (engine::Application::quitRequested() || g_interrupted) return false;
  engine::Engine::Step(_dt);
  if (_afterFrame) _afterFrame();
  for (const auto& also : _alsoAfterFrame) also();
  auto now = std::chrono::steady_clock::now();
  if (_realTime) {
    _next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(_dt));
    // After a long pause (a prompt) frames go on from now instead of catching up.
    if (_next < now) _next = now;
    std::this_thread::sleep_until(_next);
  } else {
    HoldForTheNetwork();
  }
  return !engine::Application::quitRequested() && !g_interrupted;
}

bool FrameDriver::RunUntil(const std::function<bool()>& done, double wallSeconds) {
  auto until = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                      std::chrono::duration<double>(wallSeconds));
  _next = std::chrono::steady_clock::now();
  while (!done()) {
    if (std::chrono::steady_clock::now() >= until) return false;
    if (!Step()) return done();
  }
  return true;
}

bool FrameDriver::RunFor(const std::function<bool()>& done, double seconds) {
  if (_realTime) return RunUntil(done, seconds);
  const auto frames = static_cast<long long>(std::ceil(seconds / _dt));
  for (long long i = 0; !done(); ++i)
    if (i >= frames || !Step()) return done();
  return true;
}

void RegisterHostCommands(Console& console, FrameDriver& frames) {
  console.Register("step", "step [N]  - run N frames (default 1; \"step 30\")",
                   [&frames](const std::vector<std::string>& args, std::ostream& out) {
                     long long n = args.empty() ? 1 : Console::Whole(args[0], "frames", 0, 1000000);
                     for (long long i = 0; i < n && frames.Step(); ++i) {
                     }
                     out << "frame " << engine::Time::frameCount() << ", t=" << engine::Time::time() << " s\n";
                   });
  console.Register("wait", "wait SECONDS  - run frames for that much app time (\"wait 2.5\")",
                   [&frames](const std::vector<std::string>& args, std::ostream& out) {
                     if (args.empty()) throw std::invalid_argument("wait needs seconds");
                     double seconds = Console::Number(args[0], "seconds", 0, 86400);
                     long n = static_cast<long>(seconds / frames.dt() + 0.5);
                     for (long long i = 0; i < n && frames.Step(); ++i) {
                     }
                     out << "frame " << engine::Time::frameCount() << ", t=" << engine::Time::time() << " s\n";
                   });
  RegisterAppCommands(console, frames);
  RegisterScreenshotCommands(console);
  RegisterNurturingCommands(console);
  RegisterFingerCommands(console, frames);
}

std::filesystem::path DefaultDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "kuvo";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "kuvo";
  return std::filesystem::current_path() / "kuvo-data";
}

std::string CheckOptions(const HostOptions& options) {
  try {
    ParseWarningAnswer(options.warnings);
    ParseNetwork(options.network);
    ParsePermissionAnswer(options.camera);
  } catch (const std::invalid_argument& e) {
    return e.what();
  }
  struct File {
    const char* option;
    const std::filesystem::path& path;
  };
  for (const File& f : {File{"--script", options.script}, File{"--backend-ca", options.backendCa},
                        File{"--content-catalog", options.contentCatalog}})
    if (!f.path.empty() && !Readable(f.path)) return std::string(f.option) + ": cannot read " + f.path.string();
  std::error_code ec;
  if (!std::filesystem::is_directory(options.resourcesFolder, ec))
    return "--resources: no folder " + options.resourcesFolder.string();
  if (!options.locale.empty() && !WellFormedLocale(options.locale))
    return "--locale: '" + options.locale + "' is not a locale code (\"en-CA\", \"fr-CA\", \"es\")";
  if (!options.analyticsUrl.empty() && options.analyticsUrl.rfind("https://", 0) != 0 &&
      options.analyticsUrl.rfind("http://", 0) != 0)
    return "--analytics-url: '" + options.analyticsUrl + "' is not an http(s) address";
  return "";
}

int RunHost(const HostOptions& options, std::istream& in, std::ostream& out) {
  if (auto problem = CheckOptions(options); !problem.empty()) {
    out << "kuvo: " << problem << "\n" << std::flush;
    return 2;
  }
  SignalScope signals;

  StartupHostOptions startup;
  startup.warnings = ParseWarningAnswer(options.warnings);
  const engine::device::NetworkReachability network = ParseNetwork(options.network);
  const engine::android::PermissionAnswer camera = ParsePermissionAnswer(options.camera);

  engine::EngineConfig config;
  config.dataFolder = options.dataFolder;
  config.resourcesFolder = options.resourcesFolder;
  std::error_code ec;
  std::filesystem::create_directories(config.dataFolder, ec);
  if (ec) {
    out << "kuvo: cannot create the data folder " << config.dataFolder << ": " << ec.message() << "\n";
    return 2;
  }
  engine::Engine::Initialize(config);
  engine::Debug::SetMinimumPrintedLevel(options.verbose ? engine::LogType::Log : engine::LogType::Warning);
  engine::Application::SetTargetFrameRate(options.fps);
  engine::device::Device::SetInternetReachability(network);
  engine::android::RuntimePermissions::SetAnswer(kCameraPermission, camera);
  if (options.freeStorageBytes) engine::device::Device::SetFreeStorageBytes(*options.freeStorageBytes);
  if (!options.locale.empty()) engine::device::Device::SetLocale(options.locale);
  if (!options.analyticsUrl.empty())
    ca::zepho::Analytics::SetClientConfiguration(
        [url = options.analyticsUrl, ca = options.backendCa](engine::analytics::ClientSettings& settings) {
          settings.endpoint = url;
          if (!ca.empty()) settings.extraRootCertificate = ca;
        });
  RegisterScenes();
  engine::SceneManager::LoadScene("Start");

  FrameDriver frames(options.fps, !options.fast);
  const auto firstFrame = engine::Time::frameCount();
  std::unique_ptr<StartupHost> host;
  if (options.cmsOnly && !options.backendHost.empty()) {
    ca::zepho::CmsFetchOptions cms;
    cms.worldHost = options.backendHost;
    cms.chinaHost = options.backendChinaHost;
    cms.port = options.backendPort;
    cms.trustedRootsFile = options.backendCa;
    cms.quitWhenDone = options.script.empty() && !options.interactive;
    ca::zepho::StartCmsFetchFromHost(cms, out);
  } else if (!options.backendHost.empty()) {
    startup.backendHost = options.backendHost;
    startup.backendChinaHost = options.backendChinaHost;
    startup.backendPort = options.backendPort;
    startup.backendCa = options.backendCa;
    startup.contentCatalog = options.contentCatalog;
    startup.withPreloader = true;
    host = std::make_unique<StartupHost>(startup, out);
    host->Start();
    frames.SetAfterFrame([h = host.get()] { h->AfterFrame(); });
    // The start-up runs on its own until the app is in or something waits for the user.
    auto start = engine::Time::frameCount();
    bool waiting = frames.RunUntil(
        [&] {
          if (!host->Described()) return false;
          if (StartupHost::ShellOpen() || !StartupHost::PopupShown().empty()) return true;
          if (options.frames > 0 && static_cast<std::int64_t>(engine::Time::frameCount() - start) >= options.frames)
            return true;
          return startup.warnings == WarningAnswer::Ask && StartupHost::WarningShown();
        },
        options.startupSeconds);
    auto ran = engine::Time::frameCount() - start;
    if (StartupHost::ShellOpen())
      out << "kuvo: in the app after " << ran << " frames (" << static_cast<double>(ran) * frames.dt()
          << " s of app time)\n";
    else if (auto popup = StartupHost::PopupShown(); !popup.empty())
      out << "kuvo: the start-up waits at " << popup << " (tap Retry to try again)\n";
    else if (StartupHost::WarningShown())
      out << "kuvo: the start-up waits at "
          << (WindowShown("WifiWarning") ? "WifiWarning (tap Accept or tap Decline)" : "ARWarning (tap Continue)") << "\n";
    else if (!waiting)
      out << "kuvo: the start-up did not end within " << options.startupSeconds << " s\n";
    out << std::flush;
  }

  auto interrupted = [] { return g_interrupted != 0; };
  if (!options.script.empty() || options.interactive) {
    Console console;
    RegisterHostCommands(console, frames);
    RegisterRunnerCommands(console, frames, out);
    RegisterOrvinetCommands(console, frames, out);
    RegisterOrvinetEndCommands(console, frames);
    RegisterPlayerCommands(console);
    if (options.extraCommands) options.extraCommands(console);
    if (!options.script.empty()) {
      // A script steps time itself, so that it runs the same way every time.
      std::ifstream script(options.script);
      console.Run(script, out, false, interrupted);
    }
    if (options.interactive && !console.quitRequested() && !interrupted()) {
      if (&in == &std::cin) {
        // At the terminal the app goes on in real time between commands, as a phone does.
        out << "kuvo: type 'help' for the commands\n";
        const int idleMs = frames.realTime() ? 0 : static_cast<int>(frames.dt() * 1000);
        console.RunLive(STDIN_FILENO, out, [&frames] { return frames.Step(); }, idleMs);
      } else {
        console.Run(in, out, true, interrupted);
      }
    }
  } else {
    while (options.frames == 0 || static_cast<std::int64_t>(engine::Time::frameCount() - firstFrame) < options.frames)
      if (!frames.Step()) break;
  }
  int code = engine::Application::exitCode();
  if (int signal = g_interrupted) {
    code = 128 + signal;
    out << "\nkuvo: stopped by " << (signal == SIGINT ? "SIGINT" : "SIGTERM") << "\n";
  }
  out << "kuvo: ran " << engine::Time::frameCount() - firstFrame << " frames\n" << std::flush;
  // The app's last events (the session's end) are printed as it shuts down.
  engine::Engine::Shutdown();
  host.reset();
  return code;
}

}  // namespace kuvo
