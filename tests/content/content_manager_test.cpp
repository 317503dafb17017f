/*
 * Runs the content manager against three small bundles and checks three things together: the
 * finished operation, the requests the host saw and the records kept in PlayerPrefs.
 * "CachedBundles" holds the keys already fetched and "QueuedDownload" the keys still under way,
 * each with a size. Both are read at start-up, so a test that needs old records writes them before
 * it calls Manager(). Downloads then move keys from the queue to the cache list. Stalled answers
 * hold a download in the middle so that its state can be inspected.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "content/content_manager.h"
#include "platform/content/bundle_store.h"
#include "platform/engine/application.h"
#include "platform/engine/prefs.h"
#include "tests/content/app_content_fixture.h"

using namespace ca::zepho::addressables;
using namespace engine::content;
using engine::Application;
using engine::PlayerPrefs;
using engine::ThreadPriority;
using engine::device::Device;
using engine::device::NetworkReachability;
using kuvo::testing::AppContentTest;
using kuvo::testing::ContentHost;
using nlohmann::json;

namespace {

constexpr std::int64_t MB = 1024 * 1024;

class ContentManagerTest : public AppContentTest {
 protected:
  void SetUp() override {
    AppContentTest::SetUp();
    for (const char* n : {"a", "b", "c"}) bundles[n] = host->AddBundle(n, {std::string(1, n[0] - 32)}, 40000);
    // A and B share the label "ab", so one key can stand for two bundles; C has only its address.
    UseCatalog(json::array({AppBundle(bundles["a"]), AppBundle(bundles["b"]), AppBundle(bundles["c"])}),
               json::array({Address("A", "a", {"ab"}), Address("B", "b", {"ab"}), Address("C", "c")}));
  }
  // The manager, started (its records read, its clean-up done).
  ContentManager* Manager() {
    // Start-up reads the saved records, so PlayerPrefs must be filled before this point.
    auto* m = ContentManager::Instance();
    // Its start-up work takes a few frames; on a busy machine 0.05 s may hold only one.
    Pump([] { return false; }, 0.05);
    Step(10);
    return m;
  }
  // Builds a record with the manager's own serialiser, so the tests do not depend on its field
  // names.
  static json Entry(const std::string& key, std::int64_t size) {
    return BundleCache(ContentKey(key), size).ToJson();
  }
  // Says only that the operation ended; whether it succeeded has to be checked separately.
  template <typename Op>
  bool Wait(const Op& op) {
    return Pump([&] { return op->IsFinished(); });
  }
  std::map<std::string, ContentHost::Bundle> bundles;
};

TEST_F(ContentManagerTest, StartUpReadsTheRecordsAndDropsKeysTheCatalogueForgot) {
  // The forgotten keys stand on both sides of A, so the clean-up has to remove the first and the
  // last entry and keep the one between them.
  PlayerPrefs::SetString("CachedBundles", json::array({Entry("Gone", 5), Entry("A", 7), Entry("AlsoGone", 9)}).dump());
  PlayerPrefs::SetString("QueuedDownload", R"({"B": 12})");
  auto* m = Manager();
  ASSERT_EQ(m->savedCaches().size(), 1u);
  EXPECT_EQ(m->savedCaches()[0]._keyId(), "A");
  EXPECT_EQ(m->savedCaches()[0]._sizeInBytes, 7);
  // The shortened list is also written back, so the dropped keys do not return at the next start.
  EXPECT_EQ(json::parse(PlayerPrefs::GetString("CachedBundles")), json::array({Entry("A", 7)}));
  // An unfinished queue from an earlier run is kept for reference but not resumed.
  ASSERT_NE(m->oldDownloadingQueue().Find("B"), nullptr);
  EXPECT_EQ(*m->oldDownloadingQueue().Find("B"), 12);
  EXPECT_FALSE(m->IsDownloading());

  // The inputs are an array, broken text, an object whose value is no number, and a bare number.
  // Each must give an empty map rather than an exception.
  for (const char* text : {"[]", "not json", R"({"x": "y"})", "7"}) {
    EXPECT_TRUE(KeySizeMap::FromJsonText(text).empty()) << text;
  }
}

TEST_F(ContentManagerTest, UnreadableRecordsReadAsEmpty) {
  PlayerPrefs::SetString("CachedBundles", "{broken");
  // This one is valid JSON of the wrong shape, whereas the record above cannot be parsed at all.
  PlayerPrefs::SetString("QueuedDownload", "[1, 2]");
  auto* m = Manager();
  EXPECT_TRUE(m->savedCaches().empty());
  EXPECT_TRUE(m->oldDownloadingQueue().empty());
}

TEST_F(ContentManagerTest, SpaceCheckSuggestsTheOldestEntriesToClear) {
  // The list is in order of age with the oldest first: 40, 80 and 30 MB, 150 MB in all.
  PlayerPrefs::SetString("CachedBundles",
                         json::array({Entry("A", 40 * MB), Entry("B", 80 * MB), Entry("C", 30 * MB)}).dump());
  Device::SetFreeStorageBytes(200 * MB);
  auto* m = Manager();
  // With 200 MB free, 150 MB fits and nothing is suggested. For 300 MB, 100 MB are missing: A
  // gives 40, A and B give 120, so C is spared. For 400 MB, 200 MB are missing and all three free
  // only 150, so the full list is returned but marked as not sufficient.
  struct Case {
    std::int64_t need;
    bool fits, canBeCleared;
    std::vector<std::string> suggestion;
  } cases[] = {
      {150 * MB, true, false, {}},
      {300 * MB, false, true, {"A", "B"}},
      {400 * MB, false, false, {"A", "B", "C"}},
  };
  for (auto& c : cases) {
    auto v = m->ValidDeviceSpace(c.need);
    EXPECT_EQ(v._hasEnoughSpace, c.fits);
    EXPECT_EQ(v._canBeCleared, c.canBeCleared);
    EXPECT_EQ(v._autoClearSuggestion.has_value(), !c.fits);
    std::vector<std::string> got;
    if (v._autoClearSuggestion)
      for (auto& e : *v._autoClearSuggestion) got.push_back(*e._keyId());
    EXPECT_EQ(got, c.suggestion) << c.need;
  }
  // 250 MB needed less 200 MB free.
  EXPECT_EQ(m->ReturnMissingSpaceOnDevice(250 * MB), 50 * MB);
  auto op = m->HasEnoughSpace(SizeFormatMath::ConvertToMostCompactFormat(300 * MB));
  // The operation succeeds because the check could be made; the answer "not enough" is in its
  // result. No frame is needed for it.
  EXPECT_TRUE(op->HasSucceeded());
  EXPECT_EQ(op->GetResultHandle().successType(), SuccessOperationType::OperationSucceeded);
  EXPECT_FALSE(op->GetResult()._hasEnoughSpace);
  EXPECT_TRUE(op->GetResult()._canBeCleared);
}

TEST_F(ContentManagerTest, ADownloadRecordsItsKeysAndKeepsTheScreenOnMeanwhile) {
  auto* m = Manager();
  // Holding the first answer back keeps the download in its middle state for the checks that
  // follow.
  host->StallNext(1);
  auto op = m->DownloadBundles({"A", "B"}, true);
  ASSERT_TRUE(Pump([&] { return host->StalledNow() == 1; }));
  EXPECT_TRUE(m->IsDownloading());
  EXPECT_TRUE(ContentManager::screenKeptAwake());
  EXPECT_EQ(Application::backgroundLoadingPriority(), ThreadPriority::High);
  // Both keys are saved with their sizes before any data arrives, so an interrupted run leaves a
  // trace of what it was fetching.
  EXPECT_EQ(json::parse(PlayerPrefs::GetString("QueuedDownload")), (json{{"A", bundles["a"].size}, {"B", bundles["b"].size}}));
  std::vector<float> progress;
  op->AddProgressListener([&](float p) { progress.push_back(p); });
  host->ReleaseStalls();
  ASSERT_TRUE(Wait(op));
  EXPECT_EQ(op->GetStatus(), OperationStatus::Succeeded);
  EXPECT_EQ(op->GetResultHandle().successType(), SuccessOperationType::Downloaded);
  EXPECT_FLOAT_EQ(op->GetProgress(), 1.f);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_FALSE(ContentManager::screenKeptAwake());
  EXPECT_FALSE(m->IsDownloading());
  // The emptied queue is saved as an empty object; its key is not removed.
  EXPECT_EQ(PlayerPrefs::GetString("QueuedDownload"), "{}");
  ASSERT_EQ(m->savedCaches().size(), 2u);
  EXPECT_EQ(m->savedCaches()[1]._sizeInBytes, bundles["b"].size);
  // The loading priority and the list of handles are put back a little after the operation
  // completes, so one more frame is run.
  Step();
  EXPECT_EQ(Application::backgroundLoadingPriority(), ThreadPriority::BelowNormal);
  EXPECT_TRUE(m->downloadHandles().empty());
}

TEST_F(ContentManagerTest, NothingToDownloadTouchesNoRecordAndNoScreen) {
  auto* m = Manager();
  auto first = m->DownloadBundle("A", false);
  ASSERT_TRUE(Wait(first));
  // The first download left this key behind. Deleting it means that any write by the second
  // request would bring it back and be noticed.
  PlayerPrefs::DeleteKey("QueuedDownload");
  auto op = m->DownloadBundles({"A"}, true);
  ASSERT_TRUE(Wait(op));
  EXPECT_EQ(op->GetResultHandle().successType(), SuccessOperationType::OperationSucceeded);
  EXPECT_EQ(op->GetResultHandle().debugMessage(), "Nothing to download");
  EXPECT_FALSE(PlayerPrefs::HasKey("QueuedDownload"));
  EXPECT_FALSE(ContentManager::screenKeptAwake());
  EXPECT_TRUE(m->ContainsKeyCache("A"));  // found complete: recorded with 0 bytes
  EXPECT_EQ(m->savedCaches()[0]._sizeInBytes, 0);
}

TEST_F(ContentManagerTest, TwoRequestsForOneKeyFetchItOnce) {
  auto* m = Manager();
  host->StallNext(1);
  auto first = m->DownloadBundles({"A"}, true);
  ASSERT_TRUE(Pump([&] { return host->StalledNow() == 1; }));
  // A is already in the queue of the stalled request, so the second request has no key left to
  // fetch and ends while the first is still waiting.
  auto second = m->DownloadBundles({"A", "A"}, true);  // the repeat counts once
  ASSERT_TRUE(Wait(second));
  EXPECT_EQ(second->GetStatus(), OperationStatus::Succeeded);
  EXPECT_EQ(second->GetResultHandle().debugMessage(), "Nothing to download");
  host->ReleaseStalls();
  ASSERT_TRUE(Wait(first));
  EXPECT_EQ(first->GetStatus(), OperationStatus::Succeeded);
  EXPECT_EQ(host->RequestCount("a.bundle"), 1);
  // One record for the key, although two requests named it.
  EXPECT_EQ(m->savedCaches().size(), 1u);
}

TEST_F(ContentManagerTest, AKeyRepeatedInOneRequestIsOneKey) {
  auto* m = Manager();
  auto op = m->DownloadBundles({"A", "B", "A"}, true);
  // Collects every reported value so that the step between the two keys can be looked for
  // afterwards.
  std::vector<float> progress;
  op->AddProgressListener([&](float p) { progress.push_back(p); });
  ASSERT_TRUE(Wait(op));
  EXPECT_EQ(op->GetResultHandle().successType(), SuccessOperationType::Downloaded);
  EXPECT_EQ(host->RequestCount("a.bundle"), 1);
  EXPECT_EQ(m->savedCaches().size(), 2u);
  // Two keys, so each finished key is half of the way.
  EXPECT_NE(std::find(progress.begin(), progress.end(), 0.5f), progress.end());
}

TEST_F(ContentManagerTest, ARecordedKeyThatIsMissingAgainIsDeletedAndFetchedAnew) {
  // Both records claim bundles that the store does not hold. Only A is requested, so only A's
  // record is replaced and B's stays.
  PlayerPrefs::SetString("CachedBundles", json::array({Entry("B", 3), Entry("A", 1)}).dump());
  auto* m = Manager();
  auto op = m->DownloadBundles({"A"}, true);
  ASSERT_TRUE(Wait(op));
  EXPECT_EQ(op->GetResultHandle().successType(), SuccessOperationType::Downloaded);
  EXPECT_EQ(host->RequestCount("a.bundle"), 1);
  ASSERT_EQ(m->savedCaches().size(), 2u);
  EXPECT_EQ(*m->savedCaches()[1]._keyId(), "A");  // re-added at the end with its real size
  EXPECT_EQ(m->savedCaches()[1]._sizeInBytes, bundles["a"].size);
}

TEST_F(ContentManagerTest, RequestsThatCannotStartEndBeforeAnyDownload) {
  auto* m = Manager();
  Device::SetFreeStorageBytes(MB / 2);
  auto full = m->DownloadBundles({"A", "B"}, true);
  ASSERT_TRUE(Wait(full));
  EXPECT_EQ(full->GetResultHandle().errorType(), FailedOperationType::NotEnoughSpace);
  // Lifts the storage limit, so that the next request can fail on its keys alone.
  Device::SetFreeStorageBytes(std::nullopt);
  // One key is missing from the catalogue and the other is null.
  auto invalid = m->DownloadBundles({"Nope", ContentKey()}, true);
  ASSERT_TRUE(Wait(invalid));
  EXPECT_EQ(invalid->GetResultHandle().errorType(), FailedOperationType::InvalidKey);
  EXPECT_EQ(invalid->GetResultHandle().debugMessage(), "Pre-Download Failed");
  // Covers both requests: neither the space check nor the key check sent anything to the host.
  EXPECT_EQ(host->TotalRequests(), 0);
}

TEST_F(ContentManagerTest, AFailedKeyEndsTheRequestByTheNetworkState) {
  auto* m = Manager();
  // The host fails in the same way in both rows; the reachability decides whether the failure is
  // reported as NoInternet or as OperationFailed.
  struct Case {
    NetworkReachability reachability;
    FailedOperationType type;
  } cases[] = {{NetworkReachability::NotReachable, FailedOperationType::NoInternet},
               {NetworkReachability::ReachableViaLocalAreaNetwork, FailedOperationType::OperationFailed}};
  for (auto& c : cases) {
    Device::SetInternetReachability(c.reachability);
    host->FailNext(1, 503);
    auto op = m->DownloadBundles({"C", "B"}, true);
    ASSERT_TRUE(Wait(op));
    EXPECT_EQ(op->GetResultHandle().errorType(), c.type);
    EXPECT_EQ(op->GetResultHandle().debugMessage(), "Failed Operation");
    EXPECT_TRUE(m->downloadingQueue().Contains("C"));  // the failed key stays queued
    EXPECT_FALSE(m->ContainsKeyCache("B"));            // and the next is not fetched
    // Empties the queue for the next row. Were C still queued, a new request for it would be taken
    // as already under way.
    m->StopAllDownloads();
  }
}

TEST_F(ContentManagerTest, AStopAbortsEveryRequestOnce) {
  auto* m = Manager();
  host->StallNext(1);
  auto op = m->DownloadBundles({"A", "B"}, true);
  // Counts completions, because both the stop and the routine that is still running could try to
  // finish the operation.
  int completions = 0;
  op->onComplete().Add([&](auto&) { ++completions; });
  ASSERT_TRUE(Pump([&] { return host->StalledNow() == 1; }));
  m->StopAllDownloads();
  // No frame has been pumped since the stop, so the operation is finished inside that call.
  EXPECT_EQ(op->GetResultHandle().errorType(), FailedOperationType::Aborted);
  EXPECT_EQ(op->GetResultHandle().debugMessage(), "Aborted");
  EXPECT_FALSE(m->IsDownloading());
  host->ReleaseStalls();
  // The routine runs on to its end; the finished operation hears nothing more.
  ASSERT_TRUE(Pump([&] { return m->downloadHandles().empty() && ZephoWebRequestQueue::ActiveCount() == 0; }));
  // The condition is never true, so this simply lets 0.2 s of frames pass for a late report to
  // arrive.
  Pump([] { return false; }, 0.2);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(op->GetResultHandle().errorType(), FailedOperationType::Aborted);
  // The stop came during A, so B was never started.
  EXPECT_EQ(host->RequestCount("b.bundle"), 0);
  EXPECT_FALSE(m->ContainsKeyCache("A"));
}

TEST_F(ContentManagerTest, DeletingEntriesClearsTheirBundles) {
  auto* m = Manager();
  auto op = m->DownloadBundles({"ab"}, true);
  ASSERT_TRUE(Wait(op));
  std::vector<FailedOperation> errors;
  auto del = std::make_shared<ContentAsyncOperation<>>(true);
  // The null key is reported through the callback and does not stop the others: the operation
  // still ends as Deleted, with exactly one error.
  m->DeleteBundleCaches({BundleCache(ContentKey("ab"), -1), BundleCache(ContentKey(), 0)}, del,
                        [&](const FailedOperation& e) { errors.push_back(e); });
  EXPECT_EQ(del->GetResultHandle().successType(), SuccessOperationType::Deleted);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].ToString(), "OperationFailed : Key is null or Empty");
  EXPECT_TRUE(m->savedCaches().empty());
  // Measures both bundles again. Their full sizes show that the stored data went too, not just the
  // record for "ab".
  auto size = m->GetBundlesDownloadSize({"A", "B"}, nullptr);
  ASSERT_TRUE(Pump([&] { return size.IsCompleted(); }));
  EXPECT_EQ(size.Result(), bundles["a"].size + bundles["b"].size);
}

TEST(BundleCacheTest, EqualityAndHashingAgree) {
  // Keys match regardless of case, and a null key equals another null key but not an empty one.
  // The two entries get different sizes, 1 and 2, so the rows also show that the size plays no
  // part in equality.
  struct Case {
    ContentKey a, b;
    bool equal;
  } cases[] = {
      {ContentKey("Dinos/TRex"), ContentKey("dinos/trex"), true},
      {ContentKey("Dinos/TRex"), ContentKey("Dinos/Raptor"), false},
      {ContentKey(), ContentKey(), true},
      {ContentKey(), ContentKey(""), false},
  };
  for (auto& c : cases) {
    BundleCache x(c.a, 1), y(c.b, 2);
    EXPECT_EQ(x == y, c.equal) << c.a.ToString() << " / " << c.b.ToString();
    // Hashes are compared for equal entries only, since unequal ones are allowed to collide.
    if (c.equal) {
      EXPECT_EQ(x.GetHashCode(), y.GetHashCode());
    }
  }
  std::unordered_set<BundleCache> set{BundleCache(ContentKey("AB"), 1)};
  // The set finds the entry despite the other case and the other size, which needs hash and
  // equality to agree.
  EXPECT_TRUE(set.count(BundleCache(ContentKey("ab"), 5)));
  EXPECT_TRUE(BundleCache(ContentKey("AB"), 1).EqualsText("aB"));
  auto back = BundleCache::FromJson(BundleCache(ContentKey("AB"), 9).ToJson());
  EXPECT_EQ(back._sizeInBytes, 9);
  EXPECT_EQ(back._key(), ContentKey("AB"));
  // The larger entry sorts first: 9 goes before 1.
  EXPECT_TRUE(BundleCacheBiggestSort{}(BundleCache(ContentKey("x"), 9), BundleCache(ContentKey("y"), 1)));
}

}  // namespace
