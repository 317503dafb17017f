// The soundscape visit's analytics counters: recording ids across visits, playback entries,
// music periods and the two JSON documents.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/analytics/analytics.h"
#include "games/soundscape/ruv_udedoz_td_helper.h"
#include "platform/engine/prefs.h"
#include "tests/support/engine_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::Analytics;
using ca::zepho::RecordTDData;
using ca::zepho::RuvUdedozTDHelper;

class SoundscapeCountersTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The game string is also the preference key under which the last recording id is stored, as
    // the tests read and write it by that name.
    Analytics::_gameStr = "jungle";
  }
  // Starts a visit, which picks up the stored recording id. The sounds are announced out of index
  // order on purpose, so a document sorted by index can't be a product of call order.
  RuvUdedozTDHelper* Visit() {
    auto* h = engine::GameObject::Create("Soundscape")->AddComponent<RuvUdedozTDHelper>();
    h->Init(1, "Roar");
    h->Init(0, "Birds");
    h->Init(2, "Rain");
    return h;
  }
  static void Seconds(double s) { engine::Time::AdvanceRealtime(s); }
  // Reads the entries back in the order of the expected lists: id, played, stopped, completed.
  static std::vector<RecordTDData> Recordings(const std::string& json) {
    std::vector<RecordTDData> out;
    auto doc = nlohmann::json::parse(json);
    for (const auto& r : doc["recordings"])
      out.emplace_back(r["recording_id"], r["played"], r["stopped"], r["completed"]);
    return out;
  }
};

TEST_F(SoundscapeCountersTest, TheFirstRecordingOfAThemeIsNumberedFromMinusOneToZero) {
  auto* h = Visit();
  EXPECT_EQ(h->_RecordID(), -1);
  h->RecordSaved();
  EXPECT_EQ(h->_RecordID(), 0);
  // The fallback of 99 tells a stored 0 from a key that was never written.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("jungle", 99), 0);
  // The next visit goes on from the stored id.
  auto* next = Visit();
  EXPECT_EQ(next->_RecordID(), 0);
}

TEST_F(SoundscapeCountersTest, RecordingsAndPlaybacksEachGetTheirEntry) {
  {
    SCOPED_TRACE("two recordings without playback");
    auto* h = Visit();
    // With nothing stored yet the two saves get ids 0 and 1, and each has an entry although it was
    // never played.
    h->RecordSaved();
    h->RecordSaved();
    std::string json = h->GetJSON();
    EXPECT_EQ(Recordings(json), (std::vector<RecordTDData>{{0, 0, 0, 0}, {1, 0, 0, 0}}));
    EXPECT_EQ(nlohmann::json::parse(json)["recordings_made"], 2);
  }
  {
    SCOPED_TRACE("only playbacks of an earlier recording");
    // The block above left 1 in the store; this makes 4 the last recording of an earlier visit.
    engine::PlayerPrefs::SetInt("jungle", 4);
    auto* h = Visit();
    h->OnPlaylistStarted();
    h->OnPlaylistStopped();
    h->OnPlaylistStarted();
    h->OnPlaylistCompleted();
    std::string json = h->GetJSON();
    // Both playbacks belong to stored recording 4: two starts, one stop and one completion. No
    // recording was made in this visit, so the count stays 0.
    EXPECT_EQ(Recordings(json), (std::vector<RecordTDData>{{4, 2, 1, 1}}));
    EXPECT_EQ(nlohmann::json::parse(json)["recordings_made"], 0);
  }
  {
    SCOPED_TRACE("a playback of the earlier recording, then a new one");
    engine::PlayerPrefs::SetInt("jungle", 4);
    auto* h = Visit();
    h->OnPlaylistStarted();
    h->OnPlaylistCompleted();
    h->RecordSaved();
    h->OnPlaylistStarted();
    // The save moves the id from 4 to 5, and later playbacks count there. The last one is still
    // running, so it has a start but neither a stop nor a completion.
    EXPECT_EQ(Recordings(h->GetJSON()), (std::vector<RecordTDData>{{4, 1, 0, 1}, {5, 1, 0, 0}}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("jungle"), 5);
  }
}

TEST_F(SoundscapeCountersTest, MusicPeriodsAreRoundedUpEachOnTheirOwn) {
  auto* h = Visit();
  Seconds(9.5);
  h->MusicToggled();  // muted after 9.5 s: 10
  Seconds(4.2);
  h->MusicToggled();  // unmuted 4.2 s later: 5
  Seconds(19.1);      // ended 19.1 s after that: 20
  auto doc = nlohmann::json::parse(h->GetJSON());
  // The two periods with music give 10 + 20 = 30; rounding their sum of 28.6 s once would give 29.
  EXPECT_EQ(doc["music_on_sec"], 30);
  EXPECT_EQ(doc["music_off_sec"], 5);
}

TEST_F(SoundscapeCountersTest, TheDocumentsKeepTheirMemberOrderAndListSoundsByIndex) {
  auto* h = Visit();
  h->SoundClicked("Rain");
  h->SoundClicked("Rain");
  h->SoundClicked("Unknown");  // a name no button announced counts nothing
  // Presses while recording have a counter of their own: Roar shows up in the record document,
  // while the two plain Rain clicks don't.
  h->SoundRecordClicked("Roar");
  EXPECT_EQ(h->GetRecordJSON(),
            R"([{"sound_id":0,"sound_name":"Birds","uses":0},{"sound_id":1,"sound_name":"Roar","uses":1},)"
            R"({"sound_id":2,"sound_name":"Rain","uses":0}])");
  // The reset clears the record counts alone; Rain keeps its 2 uses in the visit's document below.
  h->ResetData();
  EXPECT_NE(h->GetRecordJSON().find(R"("sound_name":"Roar","uses":0)"), std::string::npos);
  Seconds(2);
  // The comparison is on the raw text, because parsing would hide a change in member order.
  EXPECT_EQ(h->GetJSON(),
            R"({"recordings_made":0,"music_on_sec":2,"music_off_sec":0,"sounds":[)"
            R"({"sound_id":0,"sound_name":"Birds","uses":0},{"sound_id":1,"sound_name":"Roar","uses":0},)"
            R"({"sound_id":2,"sound_name":"Rain","uses":2}],"recordings":[]})");
}

}  // namespace
}  // namespace kuvo::testing
