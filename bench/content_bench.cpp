// Content delivery: bundle downloads from the loopback content host through the content
// system (app provider, request queue, CRC check, bundle cache), beside the same
// transfers made with plain libcurl in this binary; and size queries over many keys.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/asset_size_handle.h"
#include "content/zepho_asset_bundle_provider.h"
#include "platform/content/addressables.h"
#include "platform/content/bundle_store.h"
#include "platform/content/web_request.h"
#include "platform/engine/engine.h"
#include "tests/support/content_host.h"

namespace {

using namespace engine::content;
using nlohmann::json;

// Compares the content system with plain libcurl on the same 200 bundles of 1 MiB, and times size
// queries for 1000 keys spread over those bundles. World writes the bundles once and builds two
// views of them: catalog JSON for the content system and full URLs for libcurl. Benchmarks that
// use the content system call StartEngine first, since each of them resets the engine when it
// ends, and then drive their handles with PumpUntil. The cache is cleared before each timed
// download, so the bundles have to be transferred again.
constexpr int kBundles = 200;
constexpr std::size_t kBundleBytes = 1 << 20;
constexpr int kKeys = 1000;

// Builds 32 hex digits from two zero-padded halves of 16, plus the terminator, which fills the 33
// bytes. For i = 0 the halves end in 1 and 1eef (7919), and the first half alone makes each index
// distinct.
std::string Hash(int i) {
  char buf[33];
  std::snprintf(buf, sizeof buf, "%016x%016x", i + 1, (i + 1) * 7919);
  return buf;
}

// One content host and engine for the whole binary: the bundles are written once.
struct World {
  std::filesystem::path folder;
  std::unique_ptr<kuvo::testing::ContentHost> host;
  json bundles = json::array(), addresses = json::array();
  std::vector<std::string> urls;

  World() {
    std::random_device rd;
    folder = std::filesystem::temp_directory_path() / ("kuvo-content-bench-" + std::to_string(rd()));
    host = std::make_unique<kuvo::testing::ContentHost>(folder / "host");
    for (int i = 0; i < kBundles; ++i) {
      std::string name = "b" + std::to_string(i);
      auto b = host->AddBundle(name, {"Big/" + name}, kBundleBytes);
      // The CRC and size come from the bundle the host just made, so the catalog agrees with the
      // served file. The url keeps a placeholder that StartEngine fills in.
      bundles.push_back({{"name", name},
                         {"url", "{AssetUrl}/" + name + ".bundle"},
                         {"hash", Hash(i)},
                         {"crc", b.crc},
                         {"size", b.size},
                         {"provider", ca::zepho::addressables::ZephoAssetBundleProvider::kId}});
      // All the bundles share the label "big", which lets one download call ask for the whole set.
      addresses.push_back({{"key", "Big/" + name}, {"bundle", name}, {"labels", {"big"}}});
      urls.push_back(host->Url(name + ".bundle"));
    }
    // Many keys over few small bundles, for the size queries.
    for (int i = 0; i < kKeys; ++i)
      addresses.push_back({{"key", "Key/" + std::to_string(i)}, {"bundle", "b" + std::to_string(i % kBundles)}});
  }
  // The host is destroyed before its folder is removed, and the error_code overload keeps removal
  // from throwing here.
  ~World() {
    host.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  void StartEngine() {
    engine::EngineConfig config;
    config.dataFolder = folder / "data";
    engine::Engine::Initialize(config);
    ca::zepho::addressables::ZephoAssetBundleProvider::Install();
    // Cuts the last character of the base URL, taken as its closing slash, because the catalog's
    // urls bring their own after the placeholder.
    Addressables::SetUrlVariable("AssetUrl", host->Url().substr(0, host->Url().size() - 1));
    Addressables::SetCatalogJson(json{{"bundles", bundles}, {"addresses", addresses}}.dump());
  }
};

World& TheWorld() {
  static World w;
  return w;
}

// Waiting on the network before each step keeps the loop from spinning while nothing has arrived.
// There is no timeout, so the predicate has to cover failure as well as success.
template <typename F>
void PumpUntil(F done) {
  while (!done()) {
    WebRequest::WaitForNetwork(1);
    engine::Engine::Step(1.0 / 30);
  }
}

void BM_DownloadThroughContentSystem(benchmark::State& state) {
  auto& w = TheWorld();
  w.StartEngine();
  BundleStore::SetCompressionEnabled(state.range(0) != 0);
  for (auto _ : state) {
    state.PauseTiming();
    BundleStore::ClearCache();
    state.ResumeTiming();
    auto h = Addressables::DownloadDependenciesAsync("big");
    PumpUntil([&] { return h.IsDone(); });
    // Status and error text are taken before Release, after which the handle should no longer be
    // read.
    bool ok = h.Status() == AsyncOperationStatus::Succeeded;
    std::string error = h.OperationException();
    h.Release();
    if (!ok) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
  // Counts the nominal 1 MiB per bundle, not the recorded file size: five iterations give 5 * 200
  // * 1048576 = 1048576000 bytes. The cast comes first so that the product is formed in 64 bits.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kBundles * kBundleBytes);
  engine::Engine::ResetForTests();
}
BENCHMARK(BM_DownloadThroughContentSystem)->ArgName("compressed")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)
    ->Iterations(5)->UseRealTime();

// libcurl treats any return other than the number of bytes offered as a write error, so the full
// count must be returned even though the data is dropped.
size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

void BM_DownloadWithLibcurl(benchmark::State& state) {
  auto& w = TheWorld();
  curl_global_init(CURL_GLOBAL_DEFAULT);
  for (auto _ : state) {
    CURLM* multi = curl_multi_init();
    // At most 8 connections are open to the host; the remaining transfers wait inside the multi
    // handle.
    curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, 8L);
    std::vector<CURL*> easies;
    for (auto& url : w.urls) {
      CURL* e = curl_easy_init();
      curl_easy_setopt(e, CURLOPT_URL, url.c_str());
      curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Discard);
      curl_easy_setopt(e, CURLOPT_NOPROXY, "127.0.0.1");
      curl_multi_add_handle(multi, e);
      easies.push_back(e);
    }
    // Starts at 1 only to enter the loop; curl_multi_perform then overwrites it with the number of
    // unfinished transfers.
    int running = 1;
    while (running > 0) {
      curl_multi_perform(multi, &running);
      if (running > 0) curl_multi_poll(multi, nullptr, 0, 1, nullptr);
    }
    // libcurl wants each easy handle removed from the multi handle before it is cleaned up, and
    // the multi handle cleaned up last.
    for (auto* e : easies) {
      curl_multi_remove_handle(multi, e);
      curl_easy_cleanup(e);
    }
    curl_multi_cleanup(multi);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kBundles * kBundleBytes);
}
BENCHMARK(BM_DownloadWithLibcurl)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_SizeQueryOverManyKeys(benchmark::State& state) {
  auto& w = TheWorld();
  w.StartEngine();
  BundleStore::ClearCache();  // every key is missing
  ca::zepho::assets::AssetKeyList keys;
  for (int i = 0; i < kKeys; ++i) keys.emplace_back(ContentKey("Key/" + std::to_string(i)), false, true);
  for (auto _ : state) {
    ca::zepho::assets::AssetSizeHandle size(keys);
    PumpUntil([&] { return !size.keepWaiting(); });
    // A size of zero counts as failure too: the cache was emptied and this loop downloads nothing,
    // so there must be bytes left to fetch.
    if (size.status() != AsyncOperationStatus::Succeeded || size.byteSize() <= 0) {
      state.SkipWithError("size query failed");
      break;
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kKeys);
  engine::Engine::ResetForTests();
}
BENCHMARK(BM_SizeQueryOverManyKeys)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
