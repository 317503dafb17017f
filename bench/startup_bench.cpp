// The app's start-up to the menu shell against the local backend, run by the app host as
// fast as the network lets it: a cold start (empty data folder: every CMS file and start-up
// bundle is fetched) beside bare libcurl fetching the same files over the same HTTPS
// server, and a warm start (everything cached) with its CPU time.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/files.h"
#include "tools/kuvo-backend/backend_server.h"
#include "tools/kuvo-pack/content_pack.h"
#include "tools/kuvo/app_host.h"

namespace {

namespace fs = std::filesystem;

// What the start-up benchmarks share: one scratch folder and one backend server. The constructor
// prepares the content and starts the server, Run takes the app through a start against it, and
// FetchedUrls turns what a run left on disk into a download list. Under root, only "data" belongs
// to the app; removing it makes the next start cold while the server's folders stay.
struct World {
  fs::path root;
  std::unique_ptr<kuvo::backend::BackendServer> server;
  int port = 0, payloadPort = 0;

  World() {
    // The process id keeps two benchmark processes from sharing a folder.
    root = fs::current_path() / ("kuvo-startup-bench-" + std::to_string(::getpid()));
    const fs::path source = KUVO_SOURCE_DIR;
    kuvo::pack::PackCatalogFile(source / "data" / "catalogue" / "content_catalog.json", root / "content" / "production");
    fs::copy(source / "data" / "backend", root / "channels", fs::copy_options::recursive);
    port = kuvo::backend::FindFreePort({"127.0.0.1"});
    // Two separate searches may give the same port, so the second is repeated until they differ.
    do payloadPort = kuvo::backend::FindFreePort({"127.0.0.1"});
    while (payloadPort == port);
    auto envFile = root / "channels" / "kuvo-app-environment" / "1" / "kuvo-app-environment.json";
    auto env = nlohmann::json::parse(engine::files::ReadAllText(envFile));
    std::string url = "https://127.0.0.1:" + std::to_string(payloadPort) + "/content/production";
    // All four entries point at the local payload port, whichever of them the app picks. This has
    // to come before the copy to content/cms below, so that both places hold the same bytes.
    for (const char* key : {"_development", "_gcpWorld", "_gcpWorldStaging", "_awsChina"}) env[key] = url;
    engine::files::WriteAllBytesAtomic(envFile, env.dump());
    // The CMS files also under /content/, for the bare transfer of the same bytes.
    for (const auto& e : fs::recursive_directory_iterator(root / "channels"))
      if (e.is_regular_file())
        engine::files::WriteAllBytesAtomic(root / "content" / "cms" / fs::relative(e.path(), root / "channels"),
                                           engine::files::ReadAllText(e.path()));
    kuvo::backend::BackendOptions options;
    options.channelsFolder = root / "channels";
    options.stateFolder = root / "state";
    options.port = port;
    options.payloadPort = payloadPort;
    options.contentFolder = root / "content";
    server = std::make_unique<kuvo::backend::BackendServer>(options);
    server->Start();
  }
  ~World() {
    // The server goes first, since it was given folders under root. The error code keeps a failed
    // removal from throwing out of the destructor.
    server.reset();
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  kuvo::HostOptions Options() {
    engine::files::WriteAllBytesAtomic(root / "script.txt", std::string("quit\n"));
    kuvo::HostOptions options;
    options.dataFolder = root / "data";
    options.resourcesFolder = fs::path(KUVO_SOURCE_DIR) / "data";
    options.fast = true;
    options.script = root / "script.txt";
    options.backendHost = "127.0.0.1";
    options.backendPort = std::to_string(port);
    options.backendCa = root / "state" / "ca.pem";
    options.startupSeconds = 120;
    return options;
  }

  // Success is judged by a line in the host's output, so changing that text there makes the
  // start-up benchmarks report failure.
  bool Run() {
    std::istringstream in;
    std::ostringstream out;
    kuvo::RunHost(Options(), in, out);
    return out.str().find("kuvo: in the app") != std::string::npos;
  }

  // What a cold start fetched: the CMS files and the bundles it cached.
  std::vector<std::string> FetchedUrls() {
    std::vector<std::string> urls;
    std::string base = server->ContentUrl();
    for (const auto& e : fs::recursive_directory_iterator(root / "content" / "cms"))
      if (e.is_regular_file()) urls.push_back(base + "cms/" + fs::relative(e.path(), root / "content" / "cms").string());
    // Needs an earlier run: the iterator throws if BundleCache does not exist. A cached entry
    // "abc" becomes "production/abc.bundle".
    for (const auto& e : fs::directory_iterator(root / "data" / "BundleCache"))
      urls.push_back(base + "production/" + e.path().filename().string() + ".bundle");
    return urls;
  }
};

World& TheWorld() {
  // Built on the first call, which the benchmarks make ahead of their loops, so the set-up is
  // never timed and happens once per process.
  static World w;
  return w;
}

void BM_ColdStartToTheMenuShell(benchmark::State& state) {
  auto& w = TheWorld();
  for (auto _ : state) {
    // Emptying the data folder is kept out of the time.
    state.PauseTiming();
    std::error_code ec;
    fs::remove_all(w.root / "data", ec);
    state.ResumeTiming();
    if (!w.Run()) state.SkipWithError("the start-up did not reach the menu shell");
  }
}
BENCHMARK(BM_ColdStartToTheMenuShell)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_WarmStartToTheMenuShell(benchmark::State& state) {
  auto& w = TheWorld();
  // Fills the cache untimed. A failure here is not reported, but the loop checks each of its own
  // runs.
  w.Run();
  for (auto _ : state)
    if (!w.Run()) state.SkipWithError("the start-up did not reach the menu shell");
}
// Process CPU time covers the work of all threads, not just the one running the loop.
BENCHMARK(BM_WarmStartToTheMenuShell)->Unit(benchmark::kMillisecond)->Iterations(5)->MeasureProcessCPUTime()->UseRealTime();

size_t Discard(char*, size_t size, size_t count, void* user) {
  *static_cast<std::size_t*>(user) += size * count;
  // libcurl aborts a transfer when the callback returns less than it was handed, so the full size
  // is returned.
  return size * count;
}

void BM_BareTransferOfTheSameFiles(benchmark::State& state) {
  auto& w = TheWorld();
  {
    // Starts from an empty folder, so the cache lists just what one cold start fetches, whichever
    // benchmarks ran before.
    std::error_code ec;
    fs::remove_all(w.root / "data", ec);
    w.Run();
  }
  const auto urls = w.FetchedUrls();
  const std::string ca = (w.root / "state" / "ca.pem").string();
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    CURLM* multi = curl_multi_init();
    std::vector<CURL*> easies;
    for (const auto& url : urls) {
      CURL* e = curl_easy_init();
      curl_easy_setopt(e, CURLOPT_URL, url.c_str());
      curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Discard);
      curl_easy_setopt(e, CURLOPT_WRITEDATA, &bytes);
      // Keeps a proxy set in the environment from taking the loopback transfers.
      curl_easy_setopt(e, CURLOPT_NOPROXY, "127.0.0.1");
      curl_easy_setopt(e, CURLOPT_CAINFO, ca.c_str());
      curl_multi_add_handle(multi, e);
      easies.push_back(e);
    }
    // Starts at 1 to enter the loop; curl_multi_perform then sets it to the transfers still going.
    // The poll waits up to 100 ms for activity instead of spinning, and is skipped once none are
    // left.
    int running = 1;
    while (running > 0) {
      curl_multi_perform(multi, &running);
      if (running > 0) curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    }
    for (auto* e : easies) {
      // Each handle must leave the multi handle before it is cleaned up, and the multi handle goes
      // last.
      curl_multi_remove_handle(multi, e);
      curl_easy_cleanup(e);
    }
    curl_multi_cleanup(multi);
  }
  state.counters["files"] = static_cast<double>(urls.size());
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_BareTransferOfTheSameFiles)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
