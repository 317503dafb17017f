/*
 * Runs the preloader against a local content host that holds one bundle per key, and checks key
 * order, size, pacing and what pauses, ends or restarts a preload. SetUp publishes the bundles and
 * notes their total size; MakePreloader creates the component and waits for its size query; a test
 * then starts the preload and drives the engine with Pump until Over is true. The host's request
 * log shows what was downloaded, and stalled responses hold a download open so that a test can act
 * in the middle of it. The done flag and the consent are static, so they outlive a single
 * preloader.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "content/assets_controller.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/preload/addressables_preloader.h"
#include "core/weekly/dino_of_the_week.h"
#include "core/weekly/mission_of_the_week.h"
#include "platform/content/web_request.h"
#include "platform/device/device.h"
#include "platform/engine/application.h"
#include "tests/support/catalogue_fixture.h"
#include "tests/support/content_fixture.h"

namespace {

using ca::zepho::AddressablesPreloader;
using engine::Application;
using engine::ThreadPriority;
using engine::content::ContentKey;
using engine::device::Device;
using engine::device::NetworkReachability;
using kuvo::testing::CatalogueTest;
using kuvo::testing::ContentHost;

std::vector<std::string> Texts(const std::vector<ContentKey>& keys) {
  std::vector<std::string> out;
  for (const auto& k : keys) out.push_back(k.RuntimeKey());
  return out;
}

// The sample catalogue whose models (and one extra piece of content) each live in a bundle
// of their own on a local content host.
class PreloaderTest : public CatalogueTest {
 protected:
  // 409600 bytes asked for per bundle, so three of them already pass 1048576; the size test counts
  // on the total being given in MB.
  static constexpr std::size_t kModelBytes = 400 * 1024;

  // The catalogue has to be loaded before PreloadKeys is called, since the keys are read from it.
  // The date is fixed so that the sample does not follow the real clock.
  void SetUp() override {
    CatalogueTest::SetUp();
    ASSERT_TRUE(LoadSample(kuvo::testing::Date("20/01/2024 12:00:00")));
    host = std::make_unique<ContentHost>(dataFolder() / "host");
    // The last character of the address is cut off because the bundle urls below put their own
    // slash after {AssetUrl}.
    engine::content::Addressables::SetUrlVariable("AssetUrl", host->Url().substr(0, host->Url().size() - 1));
    extra = engine::content::AssetReference("eeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee");
    nlohmann::json bundles = nlohmann::json::array(), addresses = nlohmann::json::array();
    auto keys = AddressablesPreloader::PreloadKeys({extra});
    for (size_t i = 0; i < keys.size(); ++i) {
      std::string key = keys[i].RuntimeKey(), name = "b" + std::to_string(i);
      // A key listed twice gets one bundle. The index still moves on, so a repeat at index 3 gives
      // the names b0, b1, b2, b4.
      if (bundleOf.count(key)) continue;
      auto b = host->AddBundle(name, {key}, kModelBytes);
      bundles.push_back(nlohmann::json{{"name", name},
                                       {"url", "{AssetUrl}/" + name + ".bundle"},
                                       {"hash", kuvo::testing::VersionHash(name)},
                                       {"crc", b.crc},
                                       {"size", b.size}});
      addresses.push_back(nlohmann::json{{"key", key}, {"bundle", name}, {"type", "GameObject"}});
      bundleOf[key] = name + ".bundle";
      bundleBytes += b.size;
    }
    engine::content::Addressables::SetCatalogJson(
        nlohmann::json{{"bundles", bundles}, {"addresses", addresses}}.dump());
    Application::SetBackgroundLoadingPriority(ThreadPriority::Low);
    // The consent lives for the run: every test starts without it.
    ca::zepho::assets::AssetsController::_isLTEDownloadAllowed = false;
    Device::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  // Stalled responses are released first so that the base class does not shut down with downloads
  // still held, and the host goes last so that it is there until then. The host is null when SetUp
  // stopped at its first assertion, because gtest still calls TearDown.
  void TearDown() override {
    if (host) host->ReleaseStalls();
    CatalogueTest::TearDown();
    host.reset();
  }

  // Pass false to look at the preloader before its size is known; the caller then starts the query
  // itself. Each call adds a listener that counts into overs, so a test that checks overs should
  // call this once.
  AddressablesPreloader* MakePreloader(bool sized = true) {
    auto* o = engine::GameObject::Create("Preloader");
    auto* p = o->AddComponent<AddressablesPreloader>();
    p->_assetRefs = {extra};
    AddressablesPreloader::_onPreloadOver().Add([this] { ++overs; });
    if (sized) {
      p->CalculateSize();
      // EXPECT and not ASSERT: a failing ASSERT returns without a value, which does not compile in
      // a function that returns a pointer.
      EXPECT_TRUE(Pump([p] { return p->_SizeCalculated(); }));
    }
    preloader = p;
    return p;
  }

  // Steps the engine until done() holds, and returns false once the real time is used up, so
  // callers must check the result. The condition is tested before the first step: if it already
  // holds, no frame runs. The deadline is only looked at between steps.
  template <typename F>
  bool Pump(F done, double seconds = 10) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::content::WebRequest::WaitForNetwork(2);
      Step();
    }
    return true;
  }
  // The bundle paths the host was asked for, in order.
  std::vector<std::string> Requests() const { return host->RequestLog(); }
  // Builds the expected log from the preloader's own key list, leaving out the keys before first.
  // A bundle counts where it first appears, so b0, b1, b0 becomes b0, b1, since a cached bundle is
  // not asked for again. A key without a bundle makes at() throw.
  std::vector<std::string> ExpectedRequests(size_t first = 0) const {
    std::vector<std::string> out;
    auto keys = AddressablesPreloader::PreloadKeys({extra});
    for (size_t i = first; i < keys.size(); ++i) {
      const std::string& path = bundleOf.at(keys[i].RuntimeKey());
      if (std::find(out.begin(), out.end(), path) == out.end()) out.push_back(path);
    }
    return out;
  }
  // Both parts are needed: the flag can be set while the component still exists, as the skip test
  // shows by stepping once more before it is gone.
  bool Over() const { return AddressablesPreloader::_preloadDone() && !preloader; }

  std::unique_ptr<ContentHost> host;
  engine::content::AssetReference extra;
  // Maps a runtime key to its bundle's file name, in the form the request log uses.
  std::map<std::string, std::string> bundleOf;
  std::int64_t bundleBytes = 0;
  // Turns false when the component is destroyed. The raw pointer from MakePreloader does not, so
  // it must not be used once Over() holds.
  engine::Ref<AddressablesPreloader> preloader;
  int overs = 0;
};

// Expected order: the two other current lines, the orvinet dinosaurs that are not in the weekly
// picks, those that are, and last the extra references.
TEST_F(PreloaderTest, TheKeysAreTheCurrentLinesModelsWithTheWeeklyOrvinetDinosaursLast) {
  std::vector<std::string> expected;
  for (auto* serie : {ca::zepho::DinosaurDatabase::_wildmere, ca::zepho::DinosaurDatabase::_vantelo})
    for (auto* d : serie->_dinosaurs2()) expected.push_back(d->_prefabRef.RuntimeKey());
  auto* weekly = ca::zepho::DinoOfTheWeek::Current();
  const auto& mission = ca::zepho::MissionOfTheWeek::Current();
  auto isWeekly = [&](const ca::zepho::DinosaurBase* d) {
    return d == weekly || std::find(mission.begin(), mission.end(), d) != mission.end();
  };
  std::vector<std::string> late;
  // One pass splits the line in two and keeps the catalogue order within both halves.
  for (auto* d : ca::zepho::DinosaurDatabase::_orvinet->_dinosaurs2())
    (isWeekly(d) ? late : expected).push_back(d->_prefabRef.RuntimeKey());
  // Without this check an empty late list would let the test pass without proving that anything
  // was moved to the end.
  ASSERT_EQ(late.size(), 4u) << "the sample's weekly dinosaur and its three-dinosaur mission";
  expected.insert(expected.end(), late.begin(), late.end());
  expected.push_back(extra.RuntimeKey());
  EXPECT_EQ(Texts(AddressablesPreloader::PreloadKeys({extra})), expected);
  // Neither the emberfall line nor the legacy line is preloaded.
  for (auto* d : ca::zepho::DinosaurDatabase::_emberfall->_dinosaurs2())
    EXPECT_EQ(std::count(expected.begin(), expected.end(), d->_prefabRef.RuntimeKey()), 0);
}

TEST_F(PreloaderTest, TheSizeIsZeroUntilTheQueryEnds) {
  auto* p = MakePreloader(false);
  p->CalculateSize();
  // No frame has run since the query began, so the answer is still the default value and not a
  // partial sum.
  EXPECT_EQ(p->GetPreLoadSize(), ca::zepho::addressables::CompactFormat{});
  ASSERT_TRUE(Pump([p] { return p->_SizeCalculated(); }));
  auto size = p->GetPreLoadSize();
  EXPECT_EQ(size._byteSize, bundleBytes);
  EXPECT_EQ(size._format, ca::zepho::addressables::SizeFormatType::MB);
}

TEST_F(PreloaderTest, DownloadsOneKeyAtATimeInOrderAndEndsTellingItsListeners) {
  auto* p = MakePreloader();
  // Far more stalls than there are bundles, so each response is held until the loop releases it.
  host->StallNext(1000);
  host->ResetCounts();
  p->StartPreload();
  p->StartPreload();  // a second start while it runs starts nothing more
  for (size_t i = 0; i < bundleOf.size(); ++i) {
    int asked = static_cast<int>(i) + 1;
    // For i = 2 this waits until the third request has arrived and is the one being held.
    ASSERT_TRUE(Pump([&] { return host->TotalRequests() == asked && host->StalledNow() == 1; })) << i;
    // Extra frames give a second download the chance to show up before the count is checked.
    for (int f = 0; f < 5; ++f) Step();
    EXPECT_EQ(host->StalledNow(), 1) << "never two downloads of its own at once";
    host->ReleaseStalls();
  }
  ASSERT_TRUE(Pump([&] { return Over(); }));
  EXPECT_EQ(Requests(), ExpectedRequests());
  EXPECT_EQ(overs, 1);
}

TEST_F(PreloaderTest, WaitsWhileAForegroundLoadRaisesThePriority) {
  auto* p = MakePreloader();
  host->ResetCounts();
  // Raised before the start, so that even the first key has to wait.
  Application::SetBackgroundLoadingPriority(ThreadPriority::High);
  p->StartPreload();
  for (int i = 0; i < 90; ++i) Step();  // three seconds
  EXPECT_EQ(host->TotalRequests(), 0);
  // Lowering the priority is enough to go on; StartPreload is not called again.
  Application::SetBackgroundLoadingPriority(ThreadPriority::Low);
  ASSERT_TRUE(Pump([&] { return Over(); }));
  EXPECT_EQ(Requests(), ExpectedRequests());
}

TEST_F(PreloaderTest, LosingTheNetworkAbandonsThePreloadForTheRun) {
  auto* p = MakePreloader();
  host->StallNext(1);
  p->StartPreload();
  ASSERT_TRUE(Pump([&] { return host->StalledNow() == 1; }));
  // The network goes while the first download is still held. Releasing it first could let the
  // second key start before the loss is noticed.
  Device::SetInternetReachability(NetworkReachability::NotReachable);
  host->ReleaseStalls();
  ASSERT_TRUE(Pump([&] { return Over(); }));
  // Listeners are told about an abandoned preload too, so whoever waits for the end is not left
  // waiting.
  EXPECT_EQ(overs, 1);
  EXPECT_EQ(host->TotalRequests(), 1 + 0) << "nothing more after the first key";
}

// Refused mobile data differs from a lost network: the preload stops without setting the done
// flag, which leaves a later start possible.
TEST_F(PreloaderTest, MobileDataNeedsTheUsersConsentAndRegainedFocusTriesAgain) {
  auto* p = MakePreloader();
  host->ResetCounts();
  Device::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  p->StartPreload();
  for (int i = 0; i < 30; ++i) Step();
  EXPECT_FALSE(p->_IsPreloading());
  EXPECT_FALSE(AddressablesPreloader::_preloadDone()) << "waiting for a later start";
  EXPECT_EQ(host->TotalRequests(), 0);

  // The user allows mobile data; leaving the scan screen starts it, its button pauses it.
  ca::zepho::assets::AssetsController::_isLTEDownloadAllowed = true;
  p->StartPreload();
  EXPECT_TRUE(p->_IsPreloading());
  p->PausePreload();
  EXPECT_FALSE(p->_IsPreloading());

  // Back on Wi-Fi, regaining focus starts it again.
  ca::zepho::assets::AssetsController::_isLTEDownloadAllowed = false;
  Device::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  // Focus has to be lost before it can be regained, and the regained focus is what starts the
  // preload here.
  engine::Engine::SetFocused(false);
  engine::Engine::SetFocused(true);
  EXPECT_TRUE(p->_IsPreloading());
  ASSERT_TRUE(Pump([&] { return Over(); }));
  EXPECT_EQ(Requests(), ExpectedRequests());
}

TEST_F(PreloaderTest, RegainingFocusRestartsFromTheFirstKeyAfterTheRunningDownloadEnds) {
  auto* p = MakePreloader();
  // Holds the first two responses, so the focus change falls in the middle of the second download.
  host->StallNext(2);
  host->ResetCounts();
  p->StartPreload();
  ASSERT_TRUE(Pump([&] { return host->StalledNow() == 1; }));
  host->ReleaseStalls();
  ASSERT_TRUE(Pump([&] { return host->TotalRequests() == 2 && host->StalledNow() == 1; }));  // the second key
  engine::Engine::SetFocused(false);
  engine::Engine::SetFocused(true);
  for (int f = 0; f < 10; ++f) Step();
  EXPECT_EQ(host->TotalRequests(), 2) << "the restart waits for the download it found running";
  host->ReleaseStalls();
  ASSERT_TRUE(Pump([&] { return Over(); }));
  // Every bundle once: the first two were in the cache when the list began again.
  EXPECT_EQ(Requests(), ExpectedRequests());
}

TEST_F(PreloaderTest, NothingToPreloadOrASkipEndsItAtOnce) {
  // The order matters: the second case expects a real download, so the models must not be cached
  // yet, and the first case leaves them that way.
  struct Case {
    const char* name;
    bool skip, debugBuild, failQuery;
    bool downloads;
  } cases[] = {
      {"a skip in a debug build", true, true, false, false},
      {"a skip in a release build is cleared", true, false, false, true},
      {"a failed size query counts as nothing", false, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The done flag is static; left set by the case before, it would make the checks below pass
    // too early.
    AddressablesPreloader::ResetForTests();
    Application::SetIsDebugBuild(c.debugBuild);
    auto* o = engine::GameObject::Create("Preloader");
    auto* p = o->AddComponent<AddressablesPreloader>();
    p->_skip = c.skip;
    if (c.failQuery) p->_assetRefs = {engine::content::AssetReference("ffffffffffffffffffffffffffffffff")};
    preloader = p;
    p->CalculateSize();
    ASSERT_TRUE(Pump([p] { return p->_SizeCalculated(); }));
    if (c.failQuery) {
      // A failed query reports -1 and not 0, and StartPreload treats it as nothing to do.
      EXPECT_EQ(p->GetPreLoadSize()._byteSize, -1);
    }
    p->StartPreload();
    if (c.downloads) {
      EXPECT_TRUE(p->_IsPreloading());
      ASSERT_TRUE(Pump([&] { return Over(); }));
    } else {
      EXPECT_TRUE(AddressablesPreloader::_preloadDone());
      // The flag is set during StartPreload, but the component only disappears with the next
      // frame.
      Step();
      EXPECT_FALSE(preloader) << "the preloader removed itself";
    }
  }
  Application::SetIsDebugBuild(false);
}

TEST_F(PreloaderTest, EverythingCachedMeansNothingToPreload) {
  auto* p = MakePreloader();
  p->StartPreload();
  ASSERT_TRUE(Pump([&] { return Over(); }));
  // Clears the done flag of the first run, so that the check below proves the second start set it.
  // The downloaded bundles stay cached.
  AddressablesPreloader::ResetForTests();
  auto* again = MakePreloader();
  EXPECT_EQ(again->GetPreLoadSize()._byteSize, 0);
  host->ResetCounts();
  again->StartPreload();
  EXPECT_TRUE(AddressablesPreloader::_preloadDone());
  EXPECT_EQ(host->TotalRequests(), 0);
}

}  // namespace
