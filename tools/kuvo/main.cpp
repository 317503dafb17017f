// kuvo: the app host.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "tools/kuvo/app_host.h"

namespace {

// Printed together with exit status 2 when neither --backend-host nor --offline is given, so that
// a bare start names both ways to go on.
constexpr const char* kNoBackend =
    "kuvo: no backend given. Against the local backend: bash scripts/run.sh (or kuvo --backend-host 127.0.0.1 "
    "--backend-port PORT --backend-ca STATE/ca.pem, with PORT and STATE as kuvo-backend prints them); "
    "without one: kuvo --offline";

}  // namespace

// Binds each option to a variable, lets CLI11 fill them, then completes HostOptions and hands over
// to RunHost, whose result becomes the exit status. Usage errors never get that far: they print
// one message on stderr and give 2.
int main(int argc, char** argv) {
  // One line at a time, so that the output and the warnings on stderr keep their order in a
  // pipe or a file.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);

  kuvo::HostOptions options;
  options.dataFolder = kuvo::DefaultDataFolder();
  // Options of folders and files are read into plain strings and moved into `options` after the
  // parse. This one must hold its default before the option is added, because capture_default_str
  // puts the variable's value at that moment into the help text.
  std::string dataFolder = options.dataFolder.string();
  std::string resources;

  CLI::App app{
      "Kuvo, the toy companion app, running headless: the start-up against a release-channel backend, then "
      "commands from a script or a prompt ('help' at the prompt lists them).\n"
      "Example: kuvo --backend-host 127.0.0.1 --backend-port 7700 --backend-ca build/backend-state/ca.pem -i"};
  app.add_option("--data-dir", dataFolder, "Folder for preferences and the persistent data (--data-dir /tmp/k)")
      ->capture_default_str();
  app.add_option("--resources", resources, "Folder of authored data assets (default: the data/ folder of the source tree)");
  app.add_option("--frames", options.frames, "Stop after this many frames, 0: run until the app quits (--frames 300)")
      ->check(CLI::Range(std::int64_t{0}, std::int64_t{1000000000}));
  app.add_flag("--fast", options.fast, "Step frames as fast as possible instead of in real time (scripts, tests)");
  app.add_option("--fps", options.fps, "Frame rate when the app sets none (--fps 60)")
      ->check(CLI::Range(1, 240))
      ->capture_default_str();
  app.add_flag("-v,--verbose", options.verbose, "Print every log message");
  std::string script;
  app.add_option("--script", script, "Run the commands of this file once started, one per line (--script tour.txt)");
  app.add_flag("-i,--interactive", options.interactive,
               "Take commands at a prompt once started; the app runs in real time between them");
  bool offline = false;
  app.add_flag("--offline", offline, "Run without a backend: no start-up, an empty scene (commands still work)");
  std::string backendCa;
  app.add_option("--backend-host", options.backendHost, "Host of the release-channel backend (--backend-host 127.0.0.1)");
  app.add_option("--backend-china-host", options.backendChinaHost,
                 "The backend's second host, tried when the first fails (default: the build's setting)");
  app.add_option("--backend-port", options.backendPort, "Port of the release-channel backend (--backend-port 7700)");
  app.add_option("--backend-ca", backendCa,
                 "A root certificate (PEM) to trust besides the system's (--backend-ca build/backend-state/ca.pem)");
  app.add_option("--analytics-url", options.analyticsUrl,
                 "Where analytics uploads go (--analytics-url https://127.0.0.1:7443/ingest; default: the build's)");
  app.add_option("--warnings", options.warnings, "How the start-up warnings are answered; ask: left to the prompt")
      ->check(CLI::IsMember({"accept", "decline", "ask"}))
      ->capture_default_str();
  app.add_option("--network", options.network, "The device's network (--network mobile)")
      ->check(CLI::IsMember({"wifi", "mobile", "none"}))
      ->capture_default_str();
  app.add_option("--camera", options.camera, "How the camera permission is answered (never: deny, don't ask again)")
      ->check(CLI::IsMember({"grant", "deny", "never", "ask"}))
      ->capture_default_str();
  // Zero is a value a user may ask for, so the variable alone cannot tell "not given" from "no
  // space left". The option's handle is kept to count its uses after the parse.
  std::uint64_t freeStorage = 0;
  auto* freeStorageOption =
      app.add_option("--free-storage", freeStorage, "The device's free storage in bytes (--free-storage 1000000; default: the disk's)");
  app.add_option("--locale", options.locale, "The device's locale (--locale fr-CA)");
  app.add_flag("--cms-only", options.cmsOnly, "Only fetch the CMS files from the backend, print them and stop");
  std::string catalog;
  app.add_option("--content-catalog", catalog, "The content catalogue (default: the resources' sample catalogue)");
  app.add_option("--startup-seconds", options.startupSeconds, "Real time the start-up may take before the prompt")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  // The two help requests derive from CLI::ParseError, so they must be caught before it; otherwise
  // --help would end as a usage error with status 2 instead of printing the help.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "kuvo: " << e.what() << " (kuvo --help lists the options)\n";
    return 2;
  }
  // Applies to every run without --offline, so --cms-only needs a host as well.
  if (options.backendHost.empty() && !offline) {
    std::cerr << kNoBackend << "\n";
    return 2;
  }
  if (offline && !options.backendHost.empty()) {
    std::cerr << "kuvo: --offline and --backend-host exclude each other\n";
    return 2;
  }
  // The strings hold their final values only after the parse, so they are copied here and not
  // where they are declared. A script, certificate or catalogue that was not given stays empty.
  options.dataFolder = dataFolder;
  options.script = script;
  options.backendCa = backendCa;
  options.contentCatalog = catalog;
  // Set only when the option was used: --free-storage 0 passes on a full disk, while leaving it
  // out keeps the field as HostOptions made it.
  if (freeStorageOption->count() > 0) options.freeStorageBytes = freeStorage;
  // KUVO_DATA_DIR is a path fixed when the program is built; an empty --resources selects it too.
  options.resourcesFolder = resources.empty() ? std::filesystem::path(KUVO_DATA_DIR) : std::filesystem::path(resources);
  return kuvo::RunHost(options, std::cin, std::cout);
}
