#include "tools/kuvo/app_host.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <thread>

#include "backend/appcms/cms_fetch_host.h"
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

volatile std::sig_atomic_t g_interrupted = 0;
constexpr const char* kCameraPermission = "android.permission.CAMERA";
void OnSignal(int) { g_interrupted = 1; }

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

}  // namespace

FrameDriver::FrameDriver(int fps, bool realTime)
    : _dt(1.0 / std::max(1, fps)), _realTime(realTime), _next(std::chrono::steady_clock::now()) {}

bool FrameDriver::Step() {
  if (engine::Application::quitRequested() || g_interrupted) return false;
  engine::Engine::Step(_dt);
  if (_afterFrame) _afterFrame();
  if (_alsoAfterFrame) _alsoAfterFrame();
  auto now = std::chrono::steady_clock::now();
  if (_realTime) {
    _next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(_dt));
    // After a long pause (a prompt) frames go on from now instead of catching up.
    if (_next < now) _next = now;
    std::this_thread::sleep_until(_next);
  } else {
    // Frames cost nothing; a transfer's news is worth a millisecond of waiting.
    engine::content::WebRequest::WaitForNetwork(1);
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

void RegisterHostCommands(Console& console, FrameDriver& frames) {
  console.Register("step", "step [N]  - run N frames (default 1)",
                   [&frames](const std::vector<std::string>& args, std::ostream& out) {
                     long long n = args.empty() ? 1 : Console::Whole(args[0], "frames", 0, 1000000);
                     for (long long i = 0; i < n && frames.Step(); ++i) {
                     }
                     out << "frame " << engine::Time::frameCount() << ", t=" << engine::Time::time() << " s\n";
                   });
  console.Register("wait", "wait SECONDS  - run frames for that much app time",
                   [&frames](const std::vector<std::string>& args, std::ostream& out) {
                     if (args.empty()) throw std::invalid_argument("wait needs seconds");
                     double seconds = Console::Number(args[0], "seconds", 0, 86400);
                     long n = static_cast<long>(seconds / frames.dt() + 0.5);
                     for (long long i = 0; i < n && frames.Step(); ++i) {
                     }
                     out << "frame " << engine::Time::frameCount() << ", t=" << engine::Time::time() << " s\n";
                   });
  RegisterAppCommands(console, frames);
  RegisterScreenshotCommand(console);
}

std::filesystem::path DefaultDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "kuvo";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "kuvo";
  return std::filesystem::current_path() / "kuvo-data";
}

int RunHost(const HostOptions& options, std::istream& in, std::ostream& out) {
  g_interrupted = 0;
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  StartupHostOptions startup;
  engine::device::NetworkReachability network;
  engine::android::PermissionAnswer camera;
  try {
    startup.warnings = ParseWarningAnswer(options.warnings);
    network = ParseNetwork(options.network);
    camera = ParsePermissionAnswer(options.camera);
  } catch (const std::invalid_argument& e) {
    out << "kuvo: " << e.what() << "\n";
    return 2;
  }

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
    else if (!waiting)
      out << "kuvo: the start-up did not end within " << options.startupSeconds << " s\n";
    out << std::flush;
  }

  if (!options.script.empty() || options.interactive) {
    // Driven by commands: time moves only when a command steps it.
    Console console;
    RegisterHostCommands(console, frames);
    RegisterRunnerCommands(console, frames, out);
    if (options.extraCommands) options.extraCommands(console);
    if (!options.script.empty()) {
      std::ifstream script(options.script);
      if (!script) {
        out << "kuvo: cannot read the script " << options.script << "\n";
        host.reset();
        engine::Engine::Shutdown();
        return 2;
      }
      console.Run(script, out, false);
    }
    if (options.interactive && !console.quitRequested()) {
      if (&in == &std::cin) out << "kuvo: type 'help' for the commands\n";
      console.Run(in, out, true);
    }
  } else {
    while (options.frames == 0 || static_cast<std::int64_t>(engine::Time::frameCount() - firstFrame) < options.frames)
      if (!frames.Step()) break;
  }
  int code = engine::Application::exitCode();
  out << "kuvo: ran " << engine::Time::frameCount() - firstFrame << " frames\n" << std::flush;
  // The app's last events (the session's end) are printed as it shuts down.
  engine::Engine::Shutdown();
  host.reset();
  return code;
}

}  // namespace kuvo
