// The release client's round trips beside bare calls of the generated stub, and the CMS
// fetch of a manifest and ten channels, all against the local backend on 127.0.0.1.
#include <benchmark/benchmark.h>
#include <grpcpp/grpcpp.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "backend/cms/asset_downloader.h"
#include "backend/cms/cms_cache_manager.h"
#include "backend/cms/cms_files.h"
#include "backend/cms/manifest_downloader.h"
#include "backend/update/ota.h"
#include "backend/update/trusted_roots.h"
#include "platform/engine/engine.h"
#include "platform/engine/files.h"
#include "tools/kuvo-backend/backend_server.h"

namespace {

namespace fs = std::filesystem;

// Measures release lookups and a CMS fetch against one backend living in the same process. The
// constructor writes ten channel folders and a manifest naming them, then starts the server;
// TheBackend builds it on first use and keeps it until the program exits. StartClient points a new
// engine and its release client at that server's authority file and port, so it must run before
// the first client request. Replies reach event handlers that change locals, and StepUntil runs
// frames until those locals end the wait. The client benchmarks reset the engine at the end, while
// the backend stays up for the next one.
struct Backend {
  fs::path root;
  std::unique_ptr<kuvo::backend::BackendServer> server;

  Backend() {
    // The process id and a random number keep two runs at the same time out of each other's
    // folder.
    root = fs::temp_directory_path() / ("kuvo-bench-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
    auto channels = root / "channels";
    std::string manifest = R"({"cache_size":"100000000","public_key":"","channels":[)";
    for (int i = 0; i < 10; ++i) {
      std::string label = "production-kuvo-bench-" + std::to_string(i);
      // Each payload is 16384 copies of one letter, 'a' for channel 0 up to 'j' for channel 9, so
      // no two channels hold the same bytes.
      engine::files::WriteAllBytesAtomic(channels / label / "1" / "payload.json", std::string(16 * 1024, 'a' + i));
      manifest += (i ? "," : "") + std::string(R"({"name":")") + label + R"(","head_version":"0"})";
    }
    manifest += "]}";
    engine::files::WriteAllBytesAtomic(channels / "production-kuvo-primary-channel" / "1" / "manifest.json", manifest);
    kuvo::backend::BackendOptions options;
    options.channelsFolder = channels;
    options.stateFolder = root / "state";
    // Port 0 asks the system for a free port; the real one is read from server->port() once the
    // server has started.
    options.port = 0;
    options.fixedDate = "Fri, 18 Dec 2026 09:41:04 GMT";
    server = std::make_unique<kuvo::backend::BackendServer>(options);
    server->Start();
  }
  ~Backend() {
    // The server goes first, as it would otherwise outlive its folders: members are destroyed only
    // after this body. The error_code overload keeps a failed removal from throwing out of a
    // destructor.
    server.reset();
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

Backend& TheBackend() {
  static Backend backend;
  return backend;
}

// A fresh engine whose release client trusts the local backend.
Zorlek::Ota* StartClient(const fs::path& dataFolder) {
  fs::create_directories(dataFolder);
  engine::EngineConfig config;
  config.dataFolder = dataFolder;
  engine::Engine::Initialize(config);
  Zorlek::TrustedRoots::SetExtraRootsFile(TheBackend().server->authorityFile());
  Zorlek::Ota::PORT = std::to_string(TheBackend().server->port());
  auto* ota = Zorlek::Ota::Instance();
  ota->SetHost("127.0.0.1");
  return ota;
}

// Frames follow each other without sleeping, and there is no timeout: the loop ends only when the
// predicate turns true.
template <typename F>
void StepUntil(F done) {
  while (!done()) engine::Engine::Step(1.0 / 30.0);
}

void BM_NextReleaseThroughClient(benchmark::State& state) {
  auto* ota = StartClient(TheBackend().root / "client");
  int received = 0;
  ota->OnReceiveReleaseInfo.Add([&](const Zorlek::ReleaseInfo&) { ++received; });
  for (auto _ : state) {
    // The count is noted before the request, so the wait ends on a reply that came after it: with
    // 4 received so far, it runs until the fifth.
    int before = received;
    ota->GetNextReleaseInfo("production-kuvo-bench-0", "0");
    StepUntil([&] { return received > before; });
  }
  engine::Engine::ResetForTests();
}
BENCHMARK(BM_NextReleaseThroughClient)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_NextReleaseBareStub(benchmark::State& state) {
  grpc::SslCredentialsOptions options;
  options.pem_root_certs = engine::files::ReadAllText(TheBackend().server->authorityFile());
  // The channel is made once, outside the loop. gRPC connects lazily, so the first call also pays
  // for the TLS handshake and later ones reuse the connection.
  auto channel = grpc::CreateChannel("127.0.0.1:" + std::to_string(TheBackend().server->port()), grpc::SslCredentials(options));
  auto stub = zorlek::update::Channel::NewStub(channel);
  zorlek::update::NextReleaseReq request;
  request.set_channel_label("production-kuvo-bench-0");
  request.set_current_version("0");
  request.set_delivery(zorlek::update::CDN);
  for (auto _ : state) {
    // A ClientContext serves a single call and may not be reused, hence a new one per iteration.
    grpc::ClientContext context;
    zorlek::update::NextReleaseRes reply;
    auto status = stub->NextRelease(&context, request, &reply);
    if (!status.ok()) state.SkipWithError(status.error_message().c_str());
    benchmark::DoNotOptimize(reply);
  }
}
BENCHMARK(BM_NextReleaseBareStub)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The manifest and ten 16 KiB channels into an empty CMS folder: eleven release requests,
// ten size queries and eleven downloads.
void BM_ManifestAndTenChannels(benchmark::State& state) {
  auto* ota = StartClient(TheBackend().root / "fetch");
  std::vector<Zorlek::ReleaseInfo> primary;
  bool failed = false;
  ota->OnReceiveReleaseInfo.Add([&](const Zorlek::ReleaseInfo& r) {
    if (r.channel_label() == "production-kuvo-primary-channel") primary.push_back(r);
  });
  ota->OnReceiveError.Add([&](Zorlek::Error, std::exception_ptr) { failed = true; });
  Zorlek::CMS::AssetDownloader::OnReceiveError().Add([&](Zorlek::Error, std::exception_ptr) { failed = true; });
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(Zorlek::CMS::CmsFolder());
    fs::create_directories(Zorlek::CMS::ReleasesFolder());
    // An entry left from the previous iteration would end the first wait below at once.
    primary.clear();
    state.ResumeTiming();

    ota->GetNextReleaseInfo("production-kuvo-primary-channel", "0");
    StepUntil([&] { return !primary.empty() || failed; });
    // The callback copies the object out, so the code after the wait does not lean on the pointer.
    // A null pointer still sets parsed, which ends the wait and leads to the "no manifest" exit.
    std::optional<Zorlek::CMS::ManifestResponseObject> manifest;
    bool parsed = false;
    Zorlek::CMS::ManifestDownloader::DownloadManifest(primary.front(), [&](const Zorlek::CMS::ManifestResponseObject* m) {
      parsed = true;
      if (m) manifest = *m;
    });
    StepUntil([&] { return parsed || failed; });
    if (!manifest) {
      state.SkipWithError("no manifest");
      break;
    }
    // The size travels as text; "100000000" from the Backend constructor becomes 100000000, within
    // a 32-bit int. std::stoi throws on text that is no number or is out of range.
    Zorlek::CMS::CMSCacheManager::SetCMSCacheSize(std::stoi(*manifest->cache_size));
    bool done = false;
    auto downloader = Zorlek::CMS::AssetDownloader::Create();
    downloader->OnAssetsDownloadCompleteHandler.Add([&] { done = true; });
    downloader->DownloadFile(manifest->channels, Zorlek::CMS::AssetDownloader::Method::DOWNLOAD_MULTIPLE, true);
    StepUntil([&] { return done || failed; });
    if (failed) {
      state.SkipWithError("the fetch failed");
      break;
    }
  }
  engine::Engine::ResetForTests();
}
BENCHMARK(BM_ManifestAndTenChannels)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
