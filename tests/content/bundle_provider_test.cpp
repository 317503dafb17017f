/*
 * Fetches bundles through Addressables with the app's provider and checks the outcome against the
 * number of requests the local host saw. The host can be told to fail, corrupt or stall its next
 * answers, and the tests set that up before the fetch begins. Between them they cover retries, a
 * damaged stored copy, checksum errors, aborts and refused paths. The exact error texts are part
 * of what is checked.
 */
#include <gtest/gtest.h>

#include "content/argument_exception.h"
#include "content/zepho_asset_bundle_provider.h"
#include "platform/content/bundle_store.h"
#include "platform/engine/files.h"
#include "tests/content/app_content_fixture.h"

using namespace ca::zepho::addressables;
using namespace engine::content;
using kuvo::testing::AppContentTest;
using kuvo::testing::ContentHost;
using kuvo::testing::VersionHash;
using nlohmann::json;

namespace {

class BundleProviderTest : public AppContentTest {
 protected:
  // The returned handle has finished, and the caller owns its release. A timeout is recorded as a
  // failure, but the handle still comes back.
  AsyncOperationHandle<bool> Fetch(const std::string& key) {
    auto h = Addressables::DownloadDependenciesAsync(key);
    EXPECT_TRUE(PumpUntilDone(h));
    return h;
  }
};

TEST_F(BundleProviderTest, FailedRequestsAreRetriedAsTheCatalogueSays) {
  auto b = host->AddBundle("b", {"B"}, 5000);
  // The first request is not a retry, so at most retryCount + 1 requests are made. With two
  // failures, two retries reach a third request that succeeds, while one retry stops after two
  // requests and fails.
  struct Case {
    int failures, retryCount;
    bool loads;
    int requests;
  } cases[] = {{2, 2, true, 3}, {2, 1, false, 2}, {1, 0, false, 1}, {0, 0, true, 1}};
  for (auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.failures << " failures, " << c.retryCount << " retries");
    // Every row starts from nothing. The reset means provider, URL variable and catalogue must be
    // set again, and without the cleared cache a row after a successful one would load the stored
    // copy and send no request.
    Addressables::ResetForTests();
    ZephoAssetBundleProvider::Install();
    Addressables::SetUrlVariable("AssetUrl", host->Url().substr(0, host->Url().size() - 1));
    BundleStore::ClearCache();
    host->ResetCounts();
    UseCatalog(json::array({AppBundle(b, {{"retryCount", c.retryCount}})}), json::array({Address("B", "b")}));
    host->FailNext(c.failures, 500);
    auto h = Fetch("B");
    EXPECT_EQ(h.Status() == AsyncOperationStatus::Succeeded, c.loads) << h.OperationException();
    EXPECT_EQ(host->RequestCount("b.bundle"), c.requests);
    if (!c.loads) {
      EXPECT_EQ(h.OperationException(),
                "RemoteAssetBundleProvider unable to load from url " + host->Url("b.bundle") + ", result='HTTP error 500'.");
    }
    h.Release();
  }
}

TEST_F(BundleProviderTest, AStaleCachedCopyIsClearedAndDownloadedOnceMore) {
  auto b = host->AddBundle("b", {"B"}, 5000);
  UseCatalog(json::array({AppBundle(b)}), json::array({Address("B", "b")}));
  // Released at once, so that the later Fetch has to go back to the stored copy.
  Fetch("B").Release();
  ASSERT_TRUE(BundleStore::IsVersionCached("b", VersionHash("b")));
  EXPECT_EQ(host->RequestCount("b.bundle"), 1);
  // The stored copy goes bad (not a bundle any more).
  for (auto& name : {"bundle", "bundle.lz4"}) {
    auto file = BundleStore::root() / "b" / VersionHash("b") / name;
    if (std::filesystem::exists(file)) engine::files::WriteAllBytesAtomic(file, "garbage");
  }
  auto h = Fetch("B");  // retry count 0: the one forced retry
  EXPECT_EQ(h.Status(), AsyncOperationStatus::Succeeded) << h.OperationException();
  // One request filled the cache and one replaced the damaged copy.
  EXPECT_EQ(host->RequestCount("b.bundle"), 2);
  EXPECT_TRUE(BundleStore::IsVersionCached("b", VersionHash("b")));
}

TEST_F(BundleProviderTest, ACrcMismatchIsNotCached) {
  auto b = host->AddBundle("b", {"B"}, 5000);
  // One retry allows two attempts, and both answers are corrupted below, so no good copy ever
  // arrives.
  UseCatalog(json::array({AppBundle(b, {{"retryCount", 1}})}), json::array({Address("B", "b")}));
  host->CorruptNext(2);
  auto h = Fetch("B");
  EXPECT_EQ(h.Status(), AsyncOperationStatus::Failed);
  EXPECT_NE(h.OperationException().find("CRC mismatch"), std::string::npos) << h.OperationException();
  EXPECT_EQ(host->RequestCount("b.bundle"), 2);
  // The rejected data must not count as a cached version, or a later load would pick it up.
  EXPECT_FALSE(BundleStore::IsVersionCached("b", VersionHash("b")));
}

TEST_F(BundleProviderTest, AnAbortIsFinalForRunningAndWaitingRequests) {
  // With a single slot the first bundle runs while the second waits in the queue, so one abort
  // meets both states.
  ZephoWebRequestQueue::SetMaxConcurrentRequests(1);
  auto first = host->AddBundle("first", {"First"}, 50000);
  auto second = host->AddBundle("second", {"Second"}, 50000);
  UseCatalog(json::array({AppBundle(first, {{"retryCount", 3}}), AppBundle(second, {{"retryCount", 3}})}),
             json::array({Address("First", "first", {"both"}), Address("Second", "second", {"both"})}));
  host->StallNext(1);
  auto h = Addressables::DownloadDependenciesAsync("both");
  ASSERT_TRUE(Pump([&] { return host->StalledNow() == 1; }));
  EXPECT_EQ(ZephoWebRequestQueue::QueuedCount(), 1u);
  auto status = h.GetDownloadStatus();
  // The total already includes the queued bundle, although nothing has been sent for it.
  EXPECT_EQ(status.totalBytes, first.size + second.size);
  // One call ends the running request and the queued one; the handle then finishes while the host
  // is still stalling.
  ZephoWebRequestQueue::AbortRequest();
  ASSERT_TRUE(PumpUntilDone(h));
  host->ReleaseStalls();
  EXPECT_EQ(h.Status(), AsyncOperationStatus::Failed);
  EXPECT_NE(h.OperationException().find("result='Request aborted'"), std::string::npos) << h.OperationException();
  // Three retries are allowed, so a few frames are run to let any of them appear in the counts.
  Step(5);
  EXPECT_EQ(host->RequestCount("first.bundle"), 1);  // not retried
  EXPECT_EQ(host->RequestCount("second.bundle"), 0);  // never sent
  EXPECT_EQ(ZephoWebRequestQueue::ActiveCount(), 0u);
}

TEST_F(BundleProviderTest, APathThatIsNeitherPackagedNorRemoteIsRefused) {
  // The entry is written by hand because its URL must be neither a packaged path nor a remote
  // address.
  UseCatalog(json::array({json{{"name", "x"}, {"url", "somewhere/x.bundle"}, {"provider", ZephoAssetBundleProvider::kId}}}),
             json::array({Address("X", "x")}));
  auto h = Fetch("X");
  EXPECT_EQ(h.OperationException(), "Invalid path in AssetBundleProvider: 'somewhere/x.bundle'.");
}

TEST_F(BundleProviderTest, ReleaseNeedsALocation) {
  ZephoAssetBundleProvider provider;
  try {
    // Reaching the next line means nothing was thrown; the exception must also name the argument
    // that was null.
    provider.Release(nullptr, nullptr);
    ADD_FAILURE();
  } catch (const ArgumentNullException& e) {
    EXPECT_EQ(e.paramName(), "location");
  }
  ResourceLocation loc;
  // Only the location is required: a null second argument is accepted.
  EXPECT_NO_THROW(provider.Release(&loc, nullptr));
  EXPECT_EQ(provider.GetDefaultType(loc), "IAssetBundleResource");
}

}  // namespace
