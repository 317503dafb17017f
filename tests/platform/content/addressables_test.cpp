/*
 * Drives the addressable content system against a local content host, from a catalogue of bundles
 * and addresses to loaded assets, instances and scenes. Every test starts from the same catalogue,
 * in which two dinosaur bundles both depend on a shared one, and several then replace it or reset
 * the system. Operations are asynchronous: a test gets a handle, pumps frames until it is done,
 * then reads its status and result. Loaded bundles are reference-counted through handles and
 * instances, while the disk cache outlives them, so the tests check the two separately. The host's
 * request counts show whether something came from the network or from the cache.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/content/addressables.h"
#include "platform/content/bundle_store.h"
#include "platform/engine/application.h"
#include "platform/engine/files.h"
#include "platform/engine/scene.h"
#include "tests/support/content_fixture.h"

using namespace engine;
using namespace engine::content;
using kuvo::testing::ContentHost;
using kuvo::testing::ContentTest;
using kuvo::testing::VersionHash;
using nlohmann::json;

namespace {

// Built from the JSON that the trex bundle holds for its address. The speed falls back to 0, so
// reading 7 proves that the data came out of the bundle.
struct Tuning {
  int speed = 0;
};

class AddressablesTest : public ContentTest {
 protected:
  // The base set-up must run first, because it provides the host that the bundles are added to.
  // Dinos/Ghost is a deliberate mismatch: the catalogue places it in raptor, but the raptor
  // bundle's own list does not name it. A test below relies on that to reach the check made after
  // a bundle is open.
  void SetUp() override {
    ContentTest::SetUp();
    shared = host->AddBundle("shared", {}, 3000);
    trex = host->AddBundle("trex", {"Dinos/TRex", "Tuning/TRex"}, 20000, R"({"Tuning/TRex": {"speed": 7}})");
    raptor = host->AddBundle("raptor", {"Dinos/Raptor"}, 10000);
    UseCatalog(json::array({BundleEntry(shared), BundleEntry(trex, {{"dependencies", {"shared"}}}),
                            BundleEntry(raptor, {{"dependencies", {"shared"}}})}),
               json::array({Address("Dinos/TRex", "trex", {"dinos"}, "GameObject"),
                            Address("Tuning/TRex", "trex", {}, "Tuning"),
                            Address("Dinos/Raptor", "raptor", {"dinos"}, "GameObject"),
                            Address("Dinos/Ghost", "raptor", {}, "GameObject")}));
    Addressables::RegisterAsset<Tuning>("Tuning/TRex", [](const json& data) {
      return std::make_shared<Tuning>(Tuning{data.value("speed", 0)});
    });
    Addressables::RegisterTemplate("Dinos/TRex", "TRex", [](GameObject&) {});
  }

  // Bytes still to be fetched for a key, dependencies included. The checks are EXPECTs because a
  // fatal gtest assertion cannot be used in a function that returns a value.
  long long Size(const ContentKey& key) {
    auto h = Addressables::GetDownloadSizeAsync(key);
    EXPECT_TRUE(PumpUntilDone(h));
    EXPECT_EQ(h.Status(), AsyncOperationStatus::Succeeded) << h.OperationException();
    h.Release();
    return h.Result();
  }
  // Returns the outcome instead of asserting it, since some tests expect the download to fail; the
  // reason is kept in lastError.
  bool Download(const ContentKey& key) {
    auto h = Addressables::DownloadDependenciesAsync(key, true);
    EXPECT_TRUE(PumpUntilDone(h));
    lastError = h.OperationException();
    return h.Status() == AsyncOperationStatus::Succeeded;
  }

  ContentHost::Bundle shared, trex, raptor;
  std::string lastError;
};

TEST_F(AddressablesTest, DownloadSizeCountsEachMissingBundleOnce) {
  EXPECT_EQ(Size("Dinos/TRex"), trex.size + shared.size);
  // The label covers both dinosaurs. Each needs the shared bundle, yet its size is added once.
  EXPECT_EQ(Size("dinos"), trex.size + raptor.size + shared.size);
  EXPECT_EQ(Size(std::vector<ContentKey>{"Dinos/TRex", "Tuning/TRex"}.front()), trex.size + shared.size);
  ASSERT_TRUE(Download("Dinos/TRex"));
  EXPECT_EQ(Size("Dinos/TRex"), 0);
  // Fetching TRex also brought in the shared bundle, so raptor alone is left to pay for under the
  // label.
  EXPECT_EQ(Size("dinos"), raptor.size);

  // A key nobody knows gives a failed operation with a message, neither an exception nor a size of
  // 0, which would read as already downloaded.
  auto unknown = Addressables::GetDownloadSizeAsync("Nope");
  ASSERT_TRUE(PumpUntilDone(unknown));
  EXPECT_EQ(unknown.Status(), AsyncOperationStatus::Failed);
  EXPECT_EQ(unknown.OperationException(), "No content found for the key 'Nope'");
}

TEST_F(AddressablesTest, ADownloadReportsProgressAndIsACacheHitAfterARestart) {
  // Holding one response back keeps the download part-way, so that progress strictly between 0 and
  // 1 can be observed without racing the host.
  host->StallNext(1);
  auto h = Addressables::DownloadDependenciesAsync("Dinos/Raptor");
  ASSERT_TRUE(Pump([&] { return host->StalledNow() == 1 && h.GetDownloadStatus().downloadedBytes >= raptor.size / 2; }));
  auto status = h.GetDownloadStatus();
  EXPECT_EQ(status.totalBytes, raptor.size + shared.size);
  EXPECT_GT(h.PercentComplete(), 0.f);
  EXPECT_LT(h.PercentComplete(), 1.f);
  host->ReleaseStalls();
  ASSERT_TRUE(PumpUntilDone(h));
  EXPECT_EQ(h.Status(), AsyncOperationStatus::Succeeded) << h.OperationException();
  EXPECT_FLOAT_EQ(h.PercentComplete(), 1.f);
  // The handle keeps the bundle and its dependency loaded. Releasing it unloads both but leaves
  // the cached copy on disk, which the second half of the test depends on.
  EXPECT_EQ(Addressables::LoadedBundles(), (std::vector<std::string>{"raptor", "shared"}));
  h.Release();
  EXPECT_TRUE(Addressables::LoadedBundles().empty());
  EXPECT_TRUE(BundleStore::IsVersionCached("raptor", VersionHash("raptor")));
  EXPECT_EQ(host->TotalRequests(), 2);

  // The next run: nothing loaded, the same catalogue, the cache on disk.
  Addressables::ResetForTests();
  Addressables::SetUrlVariable("AssetUrl", host->Url().substr(0, host->Url().size() - 1));
  UseCatalog(json::array({BundleEntry(shared), BundleEntry(raptor, {{"dependencies", {"shared"}}})}),
             json::array({Address("Dinos/Raptor", "raptor")}));
  EXPECT_EQ(Size("Dinos/Raptor"), 0);
  EXPECT_TRUE(Download("Dinos/Raptor"));
  // Still the two requests of the first run, one for each bundle: the second run was served from
  // disk.
  EXPECT_EQ(host->TotalRequests(), 2);
}

TEST_F(AddressablesTest, ACorruptedBundleIsRejectedAndNotCached) {
  UseCatalog(json::array({BundleEntry(shared), BundleEntry(raptor, {{"dependencies", {"shared"}}})}),
             json::array({Address("Shared", "shared"), Address("Dinos/Raptor", "raptor")}));
  ASSERT_TRUE(Download("Shared"));  // so that only the raptor bundle is fetched below
  host->CorruptNext(1);
  EXPECT_FALSE(Download("Dinos/Raptor"));
  EXPECT_FALSE(BundleStore::IsVersionCached("raptor", VersionHash("raptor")));
  // The file itself is looked for as well, since a cache query could say no while the damaged
  // bytes were still lying there.
  EXPECT_FALSE(std::filesystem::exists(BundleStore::root() / "raptor" / VersionHash("raptor") / "bundle"));
  EXPECT_EQ(Size("Dinos/Raptor"), raptor.size);  // shared came through; raptor is still missing
  // A failed download gives up its dependencies too, so shared does not stay loaded.
  EXPECT_TRUE(Addressables::LoadedBundles().empty());
}

TEST_F(AddressablesTest, AssetsLoadFromTheirBundleAndReleaseIt) {
  auto h = Addressables::LoadAssetAsync<Tuning>("Tuning/TRex");
  ASSERT_TRUE(PumpUntilDone(h));
  ASSERT_EQ(h.Status(), AsyncOperationStatus::Succeeded) << h.OperationException();
  EXPECT_EQ(h.Result()->speed, 7);
  auto again = Addressables::LoadAssetAsync<Tuning>("Tuning/TRex");
  ASSERT_TRUE(PumpUntilDone(again));
  // The second load adds a reference to the bundle that is already open, and the host sees no
  // further request.
  EXPECT_EQ(Addressables::BundleReferenceCount("trex"), 2);
  EXPECT_EQ(host->RequestCount("trex.bundle"), 1);
  // Releasing by asset undoes the first load. A repeat finds nothing to release and returns false
  // without touching the count, so the bundle stays open for the second handle.
  EXPECT_TRUE(Addressables::Release(h.Result()));
  EXPECT_FALSE(Addressables::Release(h.Result()));
  EXPECT_EQ(Addressables::BundleReferenceCount("trex"), 1);
  Addressables::Release(again);
  EXPECT_TRUE(Addressables::LoadedBundles().empty());

  struct Case {
    std::string key;
    const char* fragment;
  } failures[] = {
      {"Dinos/Ghost", "No asset of the requested type"},  // no builder of that type
      {"Nope", "No content found"},
  };
  for (auto& c : failures) {
    auto f = Addressables::LoadAssetAsync<Tuning>(c.key);
    ASSERT_TRUE(PumpUntilDone(f));
    EXPECT_EQ(f.Status(), AsyncOperationStatus::Failed);
    EXPECT_NE(f.OperationException().find(c.fragment), std::string::npos) << f.OperationException();
  }
  // A builder exists, but the bundle does not list the address.
  Addressables::RegisterAsset<Tuning>("Dinos/Ghost", [](const json&) { return std::make_shared<Tuning>(); });
  // With a builder registered the load gets further than it did in the table above, and now fails
  // on the bundle's own list of addresses.
  auto ghost = Addressables::LoadAssetAsync<Tuning>("Dinos/Ghost");
  ASSERT_TRUE(PumpUntilDone(ghost));
  EXPECT_EQ(ghost.Status(), AsyncOperationStatus::Failed);
  EXPECT_EQ(ghost.OperationException(), "The bundle 'raptor' does not hold 'Dinos/Ghost'");
  // The failure must not leave a reference behind, or raptor would stay loaded with no handle to
  // release it.
  EXPECT_TRUE(Addressables::LoadedBundles().empty());
}

TEST_F(AddressablesTest, TemplatesWaitForTheirBundleUnlessTheyAreBuiltIn) {
  // Popup is in no catalogue, so its template counts as built in. The last argument is its latency
  // in frames.
  Addressables::RegisterTemplate("Popup", "Popup", [](GameObject&) {}, 2);
  auto builtIn = Addressables::InstantiateAsync("Popup");
  auto fromBundle = Addressables::InstantiateAsync("Dinos/TRex");
  ASSERT_TRUE(PumpUntilDone(fromBundle));
  ASSERT_EQ(fromBundle.Status(), AsyncOperationStatus::Succeeded) << fromBundle.OperationException();
  EXPECT_EQ(fromBundle.Result()->name(), "TRex(Clone)");
  EXPECT_EQ(host->RequestCount("trex.bundle"), 1);
  EXPECT_EQ(Addressables::BundleReferenceCount("trex"), 1);
  EXPECT_TRUE(builtIn.IsDone());
  EXPECT_EQ(builtIn.Result()->name(), "Popup(Clone)");
  // The instance holds the bundle reference, so releasing the instance is what brings the count
  // from 1 to 0.
  EXPECT_TRUE(Addressables::ReleaseInstance(fromBundle.Result()));
  EXPECT_EQ(Addressables::BundleReferenceCount("trex"), 0);
  EXPECT_TRUE(Addressables::ReleaseInstance(builtIn.Result()));
  EXPECT_FALSE(Addressables::ReleaseInstance(builtIn.Result()));

  // Built-in content has a location of its own and nothing to download.
  auto locations = Addressables::LoadResourceLocationsAsync("Popup");
  ASSERT_TRUE(PumpUntilDone(locations));
  EXPECT_EQ(locations.Result().size(), 1u);
  EXPECT_EQ(Size("Popup"), 0);
}

TEST_F(AddressablesTest, WithoutACatalogueTemplatesKeepTheirLatency) {
  Addressables::ResetForTests();
  Addressables::RegisterTemplate("Popup", "Popup", [](GameObject&) {}, 2);
  auto h = Addressables::InstantiateAsync("Popup");
  // With a latency of 2 the operation is still pending after two frames and finishes on the third.
  Step(2);
  EXPECT_FALSE(h.IsDone());
  Step();
  ASSERT_TRUE(h.IsDone());
  EXPECT_EQ(h.Status(), AsyncOperationStatus::Succeeded);
}

TEST_F(AddressablesTest, ScenesLoadByAddressOnceTheirBundleIsThere) {
  auto arena = host->AddBundle("arena", {"Scenes/Arena"}, 100);
  UseCatalog(json::array({BundleEntry(arena)}), json::array({Address("Scenes/Arena", "arena", {}, "Scene")}));
  Addressables::RegisterScene("Scenes/Arena", "Arena", [](Scene&) { GameObject::Create("ArenaRoot"); });
  EXPECT_FALSE(SceneManager::HasScene("Arena"));
  // The final false asks for the load to stop short of activation. The handle succeeds once the
  // scene is ready, and its builder does not run until ActivateAsync.
  auto h = Addressables::LoadSceneAsync("Scenes/Arena", LoadSceneMode::Single, false);
  ASSERT_TRUE(PumpUntilDone(h));
  ASSERT_EQ(h.Status(), AsyncOperationStatus::Succeeded) << h.OperationException();
  EXPECT_EQ(GameObject::Find("ArenaRoot"), nullptr);  // not activated yet
  auto op = h.Result().ActivateAsync();
  ASSERT_TRUE(Pump([&] { return op->isDone(); }));
  EXPECT_NE(GameObject::Find("ArenaRoot"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Arena");
  h.Release();
  EXPECT_TRUE(Addressables::LoadedBundles().empty());
}

TEST_F(AddressablesTest, PackagedBundlesLoadWithoutRequestsButOnlyFromThePackagedFolder) {
  auto packaged = dataFolder() / "app";
  Application::SetStreamingAssetsPath(packaged);
  auto local = host->AddBundle("local", {"Local/Thing"}, 100);
  files::WriteAllBytesAtomic(packaged / "bundles" / "local.bundle", local.bytes);
  auto escaped = dataFolder() / "elsewhere" / "local.bundle";
  // The copy outside has the same valid bytes and CRC, so a refusal can come from its location and
  // from nothing else.
  files::WriteAllBytesAtomic(escaped, local.bytes);
  std::filesystem::create_symlink(escaped, packaged / "bundles" / "link.bundle");
  auto entry = [&](const std::string& url) {
    return json{{"name", "local"}, {"url", url}, {"crc", local.crc}, {"size", local.size}};
  };
  // The relative path starts at the packaged folder, so ../elsewhere climbs out of it. The link
  // has a path that looks inside, so it has to be resolved before the check.
  struct Case {
    std::string url;
    bool loads;
  } cases[] = {
      {"bundles/local.bundle", true},
      {(packaged / "bundles" / "local.bundle").string(), true},
      {"../elsewhere/local.bundle", false},
      {escaped.string(), false},
      {"bundles/link.bundle", false},  // a link that leads outside
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.url);
    // All cases use the bundle name local, so each must start without what the one before it
    // loaded.
    Addressables::ResetForTests();
    UseCatalog(json::array({entry(c.url)}), json::array({Address("Local/Thing", "local")}));
    // A packaged bundle has nothing to download and counts 0; a refused one is reported as missing
    // at its full size.
    EXPECT_EQ(Size("Local/Thing"), c.loads ? 0 : local.size);
    EXPECT_EQ(Download("Local/Thing"), c.loads);
  }
  EXPECT_EQ(host->TotalRequests(), 0);
}

TEST_F(AddressablesTest, ClearingAKeysCacheMakesItMissingAgain) {
  ASSERT_TRUE(Download("dinos"));
  EXPECT_EQ(Size("dinos"), 0);
  auto h = Addressables::ClearDependencyCacheAsync("Dinos/Raptor");
  ASSERT_TRUE(PumpUntilDone(h));
  EXPECT_TRUE(h.Result());
  // Clearing raptor's dependencies removes the shared bundle as well, although TRex needs it, so
  // TRex is short of that one and has to fetch it again.
  EXPECT_EQ(Size("Dinos/TRex"), shared.size);
  EXPECT_EQ(Size("dinos"), raptor.size + shared.size);
  EXPECT_TRUE(Addressables::ClearCache());
  EXPECT_EQ(Size("dinos"), trex.size + raptor.size + shared.size);
}

}  // namespace
