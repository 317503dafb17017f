/*
 * Runs size queries and downloads against bundles on the local host, and checks what their handles
 * report while running and at the end. The fixture publishes four bundles under one shared label,
 * and the tests build handles from references, labels, key lists or an earlier size handle. Frames
 * have to be pumped for a handle with work to do to finish. What was requested is read from the
 * host's counters and log, and what was kept is read from the bundle store, whose contents outlive
 * a reset of Addressables.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "content/asset_download_handle.h"
#include "content/asset_size_handle.h"
#include "platform/content/bundle_store.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "tests/content/app_content_fixture.h"

using namespace ca::zepho::assets;
using namespace engine::content;
using engine::device::Device;
using engine::device::NetworkReachability;
using kuvo::testing::AppContentTest;
using kuvo::testing::ContentHost;
using kuvo::testing::VersionHash;
using nlohmann::json;
using engine::operator co_await;

namespace {

class AssetHandlesTest : public AppContentTest {
 protected:
  void SetUp() override {
    AppContentTest::SetUp();
    // Subtracting 32 turns a lowercase ASCII letter into its capital, so bundle "a" holds asset
    // "A". Bundle names used here must therefore start with a lowercase letter.
    for (const char* n : {"a", "b", "c", "v"}) bundles[n] = host->AddBundle(n, {std::string(1, n[0] - 32)}, 40000);
    SetUpCatalogAgain();
  }
  // Kept apart from SetUp because a test that resets Addressables has to publish the same
  // catalogue again. It rebuilds the entries from the stored bundles, so nothing is added to the
  // host a second time.
  void SetUpCatalogAgain() {
    Addressables::SetUrlVariable("AssetUrl", host->Url().substr(0, host->Url().size() - 1));
    json entries = json::array(), addresses = json::array();
    for (auto& [n, b] : bundles) {
      entries.push_back(AppBundle(b, {{"retryCount", 2}}));
      addresses.push_back(Address(std::string(1, n[0] - 32), n, {"all"}));
    }
    UseCatalog(entries, addresses);
  }
  // The result is false if the handle was still running when pumping gave up, so callers assert on
  // it before reading a final status.
  template <typename H>
  bool Wait(const H& h) {
    return Pump([&] { return !h.keepWaiting(); });
  }
  // The file name tells how a bundle was stored: "bundle.lz4" when the cache compressed it,
  // "bundle" when it did not.
  bool Stored(const std::string& name, bool compressed) {
    return std::filesystem::exists(BundleStore::root() / name / VersionHash(name) / (compressed ? "bundle.lz4" : "bundle"));
  }
  std::map<std::string, ContentHost::Bundle> bundles;
};

TEST_F(AssetHandlesTest, SizesOfMissingAndCachedKeys) {
  AssetSizeHandle size(std::vector<AssetReference>{AssetReference("A"), AssetReference("B")}, false);
  // Until the query has ended the size reads -1, which leaves 0 free to mean "nothing to
  // download".
  EXPECT_EQ(size.byteSize(), -1);
  // A routine waiting on the handle goes on once it has ended.
  struct Waiter : engine::Behaviour {
    bool done = false;
    // The routine takes its own copy of the handle, yet the checks below read the original: both
    // have to show the same operation.
    engine::Routine Run(AssetSizeHandle h) {
      co_await h;
      done = true;
    }
  };
  auto* waiter = engine::GameObject::Create("Waiter")->AddComponent<Waiter>();
  waiter->StartCoroutine(waiter->Run(size));
  ASSERT_TRUE(Pump([&] { return waiter->done; }));
  EXPECT_EQ(size.status(), AsyncOperationStatus::Succeeded);
  EXPECT_EQ(size.byteSize(), bundles["a"].size + bundles["b"].size);
  // The plain size is a whole number in the unit that format() names; here the byte sum is divided
  // by 1024 and the remainder dropped.
  EXPECT_EQ(size.size(), (bundles["a"].size + bundles["b"].size) / 1024);
  EXPECT_EQ(size.format(), AssetSizeHandle::Format::KB);

  // The first flag marks a video key and the second says whether the key is to be measured.
  AssetDownloadHandle download(AssetKeyList{AssetKeyData(ContentKey("A"), false, true)});
  ASSERT_TRUE(Wait(download));
  AssetSizeHandle cached(AssetLabelReference("A"), false);
  ASSERT_TRUE(Wait(cached));
  EXPECT_EQ(cached.status(), AsyncOperationStatus::Succeeded);
  // A key that is fully cached is a success with 0 bytes, not a failure, and the unit drops back
  // to Bytes.
  EXPECT_EQ(cached.byteSize(), 0);
  EXPECT_EQ(cached.size(), 0);
  EXPECT_EQ(cached.format(), AssetSizeHandle::Format::Bytes);
}

TEST_F(AssetHandlesTest, KeysCountOnceForSizeAndOnlyWhenTheyAreToBeMeasured) {
  std::vector<std::pair<std::string, std::int64_t>> found;
  engine::ScopedListener<std::string, std::int64_t> listen(
      AssetSizeHandle::OnKeySizeFound(), [&](std::string k, std::int64_t s) { found.emplace_back(k, s); });
  // A is listed twice but adds its size once, and B is left out because its second flag is false.
  // The total is therefore A's size alone.
  AssetSizeHandle twice(AssetKeyList{{ContentKey("A"), false, true}, {ContentKey("A"), false, true},
                                     {ContentKey("B"), false, false}});
  ASSERT_TRUE(Wait(twice));
  EXPECT_EQ(twice.byteSize(), bundles["a"].size);
  // The event follows the same rule: one report for the repeated key and none for the unmeasured
  // one.
  EXPECT_EQ(found, (std::vector<std::pair<std::string, std::int64_t>>{{"A", bundles["a"].size}}));

  // Nothing measurable fails the query; an empty download has nothing to do.
  AssetSizeHandle none(AssetKeyList{{ContentKey("B"), false, false}});
  AssetSizeHandle empty(AssetKeyList{});
  // No frame is pumped before these checks, so both handles must have settled during construction.
  for (auto* h : {&none, &empty}) {
    EXPECT_EQ(h->status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(h->byteSize(), -1);
  }
  AssetDownloadHandle nothing(AssetKeyList{});
  EXPECT_EQ(nothing.status(), AsyncOperationStatus::Succeeded);
  EXPECT_FLOAT_EQ(nothing.progress(), 1.f);

  // Listed twice, a key is downloaded twice; the second finds it cached.
  AssetDownloadHandle again(std::vector<AssetReference>{AssetReference("A"), AssetReference("A")}, false);
  ASSERT_TRUE(Wait(again));
  EXPECT_EQ(again.status(), AsyncOperationStatus::Succeeded);
  EXPECT_EQ(host->RequestCount("a.bundle"), 1);
}

TEST_F(AssetHandlesTest, AFailedQueryTellsWhetherTheDeviceWasOffline) {
  // The keys are the same in both rows; only the reachability differs, and it alone picks the
  // error. The offline row has to come first: its download fails, so A is still uncached when the
  // second row expects its full size. With A in the cache, that size would be 0.
  struct Case {
    NetworkReachability reachability;
    FailedOperationType error;
  } cases[] = {{NetworkReachability::NotReachable, FailedOperationType::NoInternet},
               {NetworkReachability::ReachableViaCarrierDataNetwork, FailedOperationType::OperationFailed}};
  for (auto& c : cases) {
    Device::SetInternetReachability(c.reachability);
    AssetSizeHandle size(std::vector<AssetReference>{AssetReference("A"), AssetReference("Unknown")}, false);
    ASSERT_TRUE(Wait(size));
    EXPECT_EQ(size.status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(size.error(), c.error);
    EXPECT_EQ(size.byteSize(), bundles["a"].size);  // the other key still counts

    AssetDownloadHandle download(AssetReference("A"), false);
    ASSERT_TRUE(Wait(download));
    if (c.reachability == NetworkReachability::NotReachable) {
      EXPECT_EQ(download.status(), AsyncOperationStatus::Failed);
      EXPECT_EQ(download.error(), FailedOperationType::NoInternet);
    }
  }
}

TEST_F(AssetHandlesTest, ADownloadReportsOneProgressAndIsCachedForTheNextRun) {
  AssetSizeHandle size(AssetLabelReference("all"), false);
  ASSERT_TRUE(Wait(size));
  // A download can take over the key list of a finished size query.
  AssetDownloadHandle download(size);
  EXPECT_EQ(download.keyDatas(), size.keyDatas());  // the same list
  std::vector<float> seen;
  // The progress is sampled at every check of the condition, and the samples must never go down,
  // even when one key ends and the next begins.
  ASSERT_TRUE(Pump([&] {
    seen.push_back(download.progress());
    return !download.keepWaiting();
  }));
  EXPECT_EQ(download.status(), AsyncOperationStatus::Succeeded);
  EXPECT_FLOAT_EQ(download.progress(), 1.f);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  // The label covers four bundles, and each one costs a single request.
  EXPECT_EQ(host->TotalRequests(), 4);

  // The reset leaves the stored bundles in place but needs the provider and the catalogue to be
  // set up again before a new handle is created.
  Addressables::ResetForTests();  // the next run
  ca::zepho::addressables::ZephoAssetBundleProvider::Install();
  SetUpCatalogAgain();
  AssetSizeHandle later(AssetLabelReference("all"), false);
  ASSERT_TRUE(Wait(later));
  EXPECT_EQ(later.byteSize(), 0);
  AssetDownloadHandle again(later);
  ASSERT_TRUE(Wait(again));
  EXPECT_EQ(again.status(), AsyncOperationStatus::Succeeded);
  // The total is still 4, so the second run was served from the store.
  EXPECT_EQ(host->TotalRequests(), 4);
}

TEST_F(AssetHandlesTest, VideoKeysComeFirstWithTheCacheCompressionOff) {
  AssetDownloadHandle download(AssetKeyList{{ContentKey("A"), false, true}, {ContentKey("V"), true, true},
                                            {ContentKey("B"), false, true}});
  ASSERT_TRUE(Wait(download));
  EXPECT_EQ(download.status(), AsyncOperationStatus::Succeeded);
  // V was listed second but is requested first; A and B keep their order after it.
  EXPECT_EQ(host->RequestLog(), (std::vector<std::string>{"v.bundle", "a.bundle", "b.bundle"}));
  EXPECT_TRUE(Stored("v", false));
  EXPECT_TRUE(Stored("a", true));
  EXPECT_TRUE(Stored("b", true));
  // The compression switch is shared by the whole store, so it has to be back on once the video
  // key is done.
  EXPECT_TRUE(BundleStore::compressionEnabled());
}

TEST_F(AssetHandlesTest, AnAbortDuringTheSecondOfThreeKeysIsFinal) {
  // Only the second key has anything to fetch.
  AssetDownloadHandle warmUp(std::vector<AssetReference>{AssetReference("C"), AssetReference("A")}, false);
  ASSERT_TRUE(Wait(warmUp));
  // The warm-up made requests of its own; clearing them leaves the log below to the aborted
  // download alone.
  host->ResetCounts();
  host->StallNext(1);
  AssetDownloadHandle download(std::vector<AssetReference>{AssetReference("C"), AssetReference("B"), AssetReference("A")},
                               false);
  // Each of the three keys owns a third of the progress. C is cached and fills the first third, so
  // a value above 1/3 together with a stalled request means that B is in flight.
  ASSERT_TRUE(Pump([&] { return host->StalledNow() == 1 && download.progress() > 1.f / 3; }));
  download.AbortOperation();
  ASSERT_TRUE(Wait(download));
  host->ReleaseStalls();
  EXPECT_EQ(download.status(), AsyncOperationStatus::Failed);
  EXPECT_EQ(download.error(), FailedOperationType::Aborted);
  // The abort freezes the progress inside B's share; it does not jump to 1 as it would on success.
  EXPECT_GE(download.progress(), 1.f / 3);
  EXPECT_LE(download.progress(), 2.f / 3);
  // A few more frames give a retry the chance to show up in the log.
  Step(5);
  // The aborted request was not retried (the catalogue allows two retries).
  EXPECT_EQ(host->RequestLog(), std::vector<std::string>{"b.bundle"});
  EXPECT_TRUE(BundleStore::compressionEnabled());
}

TEST_F(AssetHandlesTest, AnErrorInsideTheTaskEndsTheHandleAsFailed) {
  // The listener runs inside the query's own task, so its exception must be turned into a failed
  // status. If it were lost, the handle would keep waiting and Wait would not succeed.
  engine::ScopedListener<std::string, std::int64_t> boom(AssetSizeHandle::OnKeySizeFound(), [](std::string, std::int64_t) {
    throw std::runtime_error("listener failed");
  });
  AssetSizeHandle size(AssetReference("A"), false);
  ASSERT_TRUE(Wait(size));
  EXPECT_EQ(size.status(), AsyncOperationStatus::Failed);
  EXPECT_EQ(size.error(), FailedOperationType::OperationFailed);
}

}  // namespace
