// The available-dinosaur groups of "kuvo-dino-list", ordered and filtered by the server date.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <climits>

#include "backend/cms/cms_files.h"
#include "core/available_dino_settings.h"
#include "core/server_date.h"
#include "platform/engine/files.h"
#include "platform/engine/object.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace std::chrono;
using ca::zepho::AvailableDinoSettings;
using ca::zepho::ServerDateFetch;
using Groups = std::vector<std::vector<std::string>>;

// Builds a UTC time from calendar parts, at midnight unless an hour is given.
ca::zepho::UtcTime At(int y, unsigned mo, unsigned d, int h = 0) {
  return ca::zepho::UtcTime{sys_days{year{y} / month{mo} / day{d}}} + hours{h};
}

// The older group stands first, so the expected results show the reordering. M101 is in both
// groups for the index test, and the extra "other" member must not make the list unreadable.
constexpr const char* kTwoGroups = R"([
  {"_startDate":"01/06/2022 00:00:00","_dinos":[{"_vuforiaID":"M101"},{"_vuforiaID":"S102"}]},
  {"_startDate":"01/01/2023 00:00:00","_dinos":[{"_vuforiaID":"M102"},{"_vuforiaID":"M101"}],"other":1}
])";

// Parses and groups in one step. A list that cannot be parsed becomes a marker group, which keeps
// it apart from a readable list with no groups.
Groups Build(const char* json, ca::zepho::UtcTime date) {
  auto lists = AvailableDinoSettings::ParseDinoList(json);
  return lists ? AvailableDinoSettings::BuildGroups(*lists, date) : Groups{{"(unreadable)"}};
}

TEST(AvailableDinos, GroupsNewestFirstEmptyUntilTheyStart) {
  struct Case {
    const char* name;
    ca::zepho::UtcTime date;
    Groups groups;
  };
  // A group that has not started keeps its place but is empty. In September 2022 the 2023 group is
  // still ahead, so index 0 is {} and the 2022 group stays at index 1. The start itself counts as
  // started, and the unknown date lies before both starts.
  const Case cases[] = {
      {"in 2022", At(2022, 9, 1), {{}, {"M101", "S102"}}},
      {"in 2023", At(2023, 3, 1), {{"M102", "M101"}, {"M101", "S102"}}},
      {"exactly at the start", At(2023, 1, 1), {{"M102", "M101"}, {"M101", "S102"}}},
      {"before any", At(2021, 1, 1), {{}, {}}},
      {"unknown date", ca::zepho::kMinDate, {{}, {}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Build(kTwoGroups, c.date), c.groups) << c.name;
}

TEST(AvailableDinos, EqualDatesKeepTheirFileOrder) {
  // The 2024 group moves to the front and is empty because it lists nothing, not because of its
  // date. A and B share a date, so A must stay before B as in the text.
  const char* json = R"([{"_startDate":"01/01/2023 00:00:00","_dinos":[{"_vuforiaID":"A"}]},
                         {"_startDate":"01/01/2024 00:00:00","_dinos":[]},
                         {"_startDate":"01/01/2023 00:00:00","_dinos":[{"_vuforiaID":"B"}]}])";
  EXPECT_EQ(Build(json, At(2030, 1, 1)), (Groups{{}, {"A"}, {"B"}}));
}

TEST(AvailableDinos, WhatCannotBeRead) {
  // Both "null" and an empty array are readable and give no groups.
  EXPECT_EQ(Build("null", At(2030, 1, 1)), Groups{});
  EXPECT_EQ(Build("[]", At(2030, 1, 1)), Groups{});
  // One wrong part refuses the whole list: cut-off JSON, an object in place of the array, a date
  // in another form, a missing date, or an entry that is not an object.
  for (const char* bad : {"{", "{}", R"([{"_startDate":"2023-01-01","_dinos":[]}])", R"([{"_dinos":[]}])", R"([1])"})
    EXPECT_EQ(Build(bad, At(2030, 1, 1)), Groups{{"(unreadable)"}}) << bad;
}

TEST(AvailableDinos, IndexOfTheNewestGroupHoldingAnId) {
  // GetIndex() searches this static list, so the test fills it first. In March 2023 both groups
  // have started: {M102, M101} is at 0 and {M101, S102} at 1.
  AvailableDinoSettings::_availableVuforiaIDs = Build(kTwoGroups, At(2023, 3, 1));
  EXPECT_EQ(AvailableDinoSettings::GetIndex("M101"), 0);  // listed twice: the newer group wins
  EXPECT_EQ(AvailableDinoSettings::GetIndex("S102"), 1);
  // Ids are compared with their case. An id that is not found gives the largest int, which is
  // greater than any index of a listed one.
  EXPECT_EQ(AvailableDinoSettings::GetIndex("m101"), INT_MAX);
  EXPECT_EQ(AvailableDinoSettings::GetIndex("X999"), 2147483647);
}

// Coroutines are started on a component, and this one adds no behaviour of its own.
class Host : public engine::Behaviour {};

class AvailableDinoRoutineTest : public kuvo::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    host = engine::GameObject::Create("Bootstrap")->AddComponent<Host>();
  }
  Host* host = nullptr;
};

TEST_F(AvailableDinoRoutineTest, ReadsTheCmsFileWithTheServerDate) {
  // The file and the server date must both be in place before the coroutine starts, as it combines
  // them. With 1 September 2022 the newer group comes out empty.
  engine::files::WriteAllBytesAtomic(Zorlek::CMS::CmsFolder() / "kuvo-dino-list", std::string(kTwoGroups));
  ServerDateFetch::ParseServerDate("Thu, 01 Sep 2022 00:00:00 GMT");
  int failures = 0;
  host->StartCoroutine(AvailableDinoSettings::GetAvailableDinoListFromfile(false, [&] { ++failures; }));
  Step();
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(AvailableDinoSettings::_availableVuforiaIDs, (Groups{{}, {"M101", "S102"}}));
}

TEST_F(AvailableDinoRoutineTest, AMissingFileStopsTheStartUp) {
  // Without the file the failure callback runs once and one message is reported. With
  // editorSkipCMS set neither happens, so the start-up can go on.
  struct Case {
    bool editorSkipCMS;
    int failures;
  };
  for (const Case c : {Case{false, 1}, Case{true, 0}}) {
    // Seeds the list with an old value, so that an empty list afterwards proves it was cleared in
    // both cases.
    AvailableDinoSettings::_availableVuforiaIDs = {{"stale"}};
    int failures = 0;
    std::vector<std::string> reported;
    host->StartCoroutine(AvailableDinoSettings::GetAvailableDinoListFromfile(
        c.editorSkipCMS, [&] { ++failures; }, [&](const std::string& m) { reported.push_back(m); }));
    Step();
    EXPECT_EQ(failures, c.failures);
    EXPECT_EQ(reported.size(), static_cast<size_t>(c.failures));
    if (!reported.empty()) {
      EXPECT_EQ(reported[0], "Available dinos not exist");
    }
    EXPECT_TRUE(AvailableDinoSettings::_availableVuforiaIDs.empty());
  }
}

TEST_F(AvailableDinoRoutineTest, AFileHeldByAWriterIsWaitedFor) {
  auto path = Zorlek::CMS::CmsFolder() / "kuvo-dino-list";
  engine::files::WriteAllBytesAtomic(path, std::string(kTwoGroups));
  ServerDateFetch::ParseServerDate("Thu, 01 Sep 2022 00:00:00 GMT");
  // An flock lock belongs to the open file, not to the process, so this separate descriptor can
  // block a reader within the same test program.
  int writer = ::open(path.c_str(), O_RDWR);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::flock(writer, LOCK_EX), 0);
  AvailableDinoSettings::_availableVuforiaIDs = {{"stale"}};
  host->StartCoroutine(AvailableDinoSettings::GetAvailableDinoListFromfile(false, [] {}));
  // For five frames the lock is held and the old list must stay untouched: the coroutine waits
  // between frames and does not clear the list early.
  Step(5);
  EXPECT_EQ(AvailableDinoSettings::_availableVuforiaIDs, (Groups{{"stale"}}));
  ::flock(writer, LOCK_UN);
  ::close(writer);
  // One frame after the release is enough to read the file and replace the old list.
  Step();
  EXPECT_EQ(AvailableDinoSettings::_availableVuforiaIDs, (Groups{{}, {"M101", "S102"}}));
}

TEST_F(AvailableDinoRoutineTest, AnUnreadableFileGivesNoGroups) {
  engine::files::WriteAllBytesAtomic(Zorlek::CMS::CmsFolder() / "kuvo-dino-list",
                                     std::string("[{\"_startDate\":\"soon\"}]"));
  // Unlike a missing file, one that exists but cannot be parsed does not call the failure
  // callback; it only leaves no groups.
  int failures = 0;
  host->StartCoroutine(AvailableDinoSettings::GetAvailableDinoListFromfile(false, [&] { ++failures; }));
  Step();
  EXPECT_EQ(failures, 0);
  EXPECT_TRUE(AvailableDinoSettings::_availableVuforiaIDs.empty());
}

}  // namespace
