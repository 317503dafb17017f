/*
 * Runs the bootstrap from start to menu and through its failures: too little space, no network, a
 * failed fetch, a failed download and a failed scene load. Each test arranges the servers and the
 * device, calls StartApp, waits for a popup or for the HUD, and compares the step numbers recorded
 * in _steps. Those numbers show where a retry resumes: at 1 after a space failure, at 2 after a
 * fetch failure and at 3 after a download or load failure. Conditions that the bootstrap reads
 * early have to be set before StartApp.
 */
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "backend/appcms/vobo_cms.h"
#include "content/assets_controller.h"
#include "core/startup/bootstrap.h"
#include "core/startup/error_controller.h"
#include "core/startup/startup_templates.h"
#include "framework/ui/window_layers.h"
#include "platform/content/bundle_store.h"
#include "platform/device/device.h"
#include "platform/engine/application.h"
#include "platform/engine/files.h"
#include "platform/engine/prefs.h"
#include "tests/core/startup/startup_fixture.h"

namespace kuvo::testing {
namespace {

namespace fs = std::filesystem;
using ca::zepho::Bootstrap;
using ca::zepho::StartupTemplates;
using engine::device::Device;
using engine::device::NetworkReachability;

constexpr int kOverLoading = static_cast<int>(ca::zepho::ui::WindowLayers::OverLoading);
constexpr int kHudLayer = static_cast<int>(ca::zepho::ui::WindowLayers::HUD);
constexpr std::uint64_t kMiB = 1024 * 1024;

// Shown returns the name of the window's instance, which is the template name with this suffix, so
// expected names go through here.
std::string Clone(const char* name) { return std::string(name) + "(Clone)"; }

// The steps of an undisturbed run in reporting order. Tests compare the whole list, so a missing,
// repeated or renamed step fails them.
const std::vector<std::pair<int, std::string>>& AllSteps() {
  static const std::vector<std::pair<int, std::string>> steps{
      {1, "Min Space"},          {2, "Fetch CMS files"}, {3, "Initialize game"},
      {4, "Download Main Scene"}, {5, "Download HUD"},    {6, "Download Dino Asset"},
      {7, "Setup Game"},          {8, "Load game"},       {9, "Bootstrap over"}};
  return steps;
}

// Keeps the numbers alone, for tests where a retry repeats steps and the order is what matters.
std::vector<int> Numbers(const std::vector<std::pair<int, std::string>>& steps) {
  std::vector<int> out;
  for (auto& s : steps) out.push_back(s.first);
  return out;
}

TEST_F(StartupTest, FirstRunReportsEveryStepCachesTheBundlesAndOpensTheMenuShell) {
  Serve();
  StartApp();
  ASSERT_TRUE(EnterApp()) << "overloading shows '" << Shown(kOverLoading) << "'";
  EXPECT_EQ(_steps, AllSteps());
  EXPECT_EQ(Shown(kHudLayer), Clone(kMenuName.c_str()));
  // EnterApp returns once the HUD is up, and the loading layer may close some frames later, so
  // this waits instead of checking at once.
  EXPECT_TRUE(Run([] { return Shown(kOverLoading).empty(); }));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Bootstrap::BOOTSTRAP_COMPLETED), 1);
  EXPECT_EQ(engine::Application::backgroundLoadingPriority(), engine::ThreadPriority::Low);
  EXPECT_TRUE(ca::zepho::VoboCMS::AllFilesReceived());
  EXPECT_TRUE(fs::exists(dataFolder() / "ServerDate.bin"));
  // The cache is asked with the same hash that UseCatalog put in the catalogue; another hash would
  // count as another version.
  for (const char* bundle : {"startup-main", "startup-hud", "startup-essential"})
    EXPECT_TRUE(engine::content::BundleStore::IsVersionCached(bundle, VersionHashOf(bundle))) << bundle;
  // The start-up scene is gone with its components; the window manager stays.
  EXPECT_EQ(engine::GameObject::FindObjectOfType<Bootstrap>(), nullptr);
}

TEST_F(StartupTest, SecondRunStartsFromTheCacheWithoutDownloadingOrMeasuringSpace) {
  Serve();
  StartApp();
  ASSERT_TRUE(EnterApp());
  NextRun();
  // Counted from here, so the downloads of the first run are left out. The host serves bundles
  // only, so the zero expected below says nothing about CMS requests.
  _host->ResetCounts();
  // With the completion key stored, the space check is passed without measuring.
  Device::SetFreeStorageBytes(0);
  StartApp();
  ASSERT_TRUE(EnterApp()) << "overloading shows '" << Shown(kOverLoading) << "'";
  EXPECT_EQ(_steps, AllSteps());
  EXPECT_EQ(_host->TotalRequests(), 0);
  EXPECT_EQ(Shown(kHudLayer), Clone(kMenuName.c_str()));
}

TEST_F(StartupTest, TooLittleSpaceOpensOneNoSpacePopupUntilARetryFindsEnough) {
  Serve();
  // One MiB under the 100 MiB limit. Step 1 is reported before the check fails, which is why it
  // appears in the list although nothing follows it.
  Device::SetFreeStorageBytes(99 * kMiB);
  StartApp();
  ASSERT_TRUE(Run([] { return Shown(kOverLoading) == Clone(StartupTemplates::NO_SPACE); }));
  // A few extra frames give a wrongly continued bootstrap time to report step 2 or start a fetch.
  Step(5);
  EXPECT_EQ(Numbers(_steps), std::vector<int>{1});
  EXPECT_FALSE(_bootstrap->_VoboCMS()->fetching());
  EXPECT_FALSE(fs::exists(ca::zepho::VoboCMS::_persistentPath() / ca::zepho::VoboCMS::MANIFEST));

  // Later failures, and a fetch completion arriving behind the popup, change nothing.
  _bootstrap->_error->OnCmsError();
  _bootstrap->_error->OnDownloadFailed();
  _bootstrap->StartBootstrapProcess();
  Step(5);
  EXPECT_EQ(Shown(kOverLoading), Clone(StartupTemplates::NO_SPACE));
  EXPECT_EQ(Numbers(_steps), std::vector<int>{1});
  EXPECT_FALSE(_bootstrap->_Running());

  // Still one MiB short: a new popup replaces the old one.
  ASSERT_TRUE(Press(kOverLoading, "Retry"));
  // The old and the new popup have the same name, so no condition on Shown could tell them apart;
  // a fixed number of frames is stepped instead. The second 1 in the list proves that the check
  // ran again.
  Step(30);
  EXPECT_EQ(Shown(kOverLoading), Clone(StartupTemplates::NO_SPACE));
  EXPECT_EQ(Numbers(_steps), (std::vector<int>{1, 1}));

  // Exactly 100 MiB passes.
  Device::SetFreeStorageBytes(static_cast<std::uint64_t>(Bootstrap::SPACE_REQUIRED));
  ASSERT_TRUE(Press(kOverLoading, "Retry"));
  ASSERT_TRUE(EnterApp()) << "overloading shows '" << Shown(kOverLoading) << "'";
  // The list still holds the failed attempts, so only its two ends are checked.
  EXPECT_EQ(_steps.front().first, 1);
  EXPECT_EQ(_steps.back().second, "Bootstrap over");
}

TEST_F(StartupTest, NoNetworkOpensTheNoInternetPopupWhoseRetryFetchesAgain) {
  Serve();
  Device::SetInternetReachability(NetworkReachability::NotReachable);
  StartApp();
  ASSERT_TRUE(Run([] { return Shown(kOverLoading) == Clone(StartupTemplates::NO_INTERNET); }))
      << "overloading shows '" << Shown(kOverLoading) << "'";
  EXPECT_EQ(Numbers(_steps), (std::vector<int>{1, 2}));

  Device::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  ASSERT_TRUE(Press(kOverLoading, "Retry"));
  ASSERT_TRUE(EnterApp()) << "overloading shows '" << Shown(kOverLoading) << "'";
  // The failure came in step 2 and the retry begins there, so 2 appears twice while the space
  // check of step 1 is not repeated.
  EXPECT_EQ(Numbers(_steps), (std::vector<int>{1, 2, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(StartupTest, CmsFailureRetryDeletesTheCmsFoldersAndFetchesAgain) {
  // No backend yet: the fetch fails with the network up.
  StartApp();
  // Waits up to 120 seconds, twice the default, for the fetch to give up.
  ASSERT_TRUE(Run([] { return Shown(kOverLoading) == Clone(StartupTemplates::CMS_FAILED); }, 120))
      << "overloading shows '" << Shown(kOverLoading) << "'";
  fs::path stale = ca::zepho::VoboCMS::_releasesPath() / "stale";
  // A marker planted in the releases folder, to show that the retry really deletes it.
  engine::files::WriteAllBytesAtomic(stale, "left over");

  Serve();
  ASSERT_TRUE(Press(kOverLoading, "Retry"));
  // Checked with no frame in between, so the deletion has to happen inside the click handler,
  // before the new fetch writes anything.
  EXPECT_FALSE(fs::exists(stale));
  ASSERT_TRUE(EnterApp()) << "overloading shows '" << Shown(kOverLoading) << "'";
  EXPECT_EQ(Numbers(_steps), (std::vector<int>{1, 2, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(StartupTest, DownloadFailureRetryRestartsAtStepThreeWithoutFetchingOrInitialisingAgain) {
  Serve();
  // Set before the start so that the first bundle request fails. That is the main scene's, hence a
  // list ending at step 4.
  _host->FailNext(1);
  StartApp();
  ASSERT_TRUE(Run([] { return Shown(kOverLoading) == Clone(StartupTemplates::DOWNLOAD_OR_LOAD_FAILED); }))
      << "overloading shows '" << Shown(kOverLoading) << "'";
  EXPECT_EQ(Numbers(_steps), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_TRUE(_bootstrap->_error->_isDownloadError());
  EXPECT_TRUE(_bootstrap->_AlreadyInit());
  // A failed handle must be let go, or the retry could pick up the old result instead of
  // downloading again.
  EXPECT_FALSE(_bootstrap->_PrivateDownloadHandle().IsValid());

  // Cleared so that the list below shows the retry alone. It starts at 3 with no 2, so the CMS
  // files are not fetched again.
  _steps.clear();
  ASSERT_TRUE(Press(kOverLoading, "Retry"));
  ASSERT_TRUE(EnterApp()) << "overloading shows '" << Shown(kOverLoading) << "' after steps "
                           << ::testing::PrintToString(Numbers(_steps)) << " and requests "
                           << ::testing::PrintToString(_host->RequestLog());
  EXPECT_EQ(Numbers(_steps), (std::vector<int>{3, 4, 5, 6, 7, 8, 9}));
}

// One case of the mobile data test. The name becomes part of the test's name, so it must be unique
// and made of letters, digits or underscores.
struct MobileDataCase {
  const char* name;
  long long modelBundleSize;  // three dinosaur bundles are preloaded
  const char* warning;
};

class StartupMobileDataTest : public StartupTest, public ::testing::WithParamInterface<MobileDataCase> {};

TEST_P(StartupMobileDataTest, PreloadSizeChoosesTheWarning) {
  Serve();
  // Replaces the catalogue that SetUp installed, so it must come before StartApp. The dinosaur
  // bundles then add up to 3 * 1,800,000 = 5,400,000 bytes in the large case and 3,000 in the
  // small one.
  UseCatalog(GetParam().modelBundleSize);
  Device::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  StartApp(true);
  std::string expected = Clone(GetParam().warning);
  ASSERT_TRUE(Run([&] { return Shown(kOverLoading) == expected; }))
      << "overloading shows '" << Shown(kOverLoading) << "'";
  // The large case has one more popup to accept before the AR warning. In the small case the AR
  // warning is already showing, and EnterApp finds it at once.
  if (expected == Clone(StartupTemplates::WIFI_WARNING)) {
    ASSERT_TRUE(Press(kOverLoading, "Accept"));
    EXPECT_TRUE(ca::zepho::assets::AssetsController::_isLTEDownloadAllowed);
  }
  ASSERT_TRUE(EnterApp()) << "overloading shows '" << Shown(kOverLoading) << "'";
}

INSTANTIATE_TEST_SUITE_P(Sizes, StartupMobileDataTest,
                         ::testing::Values(MobileDataCase{"Large", 1800000, StartupTemplates::WIFI_WARNING},
                                           MobileDataCase{"Small", 1000, StartupTemplates::AR_WARNING}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTest, MainSceneLoadFailureOpensTheLoadPopupWhoseRetryEntersTheApp) {
  Serve();
  // SetUp has already registered the main scene, so a new run without it is needed. The bundle
  // still downloads; it is the load that fails.
  NextRun(false);
  StartApp();
  const std::string ar = Clone(StartupTemplates::AR_WARNING);
  ASSERT_TRUE(Run([&] { return Shown(kOverLoading) == ar; })) << "overloading shows '" << Shown(kOverLoading) << "'";
  ASSERT_TRUE(Press(kOverLoading, "Continue"));
  ASSERT_TRUE(Run([] { return Shown(kOverLoading) == Clone(StartupTemplates::DOWNLOAD_OR_LOAD_FAILED); }))
      << "overloading shows '" << Shown(kOverLoading) << "'";
  // Download and load failures share one popup template, so this flag is what tells them apart.
  EXPECT_FALSE(_bootstrap->_error->_isDownloadError());
  EXPECT_FALSE(_bootstrap->_PublicDownloadHandle().IsValid());
  EXPECT_EQ(_bootstrap->_PublicDownloadCompletion(), std::nullopt);

  // Registered before Retry is pressed, so the second load can succeed. The retry goes from step 3
  // through the AR warning again, which EnterApp waits for.
  RegisterMainScene();
  _steps.clear();
  ASSERT_TRUE(Press(kOverLoading, "Retry"));
  ASSERT_TRUE(EnterApp()) << "overloading shows '" << Shown(kOverLoading) << "'";
  EXPECT_EQ(Numbers(_steps), (std::vector<int>{3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(Shown(kHudLayer), Clone(kMenuName.c_str()));
}

}  // namespace
}  // namespace kuvo::testing
