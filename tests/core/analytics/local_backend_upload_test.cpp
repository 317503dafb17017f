/*
 * Runs the analytics facade against a real HTTPS backend that each test starts on this machine,
 * and checks which uploads the backend kept. The tests first start the server, then give its URL
 * to the client settings, and then call Initialize, which begins the first upload. From there Step
 * drives the main thread while the transfer runs, so results are polled for and not expected at
 * once. The two tests differ in whether the client is given the backend's own authority.
 */
#include "tests/core/analytics/analytics_fixture.h"
#include "tools/kuvo-backend/backend_server.h"

namespace {

using ca::zepho::Analytics;
class LocalBackendUploadTest : public kuvo::testing::AnalyticsTest {
 protected:
  std::unique_ptr<kuvo::backend::BackendServer> StartBackend() {
    kuvo::backend::BackendOptions options;
    options.channelsFolder = kuvo::testing::SourceDir() / "data" / "backend";
    options.stateFolder = dataFolder() / "backend";
    // Port 0 lets the system pick a free port, so the tests ask the started server for its URL.
    options.port = 0;
    auto backend = std::make_unique<kuvo::backend::BackendServer>(options);
    backend->Start();
    return backend;
  }
};

// The whole way: the facade's records, encrypted in the SDK's buffer, uploaded over HTTPS to
// the local backend (its own authority trusted, its certificate verified), and kept there.
TEST_F(LocalBackendUploadTest, UploadsReachTheLocalBackendOverVerifiedHttps) {
  auto server = StartBackend();
  auto& backend = *server;
  Analytics::SetClientConfiguration([&](engine::analytics::ClientSettings& s) {
    s.endpoint = backend.IngestUrl();
    s.extraRootCertificate = backend.authorityFile();
  });
  Initialize();
  // This record comes too late for the upload that Initialize began; it is expected in the second
  // body, after the pause.
  Analytics::Feature(Analytics::FeatureName::Collection);
  auto* client = Analytics::_Client();
  ASSERT_NE(client, nullptr);
  // Waits until an upload was kept and the client is idle again, for at most 500 rounds with 5 ms
  // sleeps.
  for (int i = 0; i < 500 && (client->uploading() || backend.IngestedUploads().empty()); ++i) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  auto uploads = backend.IngestedUploads();
  ASSERT_EQ(uploads.size(), 1u);
  auto body = nlohmann::json::parse(uploads[0]);
  EXPECT_EQ(kuvo::testing::IngestServer::EventNames(body), (std::vector<std::string>{"new_install", "session_start"}));

  Analytics::Instance()->OnApplicationPause(true);
  for (int i = 0; i < 500 && backend.IngestedUploads().size() < 2; ++i) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(backend.IngestedUploads().size(), 2u);
  EXPECT_EQ(kuvo::testing::IngestServer::EventNames(nlohmann::json::parse(backend.IngestedUploads()[1])),
            std::vector<std::string>{"feature"});
  backend.Stop();
}

TEST_F(LocalBackendUploadTest, AnUntrustedBackendGetsNothing) {
  auto server = StartBackend();
  auto& backend = *server;
  // No extraRootCertificate is set here, so the client has no reason to accept the backend's
  // certificate.
  Analytics::SetClientConfiguration([&](engine::analytics::ClientSettings& s) { s.endpoint = backend.IngestUrl(); });
  Initialize();
  auto* client = Analytics::_Client();
  for (int i = 0; i < 500 && client->uploading(); ++i) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  Step();
  EXPECT_TRUE(backend.IngestedUploads().empty());
  EXPECT_TRUE(Analytics::_IsDirty()) << "the failed upload keeps the buffer";
  backend.Stop();
}

}  // namespace
