// Bundle delivery over HTTPS on loopback, as the app runs it: frames paced at 30 a second
// while the content layer downloads into the bundle cache (CRC check, compression, atomic
// store), beside bare libcurl fetching the same files in this binary. Reports the longest
// frame seen during the content layer's downloads ("longest_frame_ms").
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "backend/update/trusted_roots.h"
#include "platform/content/asset_bundle.h"
#include "platform/content/bundle_store.h"
#include "platform/content/web_request.h"
#include "platform/engine/engine.h"
#include "platform/engine/files.h"
#include "tools/kuvo-backend/backend_server.h"

namespace {

namespace fs = std::filesystem;
using namespace engine::content;
using Clock = std::chrono::steady_clock;

// Times bundle downloads over HTTPS through the content layer and through bare libcurl, for either
// 50 small bundles or one large one. World composes the files, records each hash and CRC in a
// Bundle, starts the backend and only then fills in the URLs; Set picks the list from the first
// benchmark argument. The content layer run sends all requests at once and steps the engine at a
// fixed pace until every operation is done, while the libcurl run drives a multi handle and
// discards the data. Both report the same byte totals, so their rates can be compared directly.
struct Bundle {
  std::string name, hash, url;
  std::uint32_t crc = 0;
};

// The same seed gives the same bytes, and random words leave compression little to gain. Only
// whole 4-byte words are filled: for 10 bytes, offsets 0 and 4 are written and the last two bytes
// stay zero.
std::string Filler(std::size_t bytes, std::uint32_t seed) {
  std::mt19937 rng(seed);
  std::string out(bytes, '\0');
  for (std::size_t i = 0; i + 4 <= bytes; i += 4) {
    std::uint32_t w = rng();
    std::memcpy(out.data() + i, &w, 4);
  }
  return out;
}

// Two 16-digit hex halves and a terminator fill the 33 bytes. For i = 0 the halves end in b00 and
// 1eef.
std::string Hash(int i) {
  char buf[33];
  std::snprintf(buf, sizeof buf, "%016x%016x", 0xb00 + i, (i + 1) * 7919);
  return buf;
}

// The local backend serving a content folder of 50 bundles of 1 MiB and one of 256 MiB.
struct World {
  fs::path root;
  std::unique_ptr<kuvo::backend::BackendServer> server;
  std::vector<Bundle> small, large;
  std::string caFile;

  World() {
    root = fs::current_path() / ("kuvo-delivery-bench-" + std::to_string(::getpid()));
    auto content = root / "content";
    auto add = [&](std::vector<Bundle>& into, int i, std::size_t bytes) {
      Bundle b;
      b.name = "bench" + std::to_string(i);
      b.hash = Hash(i);
      std::string file = AssetBundle::Compose(b.name, {"Bench/" + b.name}, {}, Filler(bytes, static_cast<std::uint32_t>(i)));
      // The CRC covers the whole composed file, not just the filler, because that is what gets
      // downloaded.
      b.crc = static_cast<std::uint32_t>(::crc32_z(0, reinterpret_cast<const Bytef*>(file.data()), file.size()));
      engine::files::WriteAllBytesAtomic(content / (b.name + ".bundle"), file);
      into.push_back(b);
    };
    for (int i = 0; i < 50; ++i) add(small, i, 1 << 20);
    // Index 99 lies outside 0 to 49, so the name, hash and filler seed differ from those of the
    // small bundles. The filler is 256 * 1048576 = 268435456 bytes.
    add(large, 99, 256u << 20);
    kuvo::backend::BackendOptions options;
    options.channelsFolder = root / "channels";
    fs::create_directories(options.channelsFolder);
    options.stateFolder = root / "state";
    options.port = 0;
    options.contentFolder = content;
    server = std::make_unique<kuvo::backend::BackendServer>(options);
    server->Start();
    // The URLs can be formed only after Start, as port 0 leaves the choice of port to the system.
    // Looping over pointers changes the two lists themselves rather than copies.
    for (auto* list : {&small, &large})
      for (auto& b : *list) b.url = server->ContentUrl() + b.name + ".bundle";
    caFile = server->authorityFile().string();
  }
  // Stops the server before deleting the folder it serves from.
  ~World() {
    server.reset();
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

World& TheWorld() {
  static World w;
  return w;
}

const std::vector<Bundle>& Set(const benchmark::State& state) {
  return state.range(0) == 0 ? TheWorld().small : TheWorld().large;
}

void BM_BundlesThroughContentLayer(benchmark::State& state) {
  auto& w = TheWorld();
  const auto& bundles = Set(state);
  engine::EngineConfig config;
  config.dataFolder = w.root / "data";
  engine::Engine::Initialize(config);
  Zorlek::TrustedRoots::SetExtraRootsFile(w.caFile);
  // Hands the roots on to the web requests, so the roots file must be set on the line before.
  WebRequest::SetExtraRootsPem(Zorlek::TrustedRoots::ExtraRootsPem());
  BundleStore::SetCompressionEnabled(state.range(1) != 0);
  constexpr auto kFrame = std::chrono::microseconds(33333);
  // Declared outside the loop, so it holds the worst frame of all iterations, not of the last one.
  double longest = 0;
  for (auto _ : state) {
    state.PauseTiming();
    BundleStore::ClearCache();
    state.ResumeTiming();
    std::vector<std::shared_ptr<WebRequest>> requests;
    std::vector<std::shared_ptr<WebRequestAsyncOperation>> ops;
    for (const auto& b : bundles) {
      requests.push_back(WebRequest::GetAssetBundle(b.url, CachedAssetBundle{b.name, b.hash}, b.crc));
      ops.push_back(requests.back()->SendWebRequest());
    }
    auto next = Clock::now();
    auto done = [&] { return std::all_of(ops.begin(), ops.end(), [](auto& op) { return op->isDone(); }); };
    while (!done()) {
      auto start = Clock::now();
      engine::Engine::Step(1.0 / 30);
      // Only the Step call is measured; the sleep that fills up the frame is left out.
      longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      // The deadline moves by a fixed amount from the previous deadline, not from now. After a 50
      // ms frame the 33.3 ms deadline has already passed, so the next frame starts at once and the
      // pace catches up.
      next += kFrame;
      // The frame's rest is slept, as the app host does, woken early only to end the run.
      while (Clock::now() < next && !done()) WebRequest::WaitForNetwork(1);
    }
    std::string failure;
    // Keeps the first failure's text but goes on through the list, so that every request is
    // disposed of before the loop can be left.
    for (auto& r : requests) {
      if (r->result() != WebRequestResult::Success && failure.empty()) failure = r->url() + ": " + r->error();
      r->Dispose();
    }
    if (!failure.empty()) {
      state.SkipWithError(failure.c_str());
      break;
    }
  }
  state.counters["longest_frame_ms"] = longest;
  // Either set is counted in MiB: 50 bundles of 1 or a single one of 256. Five iterations of the
  // small set give 262144000 bytes.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * (state.range(0) == 0 ? 50 : 256) * (1 << 20));
  engine::Engine::ResetForTests();
}
BENCHMARK(BM_BundlesThroughContentLayer)
    ->ArgNames({"large", "compressed"})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();

size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

void BM_BundlesWithBareLibcurl(benchmark::State& state) {
  auto& w = TheWorld();
  const auto& bundles = Set(state);
  curl_global_init(CURL_GLOBAL_DEFAULT);
  for (auto _ : state) {
    CURLM* multi = curl_multi_init();
    curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, 8L);
    std::vector<CURL*> easies;
    for (const auto& b : bundles) {
      CURL* e = curl_easy_init();
      curl_easy_setopt(e, CURLOPT_URL, b.url.c_str());
      curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Discard);
      curl_easy_setopt(e, CURLOPT_NOPROXY, "127.0.0.1");
      // The backend's certificate is checked against its own authority file, which libcurl's
      // default roots would not be expected to contain.
      curl_easy_setopt(e, CURLOPT_CAINFO, w.caFile.c_str());
      curl_multi_add_handle(multi, e);
      easies.push_back(e);
    }
    int running = 1;
    while (running > 0) {
      curl_multi_perform(multi, &running);
      // The poll returns early when a socket is ready; 100 ms is only the longest wait.
      if (running > 0) curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    }
    for (auto* e : easies) {
      long code = 0;
      // libcurl counts an HTTP error page as a finished transfer unless told otherwise, so the
      // status has to be looked at. It remains 0 if no response came.
      curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &code);
      if (code != 200) state.SkipWithError("a bare transfer failed");
      curl_multi_remove_handle(multi, e);
      curl_easy_cleanup(e);
    }
    curl_multi_cleanup(multi);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * (state.range(0) == 0 ? 50 : 256) * (1 << 20));
}
BENCHMARK(BM_BundlesWithBareLibcurl)->ArgName("large")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
