// The local backend serving packed content bundles over HTTPS.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/content/asset_bundle.h"
#include "tests/tools/tools_fixture.h"
#include "tools/kuvo-backend/backend_server.h"
#include "tools/kuvo-pack/content_pack.h"

namespace {

namespace fs = std::filesystem;

// Handed to the backend as its fixed date, so the tests can compare the Date header of an answer
// with an exact string.
constexpr const char* kDate = "Fri, 18 Dec 2026 09:41:04 GMT";

// Port 0 asks the system for any free port, so the tests read the real one back through
// payloadPort(). `contentFolder` is left at its default here; a test that wants content sets it on
// the returned options before building the server.
kuvo::backend::BackendOptions Options(const fs::path& root) {
  kuvo::backend::BackendOptions options;
  options.channelsFolder = kuvo::testing::SourceDir() / "data" / "backend";
  options.stateFolder = root / "state";
  options.port = 0;
  options.payloadPort = 0;
  options.fixedDate = kDate;
  return options;
}

// A GET from the payload server, verified against the backend's authority. The path is
// sent as written (no encoding), so that what reaches the server is exactly `path`.
httplib::Result Fetch(const kuvo::backend::BackendServer& server, const std::string& path,
                      const httplib::Headers& headers = {}) {
  httplib::SSLClient client("127.0.0.1", server.payloadPort());
  client.set_ca_cert_path(server.authorityFile().string().c_str());
  // With verification on, a failed handshake gives an empty Result and no status, which is why
  // callers check `res` before they read from it.
  client.enable_server_certificate_verification(true);
  client.set_url_encode(false);
  return client.Get(path.c_str(), headers);
}

// Content laid out as the environment file names it: <content>/production/<file>.
class BackendContentTest : public kuvo::testing::ScratchTest {
 protected:
  void SetUp() override {
    ScratchTest::SetUp();
    // The bundles are packed before the server starts, and `production` becomes part of the
    // address: content()/production/startup-main.bundle is asked for as
    // /content/production/startup-main.bundle.
    kuvo::pack::PackCatalogFile(kuvo::testing::SampleCatalogFile(), content() / "production");
    auto options = Options(root());
    options.contentFolder = content();
    server = std::make_unique<kuvo::backend::BackendServer>(options);
    server->Start();
  }
  void TearDown() override {
    // The server goes first, as its state and content folders lie inside the scratch folder that
    // the base class looks after.
    server.reset();
    ScratchTest::TearDown();
  }
  fs::path content() const { return root() / "content"; }

  httplib::Result Get(const std::string& path, const httplib::Headers& headers = {}) {
    return Fetch(*server, path, headers);
  }

  std::unique_ptr<kuvo::backend::BackendServer> server;
};

TEST_F(BackendContentTest, APackedBundleArrivesByteForByte) {
  EXPECT_EQ(server->ContentUrl(), "https://127.0.0.1:" + std::to_string(server->payloadPort()) + "/content/");
  std::string expected = engine::files::ReadAllText(content() / "production" / "startup-main.bundle");
  auto res = Get("/content/production/startup-main.bundle");
  ASSERT_TRUE(res) << httplib::to_string(res.error());
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(res->get_header_value("date"), kDate);
  ASSERT_EQ(res->body.size(), expected.size());
  // Compared inside EXPECT_TRUE so that a mismatch does not print two whole bundles; the size
  // check above already reports a cut-off body.
  EXPECT_TRUE(res->body == expected);

  engine::content::BundleReader reader;
  ASSERT_TRUE(reader.Feed(res->body.data(), res->body.size())) << reader.error();
  auto bundle = reader.Finish(0, "startup-main");
  ASSERT_NE(bundle, nullptr) << reader.error();
  EXPECT_TRUE(bundle->Contains("scene:Main"));

  // A part of a file (as a resumed download asks for) is read from where it starts.
  auto part = Get("/content/production/startup-main.bundle", {{"Range", "bytes=700000-700099"}});
  ASSERT_TRUE(part);
  EXPECT_EQ(part->status, 206);
  // Both ends of a byte range are inclusive, so 700000-700099 is 100 bytes. The sample's
  // startup-main must stay at least 700100 bytes long for this check to hold.
  EXPECT_EQ(part->body, expected.substr(700000, 100));
}

TEST_F(BackendContentTest, WhatIsNotAFileInTheContentFolderIsNotServed) {
  // Files just outside the content folder, which a path that climbs out would reach.
  engine::files::WriteAllBytesAtomic(root() / "secret.txt", "not content");
  const std::string secret = "not content";
  struct Case {
    const char* path;
    // Where two statuses are listed either will do: the request may be turned down as malformed or
    // as not found.
    std::vector<int> statuses;
  };
  // %2e stands for a dot and %2f for a slash, in either letter case, so the climbing paths come
  // both plain and encoded. From /content/production two steps up lead to root(), where secret.txt
  // lies; from /content one step does.
  for (const Case& c : std::vector<Case>{
           {"/content/production/missing.bundle", {404}},
           {"/content/production", {404}},
           {"/content/production/", {404}},
           {"/content/../secret.txt", {400, 404}},
           {"/content/production/../../secret.txt", {400, 404}},
           {"/content/%2e%2e/secret.txt", {400, 404}},
           {"/content/production/%2E%2E/%2E%2E/secret.txt", {400, 404}},
           {"/content/..%2fsecret.txt", {400, 404}},
           {"/content/%2fetc%2fpasswd", {400, 404}},
           {"/content/production/startup-main.bundle%00.txt", {400, 404}},
       }) {
    auto res = Get(c.path);
    ASSERT_TRUE(res) << c.path << ": " << httplib::to_string(res.error());
    EXPECT_NE(std::find(c.statuses.begin(), c.statuses.end(), res->status), c.statuses.end())
        << c.path << ": " << res->status;
    // The status alone would not show that the file's text stayed out of the answer, so the body
    // is compared too.
    EXPECT_NE(res->body, secret) << c.path;
  }
}

TEST_F(BackendContentTest, AFolderAddressAnswersWithItsIndexDocument) {
  // Written after SetUp has started the server, so the file must be found when the request comes,
  // not from a list made at the start.
  engine::files::WriteAllBytesAtomic(content() / "video" / "en" / "gallery" / "index.json", R"({"videos":[]})");
  auto res = Get("/content/video/en/gallery/");
  ASSERT_TRUE(res) << httplib::to_string(res.error());
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(res->body, R"({"videos":[]})");
  // The address has no extension, so the type has to come from the index document that answers it.
  EXPECT_EQ(res->get_header_value("Content-Type"), "application/json");
  // Without the slash the address names the folder itself, which is not a file.
  EXPECT_EQ(Get("/content/video/en/gallery")->status, 404);
}

TEST_F(BackendContentTest, ChannelPayloadsAreStillServed) {
  const auto* release = server->store().Newest("production-kuvo-dino-list");
  ASSERT_NE(release, nullptr);
  std::string url = server->PayloadUrl(*release);
  auto res = Get(url.substr(url.find('/', std::string("https://").size())));
  ASSERT_TRUE(res) << httplib::to_string(res.error());
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(res->get_header_value("date"), kDate);
  EXPECT_EQ(res->body, engine::files::ReadAllText(release->payloadFile));
}

class BackendWithoutContentTest : public kuvo::testing::ScratchTest {};

TEST_F(BackendWithoutContentTest, ServesNoContentAndRefusesAMissingFolder) {
  kuvo::backend::BackendServer plain(Options(root()));
  plain.Start();
  auto res = Fetch(plain, "/content/production/startup-main.bundle");
  ASSERT_TRUE(res) << httplib::to_string(res.error());
  EXPECT_EQ(res->status, 404);
  // Stopped by hand because `plain` lives to the end of the test, while the next server is given
  // the same state folder.
  plain.Stop();

  auto options = Options(root());
  options.contentFolder = root() / "no-such-folder";
  kuvo::backend::BackendServer missing(options);
  // The constructor stands outside the check: a missing content folder must be reported by Start,
  // and a throw any earlier fails the test.
  EXPECT_THROW(missing.Start(), std::runtime_error);
}

}  // namespace
