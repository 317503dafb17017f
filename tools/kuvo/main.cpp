// kuvo: the app host.
#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/kuvo/app_host.h"

int main(int argc, char** argv) {
  kuvo::HostOptions options;
  options.dataFolder = kuvo::DefaultDataFolder();
  std::string dataFolder = options.dataFolder.string();
  std::string resources;

  CLI::App app{"Kuvo, the toy companion app, running headless"};
  app.add_option("--data-dir", dataFolder, "Folder for preferences and the persistent data")->capture_default_str();
  app.add_option("--resources", resources, "Folder of authored data assets (default: the data/ folder of the source tree)");
  app.add_option("--frames", options.frames, "Stop after this many frames (0: run until the app quits)")
      ->check(CLI::NonNegativeNumber);
  app.add_flag("--fast", options.fast, "Step frames as fast as possible instead of in real time");
  app.add_option("--fps", options.fps, "Frame rate when the app sets none")->check(CLI::Range(1, 240))->capture_default_str();
  app.add_flag("-v,--verbose", options.verbose, "Print every log message");
  std::string script;
  app.add_option("--script", script, "Run the commands of this file once started (see the 'help' command)");
  app.add_flag("-i,--interactive", options.interactive, "Take commands at a prompt once started");
  std::string backendCa;
  app.add_option("--backend-host", options.backendHost, "Host of the release-channel backend (none: run offline)");
  app.add_option("--backend-china-host", options.backendChinaHost,
                 "The backend's second host, tried when the first fails (default: the build's setting)");
  app.add_option("--backend-port", options.backendPort, "Port of the release-channel backend");
  app.add_option("--backend-ca", backendCa, "A root certificate (PEM) to trust besides the system's");
  app.add_option("--warnings", options.warnings, "How the start-up warnings are answered")
      ->check(CLI::IsMember({"accept", "decline", "ask"}))
      ->capture_default_str();
  app.add_option("--network", options.network, "The device's network")
      ->check(CLI::IsMember({"wifi", "mobile", "none"}))
      ->capture_default_str();
  app.add_option("--camera", options.camera, "How the camera permission is answered (never: deny, don't ask again)")
      ->check(CLI::IsMember({"grant", "deny", "never", "ask"}))
      ->capture_default_str();
  app.add_flag("--cms-only", options.cmsOnly, "Only fetch the CMS files from the backend, print them and stop");
  std::string catalog;
  app.add_option("--content-catalog", catalog, "The content catalogue (default: the resources' sample catalogue)");
  app.add_option("--startup-seconds", options.startupSeconds, "Real time the start-up may take before the prompt")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  }
  options.dataFolder = dataFolder;
  options.script = script;
  options.backendCa = backendCa;
  options.contentCatalog = catalog;
  options.resourcesFolder = resources.empty() ? std::filesystem::path(KUVO_DATA_DIR) : std::filesystem::path(resources);
  return kuvo::RunHost(options, std::cin, std::cout);
}
