// The CMS downloader and the manifest downloader against a scripted release service and a
// payload server on this machine.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <mutex>

#include "backend/cms/asset_downloader.h"
#include "backend/cms/cms_cache_manager.h"
#include "backend/cms/cms_files.h"
#include "backend/cms/manifest_downloader.h"
#include "backend/cms/network_reachability.h"
#include "backend/cms/release_record.h"
#include "backend/update/ota.h"
#include "backend/update/web_request.h"
#include "platform/engine/files.h"
#include "tests/backend/backend_fixture.h"

namespace {

namespace fs = std::filesystem;
using kuvo::testing::BackendTest;
using kuvo::testing::PayloadServer;
using kuvo::testing::RecordedCall;
using kuvo::testing::Reply;
using kuvo::testing::Resource;
using kuvo::testing::ScriptedChannelServer;
using Method = Zorlek::CMS::AssetDownloader::Method;
using Zorlek::Error;
using namespace Zorlek::CMS;

// Runs the downloaders against the local release service and payload server. Publish stores a
// payload under a path and notes its version and URL in _published, where the service's responder
// looks up the label it is asked for. The downloader's events end up in completions, sizes and
// errors, which the tests read after stepping frames. A usual test publishes, creates a
// downloader, starts it and calls RunOut; Reset must come before another run in the same test, or
// the old results would end its wait at once.
class DownloaderTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    Zorlek::Ota::PORT = std::to_string(service.port());
    Zorlek::Ota::Instance()->SetHost("127.0.0.1");
    service.SetResponder([this](const RecordedCall& call) {
      // Calls can be answered on a thread of the service while the test publishes, so both sides
      // take this lock around _published.
      std::lock_guard lock(_lock);
      Reply r;
      auto it = _published.find(call.label);
      // A label nobody published gets an error in place of the service's default release.
      if (it == _published.end()) return Reply::Failure(grpc::StatusCode::NOT_FOUND);
      r.version = it->second.first;
      r.url = it->second.second;
      return r;
    });
    // This event belongs to the class, not to one downloader, so errors of every downloader a test
    // creates gather in one list. Completion and size handlers are added per downloader in
    // NewDownloader.
    AssetDownloader::OnReceiveError().Add([this](Error e, std::exception_ptr f) {
      errors.push_back({e, f ? Zorlek::Describe(f) : "(none)"});
    });
    // Far above the payloads used here, so the budget only matters in the test that lowers it.
    CMSCacheManager::SetCMSCacheSize(536800000);
  }

  // A release of `label` whose payload is `resource`.
  void Publish(const std::string& label, const std::string& version, Resource resource) {
    // The version is part of the path, so requests can be counted per release. The payload is put
    // in place before the release is announced, so a URL never points at something not yet served.
    std::string path = "/" + label + "/" + version;
    payloads.Put(path, std::move(resource));
    std::lock_guard lock(_lock);
    _published[label] = {version, payloads.Url(path)};
  }
  void Publish(const std::string& label, const std::string& version, const std::string& body) {
    Publish(label, version, Resource{body});
  }
  static CMSChannel Channel(const std::string& name, const std::string& head = "0") {
    CMSChannel c;
    c.name = name;
    c.head_version = head;
    return c;
  }
  // The caller has to hold on to the pointer until the run is over, because a dropped downloader
  // reports nothing more.
  std::shared_ptr<AssetDownloader> NewDownloader() {
    auto d = AssetDownloader::Create();
    d->OnAssetsDownloadCompleteHandler.Add([this] { ++completions; });
    d->SizeCalculatedHandler.Add([this](int size) { sizes.push_back(size); });
    return d;
  }
  // The first signal of any kind counts as the end. A run can report a second error, or have other
  // files still loading, after that point.
  bool Ended() const { return completions > 0 || !errors.empty() || !sizes.empty(); }
  // Runs until the run ends, then a little longer so that nothing more is missed.
  void RunOut() {
    ASSERT_TRUE(Pump([&] { return Ended(); }));
    Step(10);
  }
  void Reset() {
    completions = 0;
    errors.clear();
    sizes.clear();
  }
  // The "(missing)" text lets a test compare an absent file like any other content.
  static std::string FileText(const std::string& name) {
    return engine::files::TryReadAllText(CmsFolder() / name).value_or("(missing)");
  }
  // Takes the short name, not the label. For "kuvo-app-environment" the record is
  // "app-environment" although the file keeps the whole label.
  static std::optional<ReleaseInfoResponseObject> Record(const std::string& shortName) {
    return ReleaseInfoResponseObject::Read(ReleasesFolder() / shortName);
  }

  ScriptedChannelServer service;
  PayloadServer payloads;
  int completions = 0;
  std::vector<int> sizes;
  std::vector<std::pair<Error, std::string>> errors;

 private:
  std::mutex _lock;
  std::map<std::string, std::pair<std::string, std::string>> _published;
};

// Tests pick labels by index and expect the short names kuvo-dino-list, kuvo-game-list and
// kuvo-localization in this order.
const std::vector<std::string> kLabels = {"production-kuvo-dino-list", "production-kuvo-game-list",
                                          "production-kuvo-localization"};

TEST_F(DownloaderTest, FirstRunFetchesEveryChannelLaterRunsOnlyChangedOnes) {
  for (const auto& label : kLabels) Publish(label, "1", label + " v1");
  std::vector<CMSChannel> channels;
  for (const auto& label : kLabels) channels.push_back(Channel(label));

  auto first = NewDownloader();
  first->DownloadFile(channels, Method::DOWNLOAD_MULTIPLE, true);
  RunOut();
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(errors.empty());
  for (const auto& label : kLabels) {
    std::string shortName = ShortName(label);
    EXPECT_EQ(FileText(shortName), label + " v1");
    auto record = Record(shortName);
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->IsDifferentVersion(label, "1"));
    EXPECT_EQ(payloads.CountRequests("/" + label + "/1"), 2u);  // the size, then the file
  }
  EXPECT_EQ(service.callCount(), 3u);
  size_t total = 0;
  for (const auto& label : kLabels) total += (label + " v1").size();
  // The payloads are 28, 28 and 31 bytes long, so the total is 87.
  EXPECT_EQ(first->totalSize(), static_cast<int>(total));

  // Nothing changed: every channel is asked for and sized, none downloaded.
  Reset();
  auto second = NewDownloader();
  second->DownloadFile(channels, Method::DOWNLOAD_MULTIPLE, true);
  RunOut();
  EXPECT_EQ(completions, 1);
  // Two requests from the first run plus one size query from this one make 3; a fourth would mean
  // the file was downloaded again.
  for (const auto& label : kLabels) EXPECT_EQ(payloads.CountRequests("/" + label + "/1"), 3u);

  // The second channel has a new release: only its file and record change.
  Reset();
  Publish(kLabels[1], "2", "game list v2");
  auto third = NewDownloader();
  third->DownloadFile(channels, Method::DOWNLOAD_MULTIPLE, true);
  RunOut();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(FileText("kuvo-game-list"), "game list v2");
  EXPECT_FALSE(Record("kuvo-game-list")->IsDifferentVersion(kLabels[1], "2"));
  // Version 2 has a path of its own, so its count starts from zero: one size query and one
  // download.
  EXPECT_EQ(payloads.CountRequests("/" + kLabels[1] + "/2"), 2u);
  EXPECT_EQ(FileText("kuvo-dino-list"), kLabels[0] + " v1");
}

// Two ways lead to GetRelease: a head version of "4" even though lastVersion is true, and
// lastVersion false even though the head is "0".
TEST_F(DownloaderTest, HeadVersionsPickTheRequest) {
  Publish("production-kuvo-dino-list", "4", "v4");
  auto d = NewDownloader();
  d->DownloadFile({Channel("production-kuvo-dino-list", "4")}, Method::DOWNLOAD_MULTIPLE, true);
  RunOut();
  Reset();
  auto d2 = NewDownloader();
  // The responder goes by label alone, so this request for version "0" is answered with release 4
  // as well; only the recorded call shows what was asked.
  d2->DownloadFile({Channel("production-kuvo-dino-list", "0")}, Method::DOWNLOAD_MULTIPLE, false);
  RunOut();
  auto calls = service.calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].method, "GetRelease");
  EXPECT_EQ(calls[0].version, "4");
  EXPECT_EQ(calls[1].method, "GetRelease");  // lastVersion false asks for the version itself
  EXPECT_EQ(calls[1].version, "0");
}

TEST_F(DownloaderTest, TheBudgetEndsTheAsking) {
  struct Case {
    int budget;
    size_t asked;
  };
  // Each payload is 600 bytes and the total is compared with the budget before the next channel is
  // asked for. After two channels it is 1200, which ends the asking for budgets of 1000 and 1200
  // but not for 1201. The channel that crosses the budget is still downloaded, so 1000 ends with
  // 1200 bytes on disk.
  const Case cases[] = {{1000, 2}, {1200, 2}, {1201, 3}};
  for (const auto& label : kLabels) Publish(label, "1", std::string(600, 'x'));
  for (const auto& c : cases) {
    Reset();
    // Files left from the previous round would satisfy the existence check for kuvo-game-list
    // without a download.
    fs::remove_all(CmsFolder());
    // The service counts calls over the whole test, so each round is measured as a difference.
    size_t before = service.callCount();
    CMSCacheManager::SetCMSCacheSize(c.budget);
    std::vector<CMSChannel> channels;
    for (const auto& label : kLabels) channels.push_back(Channel(label));
    auto d = NewDownloader();
    d->DownloadFile(channels, Method::DOWNLOAD_MULTIPLE, true);
    RunOut();
    // The error texts are collected only to explain a failed expectation.
    std::string seen;
    for (const auto& [e, what] : errors) seen += " / " + what;
    EXPECT_EQ(completions, 1) << c.budget << seen;
    EXPECT_EQ(service.callCount() - before, c.asked) << c.budget;
    EXPECT_EQ(fs::exists(CmsFolder() / "kuvo-localization"), c.asked == 3) << c.budget;
    EXPECT_TRUE(fs::exists(CmsFolder() / "kuvo-game-list")) << c.budget;
  }
}

TEST_F(DownloaderTest, SizeMethodsReportTotalsAndWriteNoFiles) {
  // Different lengths make the sum of 30 distinct from either size alone.
  Publish(kLabels[0], "1", std::string(10, 'a'));
  Publish(kLabels[1], "1", std::string(20, 'b'));
  auto multiple = NewDownloader();
  multiple->DownloadFile({Channel(kLabels[0]), Channel(kLabels[1])}, Method::CALCULATE_SIZE_MULTIPLE, true);
  RunOut();
  EXPECT_EQ(sizes, std::vector<int>{30});
  Reset();
  auto single = NewDownloader();
  // This uses the overload for one channel, and the result is that channel's 20 bytes, not a total
  // carried over from the run before.
  single->DownloadFile(Channel(kLabels[1]), Method::CALCULATE_SIZE_SINGLE, true);
  RunOut();
  EXPECT_EQ(sizes, std::vector<int>{20});
  EXPECT_FALSE(fs::exists(CmsFolder() / "kuvo-dino-list"));
  // Sizing is not downloading: the records still ask for the files.
  EXPECT_TRUE(Record("kuvo-dino-list")->IsDifferentVersion(kLabels[0], "1"));
}

// The size is asked for with HEAD, which leaves the connection usable; a server that refuses
// HEAD, or answers it without a length, is asked with GET as well.
TEST_F(DownloaderTest, ASizeIsAskedWithHeadAndWithGetWhereHeadGivesNone) {
  struct Case {
    const char* name;
    Resource resource;
    std::vector<std::string> methods;
    std::optional<int> size;
  };
  // The resource fields are body, status, mode and headStatus, so the second case answers HEAD
  // with 405 and GET with 200. In the third neither answer carries a length, so the run has to end
  // in an error and no size may be reported.
  const Case cases[] = {
      {"answers HEAD", {std::string(42, 'h')}, {"HEAD"}, 42},
      {"refuses HEAD", {std::string(42, 'h'), 200, Resource::Mode::Normal, 405}, {"HEAD", "GET"}, 42},
      {"never says the length", {std::string(42, 'h'), 200, Resource::Mode::NoLength}, {"HEAD", "GET"}, std::nullopt},
  };
  // A new version for each case gives a new path, which keeps the requests of earlier cases out of
  // the list compared below.
  int version = 0;
  for (const auto& c : cases) {
    Reset();
    std::string v = std::to_string(++version);
    Publish(kLabels[0], v, c.resource);
    auto d = NewDownloader();
    d->DownloadFile(Channel(kLabels[0]), Method::CALCULATE_SIZE_SINGLE, true);
    ASSERT_TRUE(Pump([&] { return !sizes.empty() || !errors.empty(); })) << c.name;
    std::vector<std::string> expected;
    for (const auto& m : c.methods) expected.push_back(m + " /" + kLabels[0] + "/" + v);
    std::vector<std::string> seen;
    for (const auto& r : payloads.requests())
      if (r.ends_with("/" + kLabels[0] + "/" + v)) seen.push_back(r);
    // The order counts too: HEAD has to come first, and GET only where HEAD gave no size.
    EXPECT_EQ(seen, expected) << c.name;
    if (c.size) {
      EXPECT_EQ(sizes, std::vector<int>{*c.size}) << c.name;
      EXPECT_TRUE(errors.empty()) << c.name;
    } else {
      EXPECT_TRUE(sizes.empty()) << c.name;
      ASSERT_FALSE(errors.empty()) << c.name;
      EXPECT_EQ(errors[0].first, Error::INVALID_SERVER_RESPONSE) << c.name;
    }
  }
}

TEST_F(DownloaderTest, TheEnvironmentFileKeepsItsWholeLabel) {
  Publish("kuvo-app-environment", "1", "{\"_appEnvironments\":[]}");
  auto d = NewDownloader();
  d->DownloadFile(Channel("kuvo-app-environment"), Method::DOWNLOAD_SINGLE, true);
  RunOut();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(FileText("kuvo-app-environment"), "{\"_appEnvironments\":[]}");
  EXPECT_FALSE(Record("app-environment")->IsDifferentVersion("kuvo-app-environment", "1"));

  // The same release again: completion at once, no download, the file as it was.
  Reset();
  // The file is overwritten by hand as a marker; a second download would replace "kept" with the
  // payload.
  engine::files::WriteAllBytesAtomic(CmsFolder() / "kuvo-app-environment", std::string("kept"));
  auto again = NewDownloader();
  again->DownloadFile(Channel("kuvo-app-environment"), Method::DOWNLOAD_SINGLE, true);
  RunOut();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(FileText("kuvo-app-environment"), "kept");
  // One request over both runs: DOWNLOAD_SINGLE fetches the file without asking for its size
  // first, and the second run fetches nothing.
  EXPECT_EQ(payloads.CountRequests("/kuvo-app-environment/1"), 1u);
}

TEST_F(DownloaderTest, LabelsThatLeaveTheFolderAreRefused) {
  // None of these gives a plain file name. The last has no dash, so the whole label with its
  // slashes is the name to be refused.
  const char* labels[] = {"x-../../DinoUnlocks.bin", "x-/tmp/evil", "x-..", "nodash/../../x"};
  for (const char* label : labels) {
    Reset();
    Publish(label, "1", "evil");
    auto d = NewDownloader();
    d->DownloadFile({Channel(label)}, Method::DOWNLOAD_MULTIPLE, true);
    RunOut();
    EXPECT_EQ(completions, 0) << label;
    ASSERT_EQ(errors.size(), 1u) << label;
    EXPECT_EQ(errors[0].first, Error::INVALID_SERVER_RESPONSE) << label;
  }
  EXPECT_FALSE(fs::exists(dataFolder() / "DinoUnlocks.bin"));
  EXPECT_FALSE(fs::exists("/tmp/evil"));
  // The refusal has to come before any payload request, not just before the file is written.
  EXPECT_TRUE(payloads.requests().empty());
}

TEST_F(DownloaderTest, AFailedDownloadKeepsTheOldFileAndRecord) {
  struct Case {
    const char* name;
    Resource resource;
    size_t errorCount;
  };
  // Where no size can be learned, the failed query and the run it ends each report an error, hence
  // 2. The stalled body does give its size and fails only while downloading, hence 1.
  const Case cases[] = {
      {"error status", Resource{"new", 500}, 2},  // the size query fails first
      {"stalled body", Resource{std::string(50, 'n'), 200, Resource::Mode::Stall}, 1},
      {"no length", Resource{"new", 200, Resource::Mode::NoLength}, 2},
  };
  // Shortens the wait for the stalled body, which must fail well within the 20 seconds Pump
  // allows.
  Zorlek::WebRequest::Limits::stallSeconds = 1;
  for (const auto& c : cases) {
    Reset();
    // A file and a record of version 1 make release 2 count as changed, so the run really attempts
    // to replace something.
    engine::files::WriteAllBytesAtomic(CmsFolder() / "kuvo-dino-list", std::string("old"));
    ReleaseInfoResponseObject(kLabels[0], "1").Write(ReleasesFolder() / "kuvo-dino-list");
    Publish(kLabels[0], "2", c.resource);
    auto d = NewDownloader();
    d->DownloadFile({Channel(kLabels[0])}, Method::DOWNLOAD_MULTIPLE, true);
    RunOut();
    EXPECT_EQ(completions, 0) << c.name;
    EXPECT_EQ(errors.size(), c.errorCount) << c.name;
    for (const auto& e : errors) EXPECT_EQ(e.first, Error::INVALID_SERVER_RESPONSE) << c.name;
    EXPECT_EQ(FileText("kuvo-dino-list"), "old") << c.name;
    EXPECT_FALSE(Record("kuvo-dino-list")->IsDifferentVersion(kLabels[0], "1")) << c.name;
    // A partly written download left in the folder would show up in this list; subfolders are
    // passed over.
    std::vector<std::string> leftovers;
    for (const auto& entry : fs::directory_iterator(CmsFolder()))
      if (entry.is_regular_file()) leftovers.push_back(entry.path().filename().string());
    EXPECT_EQ(leftovers, std::vector<std::string>{"kuvo-dino-list"}) << c.name;
  }
}

TEST_F(DownloaderTest, OneFailedFileOfThreeEndsWithoutCompletion) {
  Publish(kLabels[0], "1", "a");
  // The middle file is the one that stalls, so the files on either side show that one failure does
  // not stop the others.
  Publish(kLabels[1], "1", Resource{std::string(40, 'b'), 200, Resource::Mode::Stall});
  Publish(kLabels[2], "1", "c");
  Zorlek::WebRequest::Limits::stallSeconds = 1;
  std::vector<CMSChannel> channels;
  for (const auto& label : kLabels) channels.push_back(Channel(label));
  auto d = NewDownloader();
  d->DownloadFile(channels, Method::DOWNLOAD_MULTIPLE, true);
  // RunOut would not do here, since it stops shortly after the first signal. The error and the
  // last file may come in either order, so each gets its own wait.
  ASSERT_TRUE(Pump([&] { return !errors.empty(); }));
  ASSERT_TRUE(Pump([&] { return FileText("kuvo-localization") == "c"; }));
  // Extra frames give a wrongly sent completion time to arrive before it is ruled out.
  Step(30);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(FileText("kuvo-dino-list"), "a");
  EXPECT_EQ(FileText("kuvo-localization"), "c");
  EXPECT_EQ(FileText("kuvo-game-list"), "(missing)");
}

TEST_F(DownloaderTest, WithoutNetworkTheSizeQueryFails) {
  Publish(kLabels[0], "1", "a");
  // Only the reachability probe says no. The release service still answers, so the run gets as far
  // as the size query and fails there, before any request reaches the payload server.
  NetworkReachability::SetProbe([] { return false; });
  auto d = NewDownloader();
  d->DownloadFile({Channel(kLabels[0])}, Method::DOWNLOAD_MULTIPLE, true);
  RunOut();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].first, Error::NETWORK_UNREACHABLE);
  EXPECT_EQ(errors[1].first, Error::INVALID_SERVER_RESPONSE);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(payloads.requests().empty());
}

TEST_F(DownloaderTest, ChannelsThatCannotBeAskedForEndTheRun) {
  CMSChannel nameless;
  nameless.head_version = "0";
  auto d = NewDownloader();
  d->DownloadFile({nameless, Channel(kLabels[0])}, Method::DOWNLOAD_MULTIPLE, true);
  // No frame has been stepped yet, so the error must be raised inside DownloadFile itself. The
  // steps after it show that the valid second channel is not asked for either.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].first, Error::INVALID_SERVER_RESPONSE);
  Step(30);
  EXPECT_EQ(service.callCount(), 0u);

  Reset();
  auto empty = NewDownloader();
  // The vector type is spelled out because DownloadFile also takes a single channel, which bare
  // braces could mean too. With nothing to fetch, completion comes during the call.
  empty->DownloadFile(std::vector<CMSChannel>{}, Method::DOWNLOAD_MULTIPLE, true);
  EXPECT_EQ(completions, 1);
}

TEST_F(DownloaderTest, ADroppedDownloaderIsHeardFromNoMore) {
  Publish(kLabels[0], "1", Resource{std::string(40, 'b'), 200, Resource::Mode::Stall});
  auto d = NewDownloader();
  d->DownloadFile({Channel(kLabels[0])}, Method::DOWNLOAD_MULTIPLE, true);
  // The second request is the download after the size query. Its body stalls, so the downloader is
  // dropped while the transfer is still open.
  ASSERT_TRUE(Pump([&] { return payloads.CountRequests("/" + kLabels[0] + "/1") == 2; }));
  d.reset();
  Step(60);
  EXPECT_FALSE(Ended());
  EXPECT_EQ(FileText("kuvo-dino-list"), "(missing)");
}

TEST_F(DownloaderTest, TheManifestIsStoredAndParsed) {
  payloads.Put("/manifest/1", {R"({"cache_size":"1000","public_key":"k","channels":[{"name":"a-b","head_version":"0"}]})"});
  payloads.Put("/manifest/2", {"", 404});
  std::vector<std::pair<Error, std::string>> manifestErrors;
  // The manifest downloader reports through an event of its own, so the fixture's errors list does
  // not see these.
  ManifestDownloader::OnReceiveError().Add([&](Error e, std::exception_ptr) { manifestErrors.push_back({e, ""}); });

  Zorlek::ReleaseInfo release;
  release.set_channel_label("production-kuvo-primary-channel");
  release.set_payload_url(payloads.Url("/manifest/1"));
  std::optional<ManifestResponseObject> got;
  bool called = false;
  // The manifest is copied out because the test reads it after the callback has returned.
  ManifestDownloader::DownloadManifest(release, [&](const ManifestResponseObject* m) {
    called = true;
    if (m) got = *m;
  });
  ASSERT_TRUE(Pump([&] { return called; }));
  ASSERT_TRUE(got);
  EXPECT_EQ(got->cache_size, "1000");
  ASSERT_EQ(got->channels.size(), 1u);
  EXPECT_EQ(got->channels[0].name, "a-b");
  EXPECT_TRUE(ManifestDownloader::DoesManifestExists());

  called = false;
  release.set_payload_url(payloads.Url("/manifest/2"));
  ManifestDownloader::DownloadManifest(release, [&](const ManifestResponseObject*) { called = true; });
  // A failed download is announced only through the error event, so the wait is for that and the
  // callback must stay uncalled.
  ASSERT_TRUE(Pump([&] { return !manifestErrors.empty(); }));
  EXPECT_FALSE(called);
  EXPECT_EQ(manifestErrors[0].first, Error::MANIFEST_DOWNLOAD_ERROR);
  EXPECT_NE(FileText("manifest.json").find("a-b"), std::string::npos);  // the old manifest stays
}

TEST_F(DownloaderTest, ADownloadNeverTakesMoreThanAllowed) {
  payloads.Put("/ten", {std::string(10, 't')});
  auto target = dataFolder() / "ten";
  engine::files::WriteAllBytesAtomic(target, std::string("before"));
  // Ten bytes against a limit of 5: the download fails, and the target keeps its old content
  // because a failed transfer must not touch it.
  auto capped = Zorlek::WebRequest::Download(payloads.Url("/ten"), target, 5);
  ASSERT_TRUE(Pump([&] { return capped->isDone(); }));
  EXPECT_FALSE(capped->succeeded());
  EXPECT_NE(capped->error().find("more than the 5 allowed"), std::string::npos) << capped->error();
  EXPECT_EQ(engine::files::ReadAllText(target), "before");

  // The limit is inclusive, so 10 bytes pass a limit of 10.
  auto whole = Zorlek::WebRequest::Download(payloads.Url("/ten"), target, 10);
  ASSERT_TRUE(Pump([&] { return whole->isDone(); }));
  EXPECT_TRUE(whole->succeeded()) << whole->error();
  EXPECT_EQ(engine::files::ReadAllText(target), std::string(10, 't'));
}

}  // namespace

namespace {

// A server that closes a connection idle for a second; a request that finds its kept
// connection closed goes again on a new one.
TEST_F(DownloaderTest, AConnectionClosedByTheServerIsReplaced) {
  PayloadServer closing(true, 1);
  closing.Put("/again", {"same"});
  // The first request opens the connection; the second and third each come after the server has
  // closed the one before, and must still succeed without the caller noticing.
  for (int i = 0; i < 3; ++i) {
    auto request = Zorlek::WebRequest::Get(closing.Url("/again"));
    ASSERT_TRUE(Pump([&] { return request->isDone(); }));
    EXPECT_TRUE(request->succeeded()) << i << ": " << request->error();
    EXPECT_EQ(request->text(), "same");
    // Half a second longer than the server's idle limit of 1 second, so the kept connection is
    // closed before the next request.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  }
}

}  // namespace
