// What a soundscape visit reports: the game start with the theme's analytics name, each
// saved recording with the id before the save and its presses, and the visit's summary.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "core/analytics/analytics.h"
#include "tests/games/soundscape/soundscape_fixture.h"
#include "tests/support/ingest_server.h"

namespace kuvo::testing {
namespace {

using ca::zepho::Analytics;

// Sends the analytics of a real game window to a local server and keeps a copy of each recorded
// event for the checks.
class SoundscapeAnalyticsTest : public SoundscapeTest {
 protected:
  void SetUp() override {
    SoundscapeTest::SetUp();
    ingest = std::make_unique<IngestServer>();
    std::string url = ingest->url();
    Analytics::SetClientConfiguration([url](engine::analytics::ClientSettings& s) { s.endpoint = url; });
    // The listener is added before Initialize, so events recorded during the start are kept too.
    Analytics::_onEventRecorded().Add([this](const nlohmann::ordered_json& r) { records.push_back(r); });
    Analytics::StartTime();
    Analytics::Instance()->Initialize();
  }
  // The base goes down first, so the server still answers anything sent while the game closes.
  void TearDown() override {
    SoundscapeTest::TearDown();
    ingest.reset();
  }
  std::vector<nlohmann::ordered_json> Events(const std::string& name) const {
    std::vector<nlohmann::ordered_json> out;
    // The empty default lets a record without a name be passed over instead of throwing.
    for (const auto& r : records)
      if (r.value("event_name", "") == name) out.push_back(r);
    return out;
  }

  std::unique_ptr<IngestServer> ingest;
  std::vector<nlohmann::ordered_json> records;
};

TEST_F(SoundscapeAnalyticsTest, AVisitReportsItsStartItsRecordingAndItsSummary) {
  OpenGame();
  auto starts = Events("game_start");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].value("event_info", ""), "soundscape");
  EXPECT_EQ(starts[0].value("detail", ""), "jungle");

  Sound(0)->OnClick();  // outside the recording
  StartRecording();
  StepFor(0.4);
  Sound(2)->OnClick();
  StepFor(0.4);
  Sound(2)->OnClick();
  StepFor(0.4);
  // A recording is running, so this second call ends and saves it; no popup is answered here.
  Recorder()->Record();
  auto recordings = Events("recording");
  ASSERT_EQ(recordings.size(), 1u);
  // The event carries the id from before the save, -1 for a first recording, while the summary
  // below lists the same recording as 0.
  EXPECT_EQ(recordings[0].value("id", 99), -1);
  EXPECT_EQ(recordings[0].value("detail", ""), "jungle");
  EXPECT_EQ(recordings[0].value("time_spent", 0), 2);  // 1.2 s and the popup, rounded up
  auto presses = nlohmann::json::parse(recordings[0].value("detail_json", "[]"));
  // All three sounds are listed, pressed or not. Birds stays at 0 because its click came before
  // the recording began.
  ASSERT_EQ(presses.size(), 3u);
  EXPECT_EQ(presses[2]["sound_name"], "Rain");
  EXPECT_EQ(presses[2]["uses"], 2);
  EXPECT_EQ(presses[0]["uses"], 0);

  game->BackButton();
  auto ends = Events("game_end");
  ASSERT_EQ(ends.size(), 1u);
  auto summary = nlohmann::json::parse(ends[0].value("detail_json", "{}"));
  EXPECT_EQ(summary["recordings_made"], 1);
  // The summary counts the other way round: the one Birds click outside the recording is in, the
  // two Rain presses made during it are not.
  EXPECT_EQ(summary["sounds"][0]["uses"], 1);
  EXPECT_EQ(summary["sounds"][2]["uses"], 0);
  ASSERT_EQ(summary["recordings"].size(), 1u);
  EXPECT_EQ(summary["recordings"][0]["recording_id"], 0);
}

}  // namespace
}  // namespace kuvo::testing
