#pragma once
// The app host: creates the engine, opens the start scene and runs frames.
#include <cstdint>
#include <filesystem>
#include <string>

namespace kuvo {

struct HostOptions {
  std::filesystem::path dataFolder;       // preferences and the persistent data folder
  std::filesystem::path resourcesFolder;  // authored data assets ("data/")
  std::int64_t frames = 0;                // 0: run until the app quits
  bool fast = false;                      // step as fast as possible instead of in real time
  int fps = 30;
  bool verbose = false;
  std::filesystem::path script;  // commands to run once started (see Console)
  bool interactive = false;      // a prompt on standard input once started
  std::string backendHost;       // the release-channel backend (empty: run without one)
  std::string backendPort;       // its port (empty: the client's default)
  std::filesystem::path backendCa;  // a root certificate to trust besides the system's
};

// The user's data folder for the app: $XDG_DATA_HOME/kuvo, else ~/.local/share/kuvo.
std::filesystem::path DefaultDataFolder();

class Console;
// The host's own commands (step, wait) and the app's (RegisterAppCommands).
void RegisterHostCommands(Console& console, const HostOptions& options);
void RegisterAppCommands(Console& console);

// Runs the app; gives the process exit code.
int RunHost(const HostOptions& options);

}  // namespace kuvo
