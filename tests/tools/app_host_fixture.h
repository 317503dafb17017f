#pragma once
// The app host run in-process against the local backend on loopback, with the sample
// channels and the packed sample content: the host is run from a script, and what it
// prints is what the tests read.
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/tools/tools_fixture.h"
#include "tools/kuvo-backend/backend_server.h"
#include "tools/kuvo-pack/content_pack.h"
#include "tools/kuvo/app_host.h"
#include "tools/kuvo/console.h"

namespace kuvo::testing {

namespace fs = std::filesystem;

inline const std::vector<std::string> kSteps{"step 1/9  Min Space",          "step 2/9  Fetch CMS files",
                                             "step 3/9  Initialize game",    "step 4/9  Download Main Scene",
                                             "step 5/9  Download HUD",       "step 6/9  Download Dino Asset",
                                             "step 7/9  Setup Game",         "step 8/9  Load game",
                                             "step 9/9  Bootstrap over"};

// A fresh start shows the what's-new popup over the home view once the globe's intro ends;
// walks that begin by using the home view close it first, as a user would. (With the news
// already told the wait runs out and the tap finds nothing to close.)
inline const std::vector<std::string> kNewsClosed{"await NewGameAvailable 30", "tap Panel/Close"};
inline std::vector<std::string> NewsClosedFirst(std::vector<std::string> script) {
  script.insert(script.begin(), kNewsClosed.begin(), kNewsClosed.end());
  return script;
}

// Whether every text appears in `out`, in the order given.
inline ::testing::AssertionResult InOrder(const std::string& out, const std::vector<std::string>& texts) {
  std::size_t at = 0;
  for (const auto& t : texts) {
    auto found = out.find(t, at);
    if (found == std::string::npos) return ::testing::AssertionFailure() << "missing '" << t << "' in:\n" << out;
    at = found + t.size();
  }
  return ::testing::AssertionSuccess();
}

// A script followed by more commands.
inline std::vector<std::string> Then(std::vector<std::string> script, const std::vector<std::string>& more) {
  script.insert(script.end(), more.begin(), more.end());
  return script;
}

class AppHostFixture : public ScratchTest {
 protected:
  static void SetUpTestSuite() {
    _content = new std::filesystem::path(MakeTempFolder("kuvo-host-content"));
    pack::PackCatalogFile(SampleCatalogFile(), *_content / "production");
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    std::filesystem::remove_all(*_content, ec);
    delete _content;
  }

  void SetUp() override {
    ScratchTest::SetUp();
    _port = backend::FindFreePort({"127.0.0.1"});
    do _payloadPort = backend::FindFreePort({"127.0.0.1"});
    while (_payloadPort == _port);
    // The sample channels, with the content URLs on this test's payload port.
    std::filesystem::copy(SourceDir() / "data" / "backend", root() / "channels",
                          std::filesystem::copy_options::recursive);
    SetContentUrl("https://127.0.0.1:" + std::to_string(_payloadPort) + "/content/production");
  }
  void TearDown() override {
    _backend.reset();
    ScratchTest::TearDown();
  }

  // Every content address of the environment channel (world, China, staging, development).
  void SetContentUrl(const std::string& url) {
    auto envFile = root() / "channels" / "kuvo-app-environment" / "1" / "kuvo-app-environment.json";
    auto env = nlohmann::json::parse(engine::files::ReadAllText(envFile));
    for (const char* key : {"_development", "_gcpWorld", "_gcpWorldStaging", "_awsChina"}) env[key] = url;
    engine::files::WriteAllBytesAtomic(envFile, env.dump());
  }

  void StartBackend() {
    backend::BackendOptions options;
    options.channelsFolder = root() / "channels";
    options.stateFolder = root() / "state";
    options.port = _port;
    options.payloadPort = _payloadPort;
    options.contentFolder = *_content;
    _backend = std::make_unique<backend::BackendServer>(options);
    _backend->Start();
  }
  void StopBackend() { _backend.reset(); }

  // The host's options for a run of `script`; `extra` adds commands to the prompt's.
  HostOptions Options(const std::vector<std::string>& script, std::function<void(Console&)> extra = {}) {
    auto file = root() / ("script-" + std::to_string(++_runs) + ".txt");
    std::ofstream out(file);
    for (const auto& line : script) out << line << "\n";
    HostOptions options;
    options.dataFolder = root() / "data";
    options.resourcesFolder = SourceDir() / "data";
    options.fast = true;
    options.script = file;
    options.backendHost = "127.0.0.1";
    options.backendPort = std::to_string(_port);
    options.backendCa = root() / "state" / "ca.pem";
    options.startupSeconds = 120;
    options.extraCommands = [this, extra](Console& console) {
      console.Register("backend-up", "backend-up", [this](const std::vector<std::string>&, std::ostream& out) {
        StartBackend();
        out << "backend up\n";
      });
      if (extra) extra(console);
    };
    return options;
  }

  std::string Run(const HostOptions& options, int* code = nullptr) {
    std::istringstream in;
    std::ostringstream out;
    int c = RunHost(options, in, out);
    if (code) *code = c;
    return out.str();
  }

  // The times the start-up bundles were stored in the cache.
  std::map<std::string, fs::file_time_type> CachedStartupBundles() {
    std::map<std::string, fs::file_time_type> out;
    for (const char* bundle : {"startup-main", "startup-hud", "startup-essential"}) {
      auto folder = root() / "data" / "BundleCache" / bundle;
      if (!fs::is_directory(folder)) continue;
      for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) out[e.path().string()] = e.last_write_time();
    }
    return out;
  }

  static inline std::filesystem::path* _content = nullptr;
  std::unique_ptr<backend::BackendServer> _backend;
  int _port = 0;
  int _payloadPort = 0;
  int _runs = 0;
};

class AppHostTest : public AppHostFixture {};

}  // namespace kuvo::testing
