#include "tools/kuvo/app_host.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"
#include "tools/kuvo/console.h"
#include "backend/appcms/cms_fetch_host.h"
#include "backend/update/ota.h"
#include "core/server_date.h"
#include <fstream>

namespace kuvo {

void RegisterAppCommands(Console& console);

namespace {

volatile std::sig_atomic_t g_interrupted = 0;
void OnSignal(int) { g_interrupted = 1; }

// The start scene: its root object greets and counts frames.
class StartRoot : public engine::Behaviour {
 public:
  void Start() override { engine::Debug::Log("Kuvo " + engine::Application::version() + " started"); }
};

void RegisterScenes() {
  engine::SceneManager::RegisterScene("Bootstrap", [](engine::Scene&) {
    engine::GameObject::Create("Bootstrap")->AddComponent<StartRoot>();
  });
}

}  // namespace

void RegisterHostCommands(Console& console, const HostOptions& options) {
  double dt = 1.0 / std::max(1, options.fps);
  console.Register("step", "step [N]  - run N frames (default 1)",
                   [dt](const std::vector<std::string>& args, std::ostream& out) {
                     long n = args.empty() ? 1 : std::stol(args[0]);
                     if (n < 0 || n > 1000000) throw std::invalid_argument("frames must be 0..1000000");
                     for (long i = 0; i < n && !engine::Application::quitRequested(); ++i) engine::Engine::Step(dt);
                     out << "frame " << engine::Time::frameCount() << ", t=" << engine::Time::time() << " s\n";
                   });
  console.Register("wait", "wait SECONDS  - run frames for that much app time",
                   [dt](const std::vector<std::string>& args, std::ostream& out) {
                     if (args.empty()) throw std::invalid_argument("wait needs seconds");
                     double seconds = std::stod(args[0]);
                     if (!(seconds >= 0 && seconds <= 86400)) throw std::invalid_argument("seconds must be 0..86400");
                     long n = static_cast<long>(seconds / dt + 0.5);
                     for (long i = 0; i < n && !engine::Application::quitRequested(); ++i) engine::Engine::Step(dt);
                     out << "frame " << engine::Time::frameCount() << ", t=" << engine::Time::time() << " s\n";
                   });
  RegisterAppCommands(console);
}

std::filesystem::path DefaultDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "kuvo";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "kuvo";
  return std::filesystem::current_path() / "kuvo-data";
}

int RunHost(const HostOptions& options) {
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  engine::Debug::SetMinimumPrintedLevel(options.verbose ? engine::LogType::Log : engine::LogType::Log);

  engine::EngineConfig config;
  config.dataFolder = options.dataFolder;
  config.resourcesFolder = options.resourcesFolder;
  std::error_code ec;
  std::filesystem::create_directories(config.dataFolder, ec);
  if (ec) {
    std::cerr << "kuvo: cannot create the data folder " << config.dataFolder << ": " << ec.message() << "\n";
    return 2;
  }
  engine::Engine::Initialize(config);
  engine::Application::SetTargetFrameRate(options.fps);
  RegisterScenes();
  engine::SceneManager::LoadScene("Bootstrap");
  if (!options.backendHost.empty()) {
    // The first backend answer whose date parses gives the run its server date.
    Zorlek::Ota::SetServerDateReceiver({[] { return ca::zepho::ServerDateFetch::_dateAcquired; },
                                        [](const std::string& v) { ca::zepho::ServerDateFetch::ParseServerDate(v); }});
    ca::zepho::CmsFetchOptions cms;
    cms.worldHost = options.backendHost;
    cms.port = options.backendPort;
    cms.trustedRootsFile = options.backendCa;
    cms.quitWhenDone = options.script.empty() && !options.interactive;
    ca::zepho::StartCmsFetchFromHost(cms, std::cout);
  }

  if (!options.script.empty() || options.interactive) {
    // Driven by commands: time moves only when a command steps it.
    Console console;
    RegisterHostCommands(console, options);
    if (!options.script.empty()) {
      std::ifstream in(options.script);
      if (!in) {
        std::cerr << "kuvo: cannot read the script " << options.script << "\n";
        engine::Engine::Shutdown();
        return 2;
      }
      console.Run(in, std::cout, false);
    }
    if (options.interactive && !console.quitRequested()) console.Run(std::cin, std::cout, true);
    engine::Engine::Shutdown();
    std::cout << "kuvo: ran " << engine::Time::frameCount() << " frames\n";
    return engine::Application::exitCode();
  }

  using clock = std::chrono::steady_clock;
  auto next = clock::now();
  std::int64_t frame = 0;
  while (!g_interrupted && !engine::Application::quitRequested()) {
    if (options.frames > 0 && frame >= options.frames) break;
    int fps = engine::Application::targetFrameRate() > 0 ? engine::Application::targetFrameRate() : options.fps;
    double dt = 1.0 / fps;
    engine::Engine::Step(dt);
    ++frame;
    if (!options.fast) {
      next += std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(dt));
      std::this_thread::sleep_until(next);
    }
  }
  engine::Engine::Shutdown();
  std::cout << "kuvo: ran " << frame << " frames\n";
  return engine::Application::exitCode();
}

}  // namespace kuvo
