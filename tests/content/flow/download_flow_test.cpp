// The foreground download flow end to end: the content host serves the bundles, the
// window manager shows the download windows, and the test answers them as a user would.
#include <gtest/gtest.h>

#include <optional>

#include "content/asset_download.h"
#include "content/asset_download_handle.h"
#include "content/asset_input.h"
#include "platform/device/android.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "tests/content/flow/flow_fixture.h"

namespace flowtest {

// A dinosaur as the catalogue would hand it over, with its own content rule.
struct Dino {
  engine::content::AssetReference model;
  std::optional<engine::content::AssetReference> scene;
};

// The model comes first and the scene, if there is one, second, so the list holds one or two keys
// and is never empty. For "Model" and "Paddock" that is the order in which the dinosaur test
// expects the two bundles in the host's request log.
std::vector<engine::content::AssetReference> DinoContentKeys(const Dino& dino) {
  std::vector<engine::content::AssetReference> keys{dino.model};
  if (dino.scene) keys.push_back(*dino.scene);
  return keys;
}

}  // namespace flowtest

namespace kuvo::testing {
namespace {

using ca::zepho::assets::AssetDownload;
using ca::zepho::assets::AssetDownloadHandle;
using ca::zepho::assets::AssetInput;
using ca::zepho::assets::AssetSizeHandle;
using ca::zepho::assets::DownloadWindowAddresses;
using ca::zepho::assets::FailedOperationType;
using ca::zepho::ui::WindowReference;
using engine::content::AsyncOperationStatus;

constexpr std::int64_t kMiB = 1024 * 1024;

class DownloadFlowTest : public FlowTest {
 protected:
  // Measures what is still to fetch for the label and takes zero bytes as cached. The status has
  // to be checked as well: the result of Pump is dropped here, so a query that failed or did not
  // finish in time must not pass for an empty download.
  bool Cached(const std::string& label) {
    AssetSizeHandle size(AssetLabelReference(label), false);
    Pump([&] { return !size.keepWaiting(); });
    return size.status() == AsyncOperationStatus::Succeeded && size.byteSize() == 0;
  }
};

TEST_F(DownloadFlowTest, WithNothingMissingOrNothingMeasurableNoWindowOpens) {
  // Fetches both bundles directly, not through the controller. The "dino" case then has nothing
  // left to download, and the controller still has no download handle of its own when the test
  // looks for one at the end.
  AssetDownloadHandle warmUp(AssetLabelReference("dino"), false);
  ASSERT_TRUE(Pump([&] { return !warmUp.keepWaiting(); }));
  // The warm-up made real requests. Without this reset they would count in the zero expected of
  // the two cases.
  host->ResetCounts();
  struct Case {
    const char* label;
    int successes, failures;
  } cases[] = {{"dino", 1, 0}, {"nothing-has-this-label", 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto run = Start(c.label);
    ASSERT_TRUE(Pump([&] { return run->ended(); }));
    // Ten more frames give a late window or a second callback the time to turn up before the exact
    // counts are compared.
    Step(10);
    EXPECT_EQ(run->successes, c.successes);
    EXPECT_EQ(run->failures, c.failures);
  }
  EXPECT_EQ(Shown(), std::vector<std::string>{});
  EXPECT_EQ(host->TotalRequests(), 0);
  EXPECT_FALSE(controller->currentDownloadHandle().has_value());
}

// The order of the cases matters: the two refusals leave the model uncached, so the accepting case
// still has something to fetch. With that case anywhere but last, the next run would find nothing
// missing and open no confirmation.
TEST_F(DownloadFlowTest, TheUserConfirmsOrDeclinesBeforeTheDownload) {
  struct Case {
    const char* name;
    std::function<void()> answer;
    bool downloads;
  } cases[] = {
      {"decline", [] { ASSERT_TRUE(Tap("Decline")); }, false},
      {"back key", [] { engine::ui::UiDriver::PressBack(); }, false},
      {"accept", [] { ASSERT_TRUE(Tap("Accept")); }, true},
  };
  controller->SetAskForConfirmation(true);
  // 500 KB claimed: the size line shows the compact value with the unit text.
  Describe({{"size", 500 * 1024}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture keeps adding to this list for the whole test, so each case empties it before its
    // run starts.
    shown.clear();
    auto run = Start("model");
    ASSERT_TRUE(WaitForPopup("AssetConfirm"));
    EXPECT_EQ(Text("Size"), "Download size: 500MB");
    EXPECT_EQ(Text("Title"), "Download this content?");
    c.answer();
    ASSERT_TRUE(Pump([&] { return run->ended(); }));
    ASSERT_TRUE(WaitForPopup(""));
    EXPECT_EQ(run->successes, c.downloads ? 1 : 0);
    EXPECT_EQ(run->failures, c.downloads ? 0 : 1);
    EXPECT_EQ(Shown(), c.downloads ? (std::vector<std::string>{"AssetConfirm", "AssetDownload"})
                                   : std::vector<std::string>{"AssetConfirm"});
    // The host's counts are not reset between cases. The expected 0, 0 and 1 are running totals,
    // which also holds only while the accepting case stays last.
    EXPECT_EQ(host->RequestCount("model.bundle"), c.downloads ? 1 : 0);
  }
  EXPECT_TRUE(Cached("model"));
}

// The limit is exclusive: 2 * 1024 * 1024 = 2,097,152 bytes pass without a question on carrier
// data, and one byte more brings up the warning. On the local network even 50 MiB go through
// unasked.
TEST_F(DownloadFlowTest, OnCarrierDataOnlyADownloadAboveTheThresholdIsWarnedOf) {
  struct Case {
    NetworkReachability network;
    std::int64_t claimedBytes;
    bool warned;
  } cases[] = {
      {NetworkReachability::ReachableViaLocalAreaNetwork, 50 * kMiB, false},
      {NetworkReachability::ReachableViaCarrierDataNetwork, 2097152, false},
      {NetworkReachability::ReachableViaCarrierDataNetwork, 2097153, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.claimedBytes);
    Device::SetInternetReachability(c.network);
    engine::content::Addressables::ClearCache();  // each case has something to fetch
    // The catalogue's claim is what gets measured, so it must be in place before the run starts.
    // The bundle itself stays small whatever size is claimed.
    Describe({{"size", c.claimedBytes}});
    shown.clear();
    auto run = Start("model");
    if (c.warned) {
      ASSERT_TRUE(WaitForPopup("AssetMobileData"));
      // 2,097,153 bytes are a hair over 2 MiB and print as a plain 2, since the size is shown
      // without decimals.
      EXPECT_EQ(Text("Size"), "This uses 2MB of mobile data");
      ASSERT_TRUE(Tap("Accept"));
    }
    ASSERT_TRUE(Pump([&] { return run->ended(); }));
    EXPECT_EQ(run->successes, 1);
    EXPECT_EQ(Shown(), c.warned ? (std::vector<std::string>{"AssetMobileData", "AssetDownload"})
                                : std::vector<std::string>{"AssetDownload"});
    // The run can end while the window is still closing. Waiting for an empty, idle layer keeps
    // this case's windows out of the next one's list.
    ASSERT_TRUE(WaitForPopup(""));
  }
  // Declining the warning gives up without fetching; it never touches the run-wide consent.
  engine::content::Addressables::ClearCache();
  // The three cases above each fetched the bundle, so the counts go back to zero for the check
  // that declining fetches nothing.
  host->ResetCounts();
  // The device is still on carrier data from the last case, and 3 MiB = 3,145,728 bytes lie above
  // the limit, so the warning is due again.
  Describe({{"size", 3 * kMiB}});
  auto run = Start("model");
  ASSERT_TRUE(WaitForPopup("AssetMobileData"));
  ASSERT_TRUE(Tap("Decline"));
  ASSERT_TRUE(Pump([&] { return run->ended(); }));
  EXPECT_EQ(run->failures, 1);
  EXPECT_EQ(host->TotalRequests(), 0);
  EXPECT_FALSE(AssetsController::_isLTEDownloadAllowed);
}

// Both questions apply here: confirmation is switched on, and 10 MiB on carrier data exceed the
// warning limit. Accepting the first does not answer the second, and the download window opens
// only after both.
TEST_F(DownloadFlowTest, ConfirmationComesBeforeTheCarrierDataWarning) {
  controller->SetAskForConfirmation(true);
  Device::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  Describe({{"size", 10 * kMiB}});
  auto run = Start("model");
  ASSERT_TRUE(WaitForPopup("AssetConfirm"));
  ASSERT_TRUE(Tap("Accept"));
  ASSERT_TRUE(WaitForPopup("AssetMobileData"));
  ASSERT_TRUE(Tap("Accept"));
  ASSERT_TRUE(Pump([&] { return run->ended(); }));
  EXPECT_EQ(run->successes, 1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"AssetConfirm", "AssetMobileData", "AssetDownload"}));
}

// Free space is 50 * 1,048,576 = 52,428,800 bytes. A claim of 60,000,000 does not fit and leads to
// the storage window, while 40,000,000 fits and leads to the general error window.
TEST_F(DownloadFlowTest, AFailureWithNetworkShowsTheStorageOrTheErrorWindowByFreeSpace) {
  Device::SetFreeStorageBytes(50 * kMiB);
  struct Case {
    std::int64_t claimedBytes;
    const char* window;
  } cases[] = {{60000000, "AssetStorage"}, {40000000, "AssetError"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    Describe({{"size", c.claimedBytes}});
    // One failed request is enough to fail the download, because Describe sets the bundle's retry
    // count to 0. Each case needs its own failure, as the previous one used up the last.
    host->FailNext(1);
    shown.clear();
    auto run = Start("model");
    ASSERT_TRUE(WaitForPopup(c.window));
    // The handle reports the same error in both cases, so the choice of window rests on the free
    // space and not on the kind of failure.
    EXPECT_EQ(controller->currentDownloadHandle()->error(), FailedOperationType::OperationFailed);
    // The error options hold no size: the storage window keeps its authored line.
    if (std::string(c.window) == "AssetStorage") {
      EXPECT_EQ(Text("Size"), "");
    }
    // The failure callback is held back while the error window is open, since the user may still
    // ask for a retry.
    EXPECT_FALSE(run->ended());
    // Give up here; the next case starts afresh.
    ASSERT_TRUE(Tap(std::string(c.window) == "AssetStorage" ? "Decline" : "Close"));
    ASSERT_TRUE(Pump([&] { return run->ended(); }));
    EXPECT_EQ(run->failures, 1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"AssetDownload", c.window}));
    ASSERT_TRUE(WaitForPopup(""));
  }
}

// Failed attempts stay inside the run: each retry opens a new download window, and the callbacks
// hear only of the final success.
TEST_F(DownloadFlowTest, AFailureIsRetriedAsOftenAsTheUserAsks) {
  host->FailNext(2);
  auto run = Start("model");
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    ASSERT_TRUE(WaitForPopup("AssetError"));
    EXPECT_EQ(Text("Title"), "The download failed");
    ASSERT_TRUE(Tap("Retry"));
  }
  ASSERT_TRUE(Pump([&] { return run->ended(); }));
  ASSERT_TRUE(WaitForPopup(""));
  EXPECT_EQ(run->successes, 1);
  EXPECT_EQ(run->failures, 0);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"AssetDownload", "AssetError", "AssetDownload", "AssetError",
                                               "AssetDownload"}));
  // Two failed requests and the one that succeeds make three. The number depends on the bundle's
  // retry count of 0; with retries of its own, the provider would use up the prepared failures
  // before the user was asked.
  EXPECT_EQ(host->RequestCount("model.bundle"), 3);
  EXPECT_TRUE(Cached("model"));
}

TEST_F(DownloadFlowTest, OfflineTheNoNetworkWindowRetriesOnReturnFromTheWifiSettings) {
  // Set before the run starts. The download window still comes first, and the no-network window
  // replaces it once the attempt has failed.
  Device::SetInternetReachability(NetworkReachability::NotReachable);
  auto run = Start("dino");
  ASSERT_TRUE(WaitForPopup("AssetNoInternet"));
  EXPECT_EQ(controller->currentDownloadHandle()->error(), FailedOperationType::NoInternet);
  ASSERT_TRUE(Tap("Wifi"));
  ASSERT_TRUE(Pump([] { return !engine::android::Android::startedActivities().empty(); }));
  EXPECT_EQ(engine::android::Android::startedActivities().back().action, "android.settings.WIFI_SETTINGS");
  // The user connects in the settings and comes back: no further tap needed.
  engine::Engine::SetFocused(false);
  // The network has to be back before the focus is, because regaining focus is what sets off the
  // retry. In the other order the new attempt could start offline and fail again.
  Device::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  Step();
  engine::Engine::SetFocused(true);
  ASSERT_TRUE(Pump([&] { return run->ended(); }));
  ASSERT_TRUE(WaitForPopup(""));
  EXPECT_EQ(run->successes, 1);
  EXPECT_EQ(run->failures, 0);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"AssetDownload", "AssetNoInternet", "AssetDownload"}));
}

TEST_F(DownloadFlowTest, AcceptingMobileDataInTheWifiErrorWindowAllowsItAndRetries) {
  // Swaps the window for a missing network for the variant that also offers mobile data, the one
  // with the "UseMobileData" button.
  controller->SetNoInternet(WindowReference(DownloadWindowAddresses::ERROR_WIFI));
  Device::SetInternetReachability(NetworkReachability::NotReachable);
  // The consent is a static member, so it does not belong to a single controller. Checking that it
  // starts out false makes the later true attributable to the tap.
  EXPECT_FALSE(AssetsController::_isLTEDownloadAllowed);
  auto run = Start("dino");
  ASSERT_TRUE(WaitForPopup("AssetErrorWifi"));
  // Carrier data must be reachable before the tap, since the tap retries as well as giving
  // consent.
  Device::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  ASSERT_TRUE(Tap("UseMobileData"));
  ASSERT_TRUE(Pump([&] { return run->ended(); }));
  EXPECT_TRUE(AssetsController::_isLTEDownloadAllowed);
  EXPECT_EQ(run->successes, 1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"AssetDownload", "AssetErrorWifi", "AssetDownload"}));
}

TEST_F(DownloadFlowTest, TheUsersCancelAbortsAndShowsTheCancellationWindow) {
  struct Case {
    const char* name;
    std::function<void()> cancel;
  } cases[] = {
      {"cancel button", [] { ASSERT_TRUE(Tap("Cancel")); }},
      {"back key", [] { engine::ui::UiDriver::PressBack(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Holding one request at the host keeps the download unfinished for as long as the test needs,
    // so the cancel meets a transfer that is really under way.
    host->StallNext(1);
    shown.clear();
    auto run = Start("dino");
    ASSERT_TRUE(WaitForPopup("AssetDownload"));
    ASSERT_TRUE(Pump([&] { return host->StalledNow() == 1; }));
    // The cast is unchecked. It relies on the wait above, which has established that the layer
    // shows the "AssetDownload" template.
    auto* window = static_cast<AssetDownload*>(UI::GetWindow(WindowLayers::Popup));
    EXPECT_TRUE(window->allowAbortDownload());
    c.cancel();
    ASSERT_TRUE(Pump([&] { return run->ended(); }));
    // The stall is lifted only after the run has ended, so the end can come from the cancel alone
    // and not from a finished transfer.
    host->ReleaseStalls();
    EXPECT_EQ(run->failures, 1);
    EXPECT_EQ(run->successes, 0);
    EXPECT_EQ(controller->currentDownloadHandle()->error(), FailedOperationType::Aborted);
    // The run has already reported its failure by now: the cancellation window only informs, and
    // its "Ok" is not waited for.
    ASSERT_TRUE(WaitForPopup("AssetCancelled"));
    EXPECT_EQ(Text("Title"), "Download cancelled");
    ASSERT_TRUE(Tap("Ok"));
    ASSERT_TRUE(WaitForPopup(""));
    // The released request may still deliver its data. These frames would let a late success show
    // itself, and the count must stay at 0.
    Step(10);
    EXPECT_EQ(run->successes, 0);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"AssetDownload", "AssetCancelled"}));
  }
}

// The last argument of Start forbids aborting. The stalled request keeps the window open while the
// back key is tried, and the run ends only once the host lets the data through.
TEST_F(DownloadFlowTest, WithoutAbortTheCancelIsHiddenAndTheBackKeySwallowed) {
  host->StallNext(1);
  auto run = Start("dino", false);
  ASSERT_TRUE(WaitForPopup("AssetDownload"));
  auto* window = static_cast<AssetDownload*>(UI::GetWindow(WindowLayers::Popup));
  EXPECT_FALSE(window->allowAbortDownload());
  EXPECT_FALSE(window->transform()->Find("Cancel")->gameObject()->activeSelf());
  ASSERT_TRUE(Pump([&] { return host->StalledNow() == 1; }));
  engine::ui::UiDriver::PressBack();
  // Time for the back key to take effect if it were not swallowed; the window and the run must
  // both be unchanged afterwards.
  Step(10);
  EXPECT_EQ(Popup(), "AssetDownload");
  EXPECT_FALSE(run->ended());
  host->ReleaseStalls();
  ASSERT_TRUE(Pump([&] { return run->ended(); }));
  EXPECT_EQ(run->successes, 1);
  ASSERT_TRUE(WaitForPopup(""));
}

// A broken window set-up or a window someone else closes ends the run at once as declined,
// instead of leaving it waiting for an answer that never comes.
TEST_F(DownloadFlowTest, AQuestionThatCannotBeAnsweredEndsTheRunAsDeclined) {
  // Has to exist before the first case runs, because the warning about the invalid key, checked
  // after the loop, is logged during a run.
  engine::LogCapture log;
  struct Case {
    const char* name;
    std::function<void(AssetsController&)> setUp;
    // What happens while the question is on show (none: nothing shows).
    std::function<void()> meanwhile;
    std::vector<std::string> shown;
  } cases[] = {
      {"confirmation reference invalid",
       [](AssetsController& c) {
         c.SetAskForConfirmation(true);
         c.SetConfirmation(WindowReference("not-a-window"));
       },
       nullptr, {}},
      {"carrier-data warning without a template",
       [](AssetsController& c) {
         Device::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
         c.SetLTEWarning(WindowReference("0123456789abcdef0123456789abcdef"));
       },
       nullptr, {}},
      {"confirmation closed with its layer",
       [](AssetsController& c) { c.SetAskForConfirmation(true); },
       [] { UI::Close(WindowLayers::Popup); }, {"AssetConfirm"}},
      {"confirmation replaced by another window",
       [](AssetsController& c) { c.SetAskForConfirmation(true); },
       [] { UI::Open<Window>(WindowReference(DownloadWindowAddresses::CANCELLATION)); },
       {"AssetConfirm", "AssetCancelled"}},
  };
  // 3 MiB lie above the carrier-data limit, so the second case really gets as far as the warning
  // whose template is missing.
  Describe({{"size", 3 * kMiB}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The usual windows and the local network are restored first, and setUp then changes what its
    // case is about. The other way round, these two lines would undo the case.
    ca::zepho::assets::ConfigureDownloadWindows(*controller);
    Device::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    c.setUp(*controller);
    shown.clear();
    auto run = Start("model");
    if (c.meanwhile) {
      ASSERT_TRUE(WaitForPopup("AssetConfirm"));
      c.meanwhile();
    }
    ASSERT_TRUE(Pump([&] { return run->ended(); }, 5));
    EXPECT_EQ(run->failures, 1);
    EXPECT_EQ(run->successes, 0);
    // A download window opening late, after the declined question, would show up in these frames
    // and spoil the list.
    Step(10);
    EXPECT_EQ(Shown(), c.shown);
    // The replacing window of the last case is still open, as nobody answers it. Closing the layer
    // gives every case the same empty start.
    UI::Close(WindowLayers::Popup);
    ASSERT_TRUE(WaitForPopup(""));
  }
  EXPECT_EQ(host->TotalRequests(), 0);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "not a valid window key"));
}

// Closing the layer counts as giving up, not as a retry: the run fails once, although no button
// was tapped.
TEST_F(DownloadFlowTest, AnErrorWindowClosedFromOutsideGivesUp) {
  host->FailNext(1);
  auto run = Start("dino");
  ASSERT_TRUE(WaitForPopup("AssetError"));
  UI::Close(WindowLayers::Popup);
  ASSERT_TRUE(Pump([&] { return run->ended(); }));
  EXPECT_EQ(run->failures, 1);
  // An invalid failure window gives up too, without a window of its own.
  controller->SetError(WindowReference("not-a-window"));
  // The first failure is used up, so the second run needs one of its own to reach the invalid
  // error window.
  host->FailNext(1);
  shown.clear();
  auto second = Start("dino");
  ASSERT_TRUE(Pump([&] { return second->ended(); }));
  EXPECT_EQ(second->failures, 1);
  ASSERT_TRUE(WaitForPopup("AssetDownload"));  // nothing replaced it
  EXPECT_EQ(Shown(), std::vector<std::string>{"AssetDownload"});
}

// One call fetches both bundles and hands back the very pointer it was given. The dinosaur is not
// copied, so it has to outlive the download.
TEST_F(DownloadFlowTest, ADinosaursModelAndPaddockSceneComeInOneRun) {
  flowtest::Dino dino{engine::content::AssetReference("Model"), engine::content::AssetReference("Paddock")};
  const flowtest::Dino* received = nullptr;
  int failures = 0;
  controller->DownloadDino(&dino, [&](flowtest::Dino* d) { received = d; }, [&] { ++failures; }, true);
  ASSERT_TRUE(Pump([&] { return received || failures; }));
  EXPECT_EQ(received, &dino);
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(host->RequestLog(), (std::vector<std::string>{"model.bundle", "paddock.bundle"}));
  // A missing dinosaur fails at once.
  controller->DownloadDino<flowtest::Dino>(nullptr, nullptr, [&] { ++failures; }, true);
  // No frame is pumped between the call and this check, so the failure callback must have run
  // before DownloadDino returned.
  EXPECT_EQ(failures, 1);
}

// A second creation returns the existing controller, and loading another scene neither destroys
// nor doubles it. The run at the end shows that the survivor still downloads.
TEST_F(DownloadFlowTest, TheHolderKeepsTheFirstControllerAcrossSceneChanges) {
  auto* second = ca::zepho::assets::CreateAssetsControllers();
  EXPECT_EQ(second, controller);
  engine::SceneManager::RegisterScene("Elsewhere", [](engine::Scene&) {});
  engine::SceneManager::LoadScene("Elsewhere");
  Step(2);
  auto all = engine::GameObject::FindObjectsOfType<AssetsController>();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0], controller);
  auto run = Start("dino");
  ASSERT_TRUE(Pump([&] { return run->ended(); }));
  EXPECT_EQ(run->successes, 1);
}

}  // namespace
}  // namespace kuvo::testing
