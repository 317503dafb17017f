// The local backend serving the sample channel folder, fetched end to end by the client.
#include <gtest/gtest.h>

#include <httplib.h>

#include <cstdlib>

#include "backend/cms/asset_downloader.h"
#include "backend/cms/cms_cache_manager.h"
#include "backend/cms/cms_files.h"
#include "backend/cms/manifest_downloader.h"
#include "backend/update/ota.h"
#include "backend/update/trusted_roots.h"
#include "backend/update/web_request.h"
#include "platform/engine/files.h"
#include "tests/backend/backend_fixture.h"
#include "tools/kuvo-backend/backend_server.h"

namespace {

namespace fs = std::filesystem;
using namespace Zorlek::CMS;
using Zorlek::Error;

// Starts a local backend over the sample channel folder and drives the app's client code against
// it through real TLS connections. The fixture points the client at the server's certificate
// authority and port, then collects releases and errors from the client's events into vectors.
// Tests issue a request, call Pump until one of those vectors or a flag changes, and then compare
// the result with the server's own store. The last two tests use no fixture and exercise the
// backend's start-up rules and its authority files directly.
fs::path SourceDir() {
  const char* env = std::getenv("KUVO_SOURCE_DIR");
  return env && *env ? fs::path(env) : fs::path(KUVO_SOURCE_DIR_DEFAULT);
}

class LocalBackendTest : public kuvo::testing::BackendTest {
 protected:
  // The order matters: the server has to be started before its authority file and port are handed
  // to the client, and the handlers are added before a test makes its first request.
  void SetUp() override {
    BackendTest::SetUp();
    kuvo::backend::BackendOptions options;
    options.channelsFolder = SourceDir() / "data" / "backend";
    options.stateFolder = dataFolder() / "backend-state";
    options.hosts = {"127.0.0.1", "127.0.0.2"};
    // Port 0 leaves the choice to the server, so the real number is read back through port() after
    // Start.
    options.port = 0;
    options.fixedDate = "Fri, 18 Dec 2026 09:41:04 GMT";
    server = std::make_unique<kuvo::backend::BackendServer>(options);
    server->Start();
    // The client trusts the backend's own authority, as the app host is told to.
    Zorlek::TrustedRoots::SetExtraRootsFile(server->authorityFile());
    Zorlek::Ota::PORT = std::to_string(server->port());
    ota = Zorlek::Ota::Instance();
    ota->OnReceiveReleaseInfo.Add([this](const Zorlek::ReleaseInfo& r) { releases.push_back(r); });
    ota->OnReceiveError.Add([this](Error e, std::exception_ptr f) { errors.push_back({e, Zorlek::Describe(f)}); });
    // Both error sources feed one vector, so a wait on errors ends whether the release client or
    // the asset downloader failed.
    AssetDownloader::OnReceiveError().Add([this](Error e, std::exception_ptr f) { errors.push_back({e, Zorlek::Describe(f)}); });
  }
  void TearDown() override {
    // The base teardown runs while the server is still up; the server goes last.
    BackendTest::TearDown();
    server.reset();
  }

  // The fetch the app runs at start-up, on one host: environment file, manifest, channels.
  bool Fetch(const std::string& host) {
    // Three stages run in turn, and a failed or timed-out stage returns false before the next
    // begins. Errors are not cleared here, so one left over from an earlier call ends the first
    // wait at once.
    ota->SetHost(host);
    bool done = false;
    auto environment = AssetDownloader::Create();
    environment->OnAssetsDownloadCompleteHandler.Add([&] { done = true; });
    CMSChannel env;
    env.name = "kuvo-app-environment";
    env.head_version = "0";
    environment->DownloadFile(env, AssetDownloader::Method::DOWNLOAD_SINGLE, true);
    // An error ends the wait early instead of letting it run to the timeout, so done is tested
    // again to tell success from failure.
    if (!Pump([&] { return done || !errors.empty(); }) || !done) return false;

    // Emptied so that the wait below, and the releases.back() after it, can only see the answer
    // for the primary channel.
    releases.clear();
    ota->GetNextReleaseInfo("production-kuvo-primary-channel", "0");
    if (!Pump([&] { return !releases.empty() || !errors.empty(); }) || releases.empty()) return false;
    // Two variables are needed because the callback may bring a null manifest: parsed says that it
    // ran, manifest says that it brought something.
    std::optional<ManifestResponseObject> manifest;
    bool parsed = false;
    ManifestDownloader::DownloadManifest(releases.back(), [&](const ManifestResponseObject* m) {
      parsed = true;
      if (m) manifest = *m;
    });
    if (!Pump([&] { return parsed || !errors.empty(); }) || !manifest) return false;

    // Still true from the environment stage; without this reset the last wait would end at once
    // and report channels that had not arrived.
    done = false;
    // The size travels as optional text. A manifest without it gives 0, while text that does not
    // begin with a number makes std::stoi throw.
    CMSCacheManager::SetCMSCacheSize(std::stoi(manifest->cache_size.value_or("0")));
    auto channels = AssetDownloader::Create();
    channels->OnAssetsDownloadCompleteHandler.Add([&] { done = true; });
    channels->DownloadFile(manifest->channels, AssetDownloader::Method::DOWNLOAD_MULTIPLE, true);
    return Pump([&] { return done || !errors.empty(); }) && done;
  }

  std::unique_ptr<kuvo::backend::BackendServer> server;
  Zorlek::Ota* ota = nullptr;
  std::vector<Zorlek::ReleaseInfo> releases;
  std::vector<std::pair<Error, std::string>> errors;
};

TEST_F(LocalBackendTest, TheSampleChannelsArriveOnEitherHost) {
  for (const char* host : {"127.0.0.1", "127.0.0.2"}) {
    // Starts the second host from an empty folder, or the first host's files would satisfy the
    // checks below.
    fs::remove_all(CmsFolder());
    ASSERT_TRUE(Fetch(host)) << host << ": " << (errors.empty() ? "timeout" : errors.front().second);
    for (const char* file : {"kuvo-app-environment", "kuvo-dino-list", "kuvo-dino-of-the-week", "kuvo-game-list",
                             "kuvo-localization", "manifest.json"})
      EXPECT_TRUE(fs::exists(CmsFolder() / file)) << host << " " << file;
    // The store knows the channel by its full label, while the client's file name lacks the
    // "production-" prefix.
    auto served = server->store().Newest("production-kuvo-dino-list");
    ASSERT_NE(served, nullptr);
    // Comparing whole contents shows that the payload was stored unchanged, which the existence
    // checks above cannot.
    EXPECT_EQ(engine::files::ReadAllText(CmsFolder() / "kuvo-dino-list"), engine::files::ReadAllText(served->payloadFile));
  }
}

TEST_F(LocalBackendTest, ReleasesCarryTheirPayloadAddressAndChecksum) {
  ota->SetHost("127.0.0.1");
  ota->GetReleaseInfo("production-kuvo-game-list", "1");
  ASSERT_TRUE(Pump([&] { return !releases.empty() || !errors.empty(); }));
  ASSERT_EQ(releases.size(), 1u);
  EXPECT_EQ(releases[0].version(), "1");
  EXPECT_EQ(releases[0].checksum().size(), 64u);
  // Payloads come from a port of their own, payloadPort(), and not from the port that answers
  // release requests.
  EXPECT_TRUE(releases[0].payload_url().starts_with("https://127.0.0.1:" + std::to_string(server->payloadPort()) + "/"));
}

// The client asks for a payload's size with HEAD; the backend answers it with the length and
// no body, so the connection stays open for the download that follows.
TEST_F(LocalBackendTest, APayloadSizeIsAnsweredToHead) {
  ota->SetHost("127.0.0.1");
  ota->GetReleaseInfo("production-kuvo-game-list", "1");
  ASSERT_TRUE(Pump([&] { return !releases.empty() || !errors.empty(); }));
  ASSERT_EQ(releases.size(), 1u);
  const std::string url = releases[0].payload_url();
  const std::string origin = "https://127.0.0.1:" + std::to_string(server->payloadPort());
  // Guards the substr below: cutting origin.size() characters leaves the path with its leading
  // slash only if the address really starts with the origin.
  ASSERT_TRUE(url.starts_with(origin)) << url;
  auto served = server->store().Find("production-kuvo-game-list", "1");
  ASSERT_NE(served, nullptr);
  // The expected length is taken from the payload file on disk, independently of anything the
  // server says.
  const std::string length = std::to_string(fs::file_size(served->payloadFile));

  // A plain httplib client shows the raw reply, including that the body is empty; the app's own
  // WebRequest then has to read the same length from it.
  httplib::SSLClient bare("127.0.0.1", server->payloadPort());
  bare.set_ca_cert_path(server->authorityFile().string());
  auto head = bare.Head(url.substr(origin.size()));
  ASSERT_TRUE(head) << httplib::to_string(head.error());
  EXPECT_EQ(head->status, 200);
  EXPECT_EQ(head->get_header_value("Content-Length"), length);
  EXPECT_TRUE(head->body.empty());

  auto request = Zorlek::WebRequest::GetHeaders(url);
  ASSERT_TRUE(Pump([&] { return request->isDone(); }));
  ASSERT_TRUE(request->succeeded()) << request->error();
  EXPECT_EQ(request->GetResponseHeader("Content-Length"), length);
}

// Connections made after the trusted roots change are checked against the new roots, not
// against those of the process's first connection.
TEST_F(LocalBackendTest, ConnectionsAfterARootsChangeUseTheNewRoots) {
  // This server's certificate comes from the test authority, not from the backend's, so each of
  // the two connections needs a different roots file.
  kuvo::testing::PayloadServer other;
  other.Put("/first", {"first"});
  Zorlek::TrustedRoots::SetExtraRootsFile(kuvo::testing::TestAuthority::Trusted().caFile);
  auto first = Zorlek::WebRequest::Get(other.Url("/first"));
  ASSERT_TRUE(Pump([&] { return first->isDone(); }));
  ASSERT_TRUE(first->succeeded()) << first->error();

  // Back to the backend's authority after a connection has already succeeded under the other one.
  // Both the release call and the payload request below depend on the switch.
  Zorlek::TrustedRoots::SetExtraRootsFile(server->authorityFile());
  ota->SetHost("127.0.0.1");
  ota->GetReleaseInfo("production-kuvo-game-list", "1");
  ASSERT_TRUE(Pump([&] { return !releases.empty() || !errors.empty(); }));
  ASSERT_EQ(releases.size(), 1u);
  auto second = Zorlek::WebRequest::Get(releases[0].payload_url());
  ASSERT_TRUE(Pump([&] { return second->isDone(); }));
  EXPECT_TRUE(second->succeeded()) << second->error();
}

// Version 99 is not in the sample folder. The server's NOT_FOUND status must reach the handler
// inside the error text, as a single error and with no release.
TEST_F(LocalBackendTest, AMissingReleaseIsAnError) {
  ota->SetHost("127.0.0.1");
  ota->GetReleaseInfo("production-kuvo-game-list", "99");
  ASSERT_TRUE(Pump([&] { return !releases.empty() || !errors.empty(); }));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].first, Error::INVALID_SERVER_RESPONSE);
  EXPECT_NE(errors[0].second.find("NOT_FOUND"), std::string::npos) << errors[0].second;
  EXPECT_TRUE(releases.empty());
}

TEST(LocalBackendSetup, RefusesHostsOffThisMachine) {
  kuvo::backend::BackendOptions options;
  options.channelsFolder = SourceDir() / "data" / "backend";
  options.stateFolder = kuvo::testing::MakeTempFolder("kuvo-backend-state");
  // This address means all network interfaces, so listening on it would expose the backend beyond
  // the local machine. Constructing the server is allowed; the refusal comes from Start.
  options.hosts = {"0.0.0.0"};
  options.port = 0;
  kuvo::backend::BackendServer server(options);
  EXPECT_THROW(server.Start(), std::runtime_error);
  fs::remove_all(options.stateFolder);
}

TEST(LocalBackendSetup, TheAuthorityIsMadeOnceAndKept) {
  auto state = kuvo::testing::MakeTempFolder("kuvo-backend-state");
  auto first = kuvo::backend::LoadOrMakeAuthority(state);
  // The second call finds the files of the first and must return the same certificate, so a client
  // that already trusts it keeps working across restarts.
  auto second = kuvo::backend::LoadOrMakeAuthority(state);
  EXPECT_EQ(first.certificatePem, second.certificatePem);
  // The mask keeps the nine read, write and execute bits, and of these only the owner's read and
  // write may be set on the private key.
  EXPECT_EQ(fs::status(state / "ca-key.pem").permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  // An unreadable certificate file is replaced by a new authority and does not raise an error, so
  // the third certificate differs from the first.
  engine::files::WriteAllBytesAtomic(state / "ca.pem", std::string("damaged"));
  auto third = kuvo::backend::LoadOrMakeAuthority(state);
  EXPECT_NE(third.certificatePem, first.certificatePem);
  fs::remove_all(state);
}

}  // namespace
