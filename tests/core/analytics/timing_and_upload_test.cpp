/*
 * Drives the analytics facade with a clock set by hand and a local ingest server, and compares the
 * exact records and upload bodies that come out. Events land both in the fixture's list of
 * records, which Take returns and empties, and in the client's buffer, which is sent on start, on
 * a 150-second timer, on pause and on quit. Tests therefore call Take before the event they
 * measure, to drop what the setup recorded, and move the time with At first. Uploads finish in the
 * background, so checks on bodies come after WaitForUploads or a loop of Steps.
 */
#include "tests/core/analytics/analytics_fixture.h"
#include "core/analytics/analytics_feature.h"
#include "framework/ui/canvas_group_animations.h"
#include "framework/ui/kuvo_ui_content.h"
#include "framework/ui/ui.h"
#include "framework/ui/window.h"
#include "framework/ui/window_layers.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/engine/files.h"
#include "platform/ui/button.h"

namespace {

using ca::zepho::Analytics;
using kuvo::testing::AnalyticsTest;
using kuvo::testing::IngestServer;

// The object's name is what navigation records carry as the location, so two calls with the same
// name count as the same screen.
ca::zepho::ui::Window* Screen(const std::string& objectName) {
  return engine::GameObject::Create(objectName)->AddComponent<ca::zepho::ui::Window>();
}

int TimeSpent(const std::string& record) { return nlohmann::json::parse(record)["time_spent"].get<int>(); }

// The app is away from the start until second 60 and the next event comes at second 70, so 70 - 60
// = 10 seconds are recorded.
TEST_F(AnalyticsTest, TimeAwayFromTheAppIsNotTimeSpent) {
  Initialize();
  auto* analytics = Analytics::Instance();
  Analytics::Navigation(Screen("Home"));
  analytics->OnApplicationFocus(false);
  At(kStart + 60);
  analytics->OnApplicationFocus(true);
  At(kStart + 70);
  Take();
  Analytics::Navigation(Screen("Home"));
  auto made = Take();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(TimeSpent(made[0]), 10);
  // The same screen again is still recorded, from where it was.
  EXPECT_EQ(made[0], R"({"event_name":"navigation","location_from":"Home","location_to":"Home","time_spent":10})");
}

// Feature and video timers both start near the session's start, and one absence must be taken off
// both. Away from 20 to 80.4 is 60.4 seconds, which counts as 61.
TEST_F(AnalyticsTest, TheAbsenceCountsAgainstEveryRunningTimer) {
  Initialize();
  auto* analytics = Analytics::Instance();
  Analytics::VideoStart("u", "t", 300);
  At(kStart + 20);
  analytics->OnApplicationFocus(false);
  At(kStart + 80.4);
  analytics->OnApplicationFocus(true);  // 61 seconds away, rounded up
  At(kStart + 100);
  Take();
  Analytics::Feature(Analytics::FeatureName::Video);
  Analytics::VideoEnd("u", "t", 300);
  auto made = Take();
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(TimeSpent(made[0]), 39);  // 100 - 61
  EXPECT_EQ(TimeSpent(made[1]), 39);
}

// The second argument is the time away, taken off after rounding up the difference to now. With
// now at 50: 50 - 47.7 = 2.3 gives 3, exactly 3 stays 3, a timer that never started gives 0, and 5
// - 9 is held at 0.
TEST_F(AnalyticsTest, FinalTimesRoundUpAndNeverGoBelowZero) {
  At(50);
  EXPECT_EQ(Analytics::GetFinalTime(47.7, 0), 3);
  EXPECT_EQ(Analytics::GetFinalTime(47.0, 0), 3);
  EXPECT_EQ(Analytics::GetFinalTime(std::nullopt, 0), 0);
  EXPECT_EQ(Analytics::GetFinalTime(45.0, 9), 0);
}

TEST_F(AnalyticsTest, AnUnchangedFeatureIsNotRecorded) {
  Initialize();
  Take();
  // Others is already the current feature after Initialize, so this is no change.
  Analytics::Feature(Analytics::FeatureName::Others);
  EXPECT_TRUE(Take().empty());
  At(kStart + 4);
  Analytics::Feature(Analytics::FeatureName::Video);
  // The repeated Video neither records nor restarts the timer: Video began at second 4 and ends at
  // 6, hence the 2 below.
  Analytics::Feature(Analytics::FeatureName::Video);
  At(kStart + 6);
  Analytics::Feature(Analytics::FeatureName::dash_n_dodge);
  EXPECT_EQ(Take(), (std::vector<std::string>{
                        R"({"event_name":"feature","feature_from":"Others","feature_to":"Video","time_spent":4})",
                        R"({"event_name":"feature","feature_from":"Video","feature_to":"dash_n_dodge","time_spent":2})"}));
}

TEST_F(AnalyticsTest, FeatureComponentsRecordOnEnableOrOnTheirButton) {
  Initialize();
  Take();
  auto* plain = engine::GameObject::Create("Lab")->AddComponent<ca::zepho::AnalyticsFeature>();
  (void)plain;  // enabled while the feature was still Others: its own default, nothing new
  auto* o = engine::GameObject::Create("Wishlist button");
  // The object is switched off before its component is added, so that the enable step runs after
  // the fields are set and sees _addToBtn.
  o->SetActive(false);
  auto* button = o->AddComponent<engine::ui::Button>();
  auto* feature = o->AddComponent<ca::zepho::AnalyticsFeature>();
  feature->_featureName = Analytics::FeatureName::Wishlist;
  feature->_addToBtn = true;
  o->SetActive(true);
  EXPECT_TRUE(Take().empty()) << "a button feature waits for the click";
  button->onClick().Invoke();
  // The second click names the feature that is already current, which is why one record is
  // expected.
  button->onClick().Invoke();
  auto made = Take();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(made[0])["feature_to"], "Wishlist");

  auto* skipped = engine::GameObject::Create("Quiet");
  skipped->SetActive(false);
  auto* quiet = skipped->AddComponent<ca::zepho::AnalyticsFeature>();
  quiet->_featureName = Analytics::FeatureName::Quiz;
  quiet->_skipOnEnable = true;
  skipped->SetActive(true);
  EXPECT_TRUE(Take().empty());
  // With _skipOnEnable the feature is recorded by this explicit call instead of by enabling the
  // object.
  quiet->OnGameOpen();
  EXPECT_EQ(nlohmann::json::parse(Take().at(0))["feature_to"], "Quiz");
}

// ---- uploads ----

TEST_F(AnalyticsTest, InitialisationUploadsTheFirstRunAndTheSessionStart) {
  Initialize();
  ASSERT_TRUE(WaitForUploads(1));
  auto body = ingest->bodies()[0];
  EXPECT_EQ(body["database"], "vobo_facts_prod");
  EXPECT_EQ(IngestServer::EventNames(body), (std::vector<std::string>{"new_install", "session_start"}));
  // Index 1 is session_start; the order of the records in the body is the order in which they were
  // made.
  const auto& record = body["records"][1];
  EXPECT_EQ(record["table"], "all_events");
  for (const char* member : {"record_id", "installation_id", "app_version", "device_model", "locale"})
    EXPECT_TRUE(record["record"].contains(member)) << member;
  EXPECT_FALSE(Analytics::_IsDirty());

  // The next run of the app is no first run.
  Restart();
  ingest->count();
  Configure();
  Initialize();
  // The ingest server outlives the restart and keeps its first body, so the second run's upload is
  // number 2, at index 1.
  ASSERT_TRUE(WaitForUploads(2));
  EXPECT_EQ(IngestServer::EventNames(ingest->bodies()[1]), std::vector<std::string>{"session_start"});
}

TEST_F(AnalyticsTest, ThePeriodicUploadRunsEvery150SecondsOnlyWhenSomethingWasBuffered) {
  Initialize();
  ASSERT_TRUE(WaitForUploads(1));
  // 152 steps of one second carry the timer past its 150 seconds while the buffer is empty.
  Step(152, 1.0);
  EXPECT_TRUE(WaitForUploads(1)) << "nothing buffered: no upload";
  Analytics::Navigation(Screen("Home"));
  // Another full period has to pass, now with one navigation record waiting.
  Step(151, 1.0);
  ASSERT_TRUE(WaitForUploads(2));
  EXPECT_EQ(IngestServer::EventNames(ingest->bodies()[1]), std::vector<std::string>{"navigation"});
}

TEST_F(AnalyticsTest, PausingUploadsAndResumingRestartsTheTimer) {
  Initialize();
  ASSERT_TRUE(WaitForUploads(1));
  auto* analytics = Analytics::Instance();
  // Moves the timer well away from zero, so that the zero at the end can come from the resume.
  Step(100, 1.0);
  analytics->OnApplicationPause(true);
  EXPECT_TRUE(WaitForUploads(1)) << "nothing buffered: the pause uploads nothing";
  // Gives the second pause something to send; the first found the buffer already emptied by the
  // startup upload.
  Analytics::Picture();
  analytics->OnApplicationPause(true);
  ASSERT_TRUE(WaitForUploads(2));
  analytics->OnApplicationPause(false);
  EXPECT_EQ(analytics->_ElapsedTime(), 0.f);
}

TEST_F(AnalyticsTest, QuittingEndsTheSessionAndUploads) {
  Initialize();
  ASSERT_TRUE(WaitForUploads(1));
  // Quitting first adds session_end to the buffer and then uploads, so the last record still
  // leaves with this run.
  Analytics::Instance()->OnApplicationQuit();
  ASSERT_TRUE(WaitForUploads(2));
  EXPECT_EQ(IngestServer::EventNames(ingest->bodies()[1]), std::vector<std::string>{"session_end"});
  EXPECT_FALSE(Analytics::_Client()->sessionActive());
}

TEST_F(AnalyticsTest, AFailedUploadKeepsTheBufferForTheNextTrigger) {
  // Must be set before Initialize, which starts the upload that is meant to fail.
  ingest->_failNext = 1;
  Initialize();
  // The failure reaches the facade on the main thread and is ignored: the buffer stays.
  for (int i = 0; i < 200 && Analytics::_Client()->uploading(); ++i) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // One more frame lets a result that arrived at the end of the wait reach the facade before the
  // checks.
  Step();
  EXPECT_EQ(ingest->count(), 0u);
  EXPECT_TRUE(Analytics::_IsDirty());
  // The two records are new_install and session_start, both still waiting.
  EXPECT_EQ(Analytics::_Client()->bufferedCount(), 2u);
  // The buffer on disk is not readable without its key.
  auto file = engine::files::TryReadAllText(dataFolder() / "analytics" / "events.bin");
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(file->find("session_start"), std::string::npos);

  // A pause is the next trigger after the failure, and it sends the kept records again in their
  // old order.
  Analytics::Instance()->OnApplicationPause(true);
  ASSERT_TRUE(WaitForUploads(1));
  EXPECT_EQ(IngestServer::EventNames(ingest->bodies()[0]), (std::vector<std::string>{"new_install", "session_start"}));
  EXPECT_FALSE(Analytics::_IsDirty());
  EXPECT_EQ(Analytics::_Client()->bufferedCount(), 0u);
}

// When the client can't be set up with its endpoint, the facade must stay uninitialised and drop
// events without making records.
TEST_F(AnalyticsTest, AnUnusableEndpointLeavesTheFacadeQuiet) {
  Analytics::SetClientConfiguration([](engine::analytics::ClientSettings& s) { s.endpoint = "http://analytics.invalid/x"; });
  Initialize();
  EXPECT_FALSE(Analytics::IsInitialized());
  Analytics::Picture();
  EXPECT_TRUE(records.empty());
}

}  // namespace

namespace {

// Describes a window that is built when it is opened. The builder captures the layer and the flag
// by value because it runs after this function has returned. A page made with withReturn carries
// the component that records the way back to the screen below.
ca::zepho::ui::WindowPrefab Page(const char* name, ca::zepho::ui::WindowLayers layer, bool withReturn) {
  return {name, [layer, withReturn](engine::GameObject& root) {
            root.AddComponent<engine::ui::RectTransform>();
            root.AddComponent<engine::ui::CanvasGroup>();
            root.AddComponent<ca::zepho::ui::CanvasGroupAnimations>();
            root.AddComponent<ca::zepho::ui::Window>()->SetWindowLayer(layer);
            if (withReturn) root.AddComponent<ca::zepho::TopHUDWindowNavigation>();
          }};
}

// A page over a screen records the screen again when it goes, unless something else covers it.
TEST_F(AnalyticsTest, ClosingAPageOverAScreenRecordsTheReturnToIt) {
  using ca::zepho::ui::UI;
  using ca::zepho::ui::WindowLayers;
  ca::zepho::ui::KuvoUIContent::RegisterBuiltIn();
  UI::Instance();
  Initialize();
  auto screen = Page("Collection", WindowLayers::Middleground, false);
  auto page = Page("Settings", WindowLayers::Foreground, true);
  // Shares the Middleground layer with the Collection screen, so opening it puts another window
  // under the page.
  auto other = Page("Wishlist", WindowLayers::Middleground, false);
  UI::OpenFromPrefab(&screen);
  Step(10);
  UI::OpenFromPrefab(&page);
  Step(10);
  // Drops anything recorded while opening, so that what follows comes from closing the page.
  Take();
  UI::Close(WindowLayers::Foreground);
  Step(10);
  // The starting point is still ApplicationStart, so opening the windows had not moved the
  // location. The short time since the start rounds up to 1.
  EXPECT_EQ(Take(), std::vector<std::string>{
                        R"({"event_name":"navigation","location_from":"ApplicationStart","location_to":"Collection",)"
                        R"("time_spent":1})"});

  // The screen below was replaced meanwhile: nothing.
  UI::OpenFromPrefab(&page);
  Step(10);
  UI::OpenFromPrefab(&other);
  Step(10);
  UI::Close(WindowLayers::Foreground);
  Step(10);
  EXPECT_TRUE(Take().empty());
}

}  // namespace
