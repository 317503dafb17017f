// The dinosaur and mission of the week and the game list, chosen by the server date.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include "backend/cms/cms_files.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/weekly/cms_json_file.h"
#include "core/weekly/dino_of_the_week.h"
#include "core/weekly/game_list_settings.h"
#include "core/weekly/mission_of_the_week.h"
#include "tests/support/catalogue_fixture.h"

namespace {

using namespace ca::zepho;
using kuvo::testing::Date;

// Fixture for the weekly choices. A test writes JSON into the CMS folder, sets the server date and
// then runs the update routine on _host, in that order, because the routine reads both while it
// runs.
class WeeklyTest : public kuvo::testing::CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    // A fatal failure here makes gtest skip the test body, so no test runs on the null _host that
    // the early return would leave behind.
    ASSERT_TRUE(LoadSample(Date("20/01/2024 12:00:00")));
    _host = engine::GameObject::Create("Weekly")->AddComponent<RoutineHost>();
  }
  // The name is used without an extension. Writing the same name again replaces the earlier text,
  // which lets one test go through several schedules.
  static void WriteCms(const std::string& name, const std::string& text) {
    engine::files::WriteAllBytesAtomic(Zorlek::CMS::CmsFolder() / name, text);
  }
  // Starts the routine on the host and steps frames until it has finished. The limit of 400 keeps
  // a routine that never ends from hanging the test.
  void Run(engine::Routine r) {
    auto c = _host->StartCoroutine(std::move(r));
    StepUntil([&] { return !c.IsRunning(); }, 400);
  }
  // The weekly choices of start-up step 7 at the given server date.
  std::string DotwAt(const std::string& date) {
    // The date must be in place before the routine starts, since the choice is made from it.
    SetServerDate(Date(date));
    Run(DinoOfTheWeek::GetDOTW(false));
    return DinoOfTheWeek::Current() ? DinoOfTheWeek::Current()->GetVuforiaID() : "<none>";
  }
  // Works like DotwAt but returns the whole mission list. Null entries are kept as "<empty>", so
  // the expectations can check positions as well as ids.
  std::vector<std::string> MotwAt(const std::string& date) {
    SetServerDate(Date(date));
    Run(MissionOfTheWeek::GetMOTW(false));
    std::vector<std::string> ids;
    for (auto* d : MissionOfTheWeek::Current()) ids.push_back(d ? d->GetVuforiaID() : "<empty>");
    return ids;
  }
  RoutineHost* _host = nullptr;
};

// The chosen entry is the last one whose start has been reached, and the start itself counts. At
// 15/11 the starts 07/11 and 14/11 have passed and 21/11 has not, which gives index 1. One second
// before 14/11 gives index 0, and the last entry stays in force with no end. Before the first
// start the answer is M101, which is both the first entry here and the default of the fallback
// tests.
TEST_F(WeeklyTest, DinoOfTheWeekAtDatesAroundTheSchedule) {
  WriteCms("kuvo-dino-of-the-week", R"({"_dOTW":[
      {"_start":"07/11/2022 00:00:00","_vuforiaID":["M101"]},
      {"_start":"14/11/2022 00:00:00","_vuforiaID":["M401"]},
      {"_start":"21/11/2022 00:00:00","_vuforiaID":["M201"]}]})");
  struct Case {
    const char* date;
    const char* id;
    int index;
  };
  for (Case c : {Case{"15/11/2022 12:00:00", "M401", 1}, Case{"14/11/2022 00:00:00", "M401", 1},
                 Case{"13/11/2022 23:59:59", "M101", 0}, Case{"21/11/2022 00:00:00", "M201", 2},
                 Case{"01/01/2030 00:00:00", "M201", 2}, Case{"06/11/2022 23:59:59", "M101", 0}}) {
    SCOPED_TRACE(c.date);
    // The instance keeps its index between cases. Without the reset the last case, which expects
    // 0, would start from the 2 left by the case before it.
    DinoOfTheWeek::Instance()->_currentIndex = 0;
    EXPECT_EQ(DotwAt(c.date), c.id);
    EXPECT_EQ(DinoOfTheWeek::Instance()->_currentIndex, c.index);
  }
}

// At 15/01 all four entries have started. The entry of 10/01 has the latest start among those with
// known ids, yet the entry of 05/01 stands after it in the file and wins, so the list is not
// sorted by date.
TEST_F(WeeklyTest, LastSuitableEntryInFileOrderAndUnknownIdsPassedOver) {
  WriteCms("kuvo-dino-of-the-week", R"({"_dOTW":[
      {"_start":"01/01/2024 00:00:00","_vuforiaID":["M401"]},
      {"_start":"10/01/2024 00:00:00","_vuforiaID":["M201","M101"]},
      {"_start":"05/01/2024 00:00:00","_vuforiaID":["L402"]},
      {"_start":"12/01/2024 00:00:00","_vuforiaID":["X999"]}]})");
  EXPECT_EQ(DotwAt("15/01/2024 00:00:00"), "L402") << "the unknown id is passed over; file order wins";
  // The index counts positions in the file, so the chosen L402 is number 2 although an unusable
  // entry follows it.
  EXPECT_EQ(DinoOfTheWeek::Instance()->_currentIndex, 2);
}

TEST_F(WeeklyTest, FallbacksForUnknownDateAndEmptySchedule) {
  WriteCms("kuvo-dino-of-the-week", R"({"_dOTW":[{"_start":"01/01/2024 00:00:00","_vuforiaID":["M401"]}],
                                        "_mOTW":[{"_start":"01/01/2024 00:00:00","_vuforiaID":["L103"]}]})");
  // kMinDate plays the part of an unknown date. Neither M401 nor L103 from the file may appear
  // then; both choices come from the defaults.
  SetServerDate(kMinDate);
  Run(DinoOfTheWeek::GetDOTW(false));
  Run(MissionOfTheWeek::GetMOTW(false));
  EXPECT_EQ(DinoOfTheWeek::Current()->GetVuforiaID(), "M101");
  std::vector<std::string> ids;
  for (auto* d : MissionOfTheWeek::Current()) ids.push_back(d->GetVuforiaID());
  EXPECT_EQ(ids, (std::vector<std::string>{"S101", "M102", "S102"}));

  // An empty schedule (and a file without a mission list) at a known date.
  WriteCms("kuvo-dino-of-the-week", R"({"_dOTW":[]})");
  // With a known date the two choices differ: the dinosaur still falls back to M101, while the
  // missions stay empty.
  EXPECT_EQ(DotwAt("20/01/2024 00:00:00"), "M101");
  EXPECT_TRUE(MotwAt("20/01/2024 00:00:00").empty()) << "no mission has started: no fallback";
  // Stepping through an empty schedule must not index into it. It gives the default dinosaur, and
  // the mission step below leaves its list empty.
  EXPECT_EQ(DinoOfTheWeek::GetNextDinoOfTheWeek()->GetVuforiaID(), "M101");
  MissionOfTheWeek::GetNextMOTW();
  EXPECT_TRUE(MissionOfTheWeek::Instance()->_dinosMissionOfTheWeek.empty());
}

TEST_F(WeeklyTest, UnreadableFileKeepsTheAuthoredSchedule) {
  // Taken before a CMS file has been read, so this is the size of the schedule the instance starts
  // with.
  auto authored = DinoOfTheWeek::Instance()->_listDOTW.size();
  // With an empty authored schedule the size checks below would pass even if a bad file had
  // cleared the list.
  ASSERT_GT(authored, 0u);
  // Four ways to be unreadable: broken syntax, valid JSON that is no object, a list of the wrong
  // type, and a wrong type inside an entry. The last one must not leave a half-read schedule
  // behind.
  for (const char* text : {"{ not json", "null", R"({"_dOTW": 5})", R"({"_dOTW":[{"_start": 3}]})"}) {
    WriteCms("kuvo-dino-of-the-week", text);
    EXPECT_EQ(DotwAt("20/01/2024 00:00:00"), "M101") << text;
    EXPECT_EQ(DinoOfTheWeek::Instance()->_listDOTW.size(), authored) << text;
  }
}

TEST_F(WeeklyTest, MissionEntriesAndTheirDinosaurs) {
  WriteCms("kuvo-dino-of-the-week", R"({"_mOTW":[
      {"_start":"01/01/2024 00:00:00","_vuforiaID":["S101","M401","M102"]},
      {"_start":"15/01/2024 00:00:00","_vuforiaID":["L103","X000","M101"]}]})");
  // On 10/01 only the first entry has started. M401 belongs to emberfall, so its slot is null, and
  // M102 keeps the third place instead of moving up.
  EXPECT_EQ(MotwAt("10/01/2024 00:00:00"), (std::vector<std::string>{"S101", "<empty>", "M102"}))
      << "an emberfall id keeps its place empty";
  // On 16/01 the second entry is in force. X000 matches no dinosaur and stops the reading, so the
  // valid M101 after it is dropped too.
  EXPECT_EQ(MotwAt("16/01/2024 00:00:00"), (std::vector<std::string>{"L103"})) << "an unknown id ends the list";
  EXPECT_TRUE(MotwAt("31/12/2023 00:00:00").empty());
}

TEST_F(WeeklyTest, DebugStepsWrapAround) {
  WriteCms("kuvo-dino-of-the-week", R"({"_dOTW":[
      {"_start":"01/01/2024 00:00:00","_vuforiaID":["M101"]},
      {"_start":"08/01/2024 00:00:00","_vuforiaID":["M401"]},
      {"_start":"15/01/2024 00:00:00","_vuforiaID":["M201"]}],
      "_mOTW":[{"_start":"01/01/2024 00:00:00","_vuforiaID":["S101"]}]})");
  // On 20/01 all three starts have passed, so stepping begins at index 2 and runs 2, 0, 1, 2.
  EXPECT_EQ(DotwAt("20/01/2024 00:00:00"), "M201");
  EXPECT_EQ(DinoOfTheWeek::GetNextDinoOfTheWeek()->GetVuforiaID(), "M101");
  EXPECT_EQ(DinoOfTheWeek::Instance()->_currentIndex, 0);
  EXPECT_EQ(DinoOfTheWeek::GetNextDinoOfTheWeek()->GetVuforiaID(), "M401");
  EXPECT_EQ(DinoOfTheWeek::GetNextDinoOfTheWeek()->GetVuforiaID(), "M201");
  // Three steps over three entries lead back to the dinosaur the date had chosen.
  EXPECT_EQ(DinoOfTheWeek::Current()->GetVuforiaID(), "M201");

  EXPECT_EQ(MotwAt("20/01/2024 00:00:00"), (std::vector<std::string>{"S101"}));
  MissionOfTheWeek::GetNextMOTW();
  EXPECT_EQ(MissionOfTheWeek::Instance()->_currentIndex, 0) << "a one-entry schedule stays on its entry";
  EXPECT_EQ(MissionOfTheWeek::Current().size(), 1u);
}

TEST_F(WeeklyTest, WeeklyDinosaursCountAsUnlocked) {
  WriteCms("kuvo-dino-of-the-week", R"({"_dOTW":[{"_start":"01/01/2024 00:00:00","_vuforiaID":["M401"]}],
                                        "_mOTW":[{"_start":"01/01/2024 00:00:00","_vuforiaID":["S101"]}]})");
  // The returned ids are not needed. The calls are made to set the current choices, which
  // GetCurrentlyUnlocked takes into account.
  DotwAt("20/01/2024 00:00:00");
  MotwAt("20/01/2024 00:00:00");
  auto* dotw = Dino("Emb_M401", "emberfall");
  auto* mission = Dino("Orv_S101", "orvinet");
  // GetUnlocked leaves the weekly choice out, while GetCurrentlyUnlocked adds it. The second
  // argument decides whether missions count as well: S101 is open with true and closed with false,
  // and the dinosaur of the week is open even with false.
  EXPECT_FALSE(DinosaurDatabase::GetUnlocked(dotw));
  EXPECT_TRUE(DinosaurDatabase::GetCurrentlyUnlocked(dotw, false));
  EXPECT_FALSE(DinosaurDatabase::GetCurrentlyUnlocked(mission, false));
  EXPECT_TRUE(DinosaurDatabase::GetCurrentlyUnlocked(mission, true));
  // S102 is in neither weekly choice, so passing true does not open it.
  EXPECT_FALSE(DinosaurDatabase::GetCurrentlyUnlocked(Dino("Orv_S102", "orvinet"), true));
  EXPECT_EQ(DinosaurDatabase::_emberfall->GetUnlockedDinoCount(), 0) << "the dinosaur of the week does not count";
  EXPECT_FALSE(std::filesystem::exists(DinosaurDatabase::FilePath())) << "weekly rules write nothing";
}

TEST_F(WeeklyTest, SkippingTheCmsUsesTheDefaults) {
  // This entry has started by 20/01 and would give M401 if the file were read, so M101 below shows
  // that it was skipped.
  WriteCms("kuvo-dino-of-the-week", R"({"_dOTW":[{"_start":"01/01/2024 00:00:00","_vuforiaID":["M401"]}]})");
  SetServerDate(Date("20/01/2024 00:00:00"));
  Run(DinoOfTheWeek::GetDOTW(true));
  Run(MissionOfTheWeek::GetMOTW(true));
  EXPECT_EQ(DinoOfTheWeek::Current()->GetVuforiaID(), "M101");
  // The three default missions, the same number as for an unknown date.
  EXPECT_EQ(MissionOfTheWeek::Current().size(), 3u);
}

TEST_F(WeeklyTest, LockedFileIsWaitedForThenRead) {
  WriteCms("kuvo-dino-of-the-week", R"({"_dOTW":[{"_start":"01/01/2024 00:00:00","_vuforiaID":["M401"]}]})");
  // Has to name the file WriteCms has just written, or the open below fails.
  auto path = CmsJsonFile::PathOf("kuvo-dino-of-the-week");
  int fd = ::open(path.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  // A flock lock belongs to the open file description, not to the process, so it also holds off a
  // reader in this same process that opens the file for itself.
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  SetServerDate(Date("20/01/2024 00:00:00"));
  // Started directly and not through Run, which would step on towards its limit while the lock is
  // held.
  auto c = _host->StartCoroutine(DinoOfTheWeek::GetDOTW(false));
  Step(5);
  EXPECT_TRUE(c.IsRunning());
  ::flock(fd, LOCK_UN);
  ::close(fd);
  // Two frames after the release are enough for the waiting routine to get the lock and read the
  // file.
  Step(2);
  EXPECT_FALSE(c.IsRunning());
  EXPECT_EQ(DinoOfTheWeek::Current()->GetVuforiaID(), "M401");
}

TEST_F(WeeklyTest, GameListAndPrices) {
  auto authored = GameListSettings::GetPrice();
  WriteCms("kuvo-game-list",
           kuvo::testing::ReadSourceFile("data/backend/production-kuvo-game-list/1/kuvo-game-list.json"));
  Run(GameListSettings::UpdateFromZorlek(false));
  // Stops the test on a wrong size, because the next line indexes the list.
  ASSERT_EQ(GameListSettings::GetPrice().size(), 2u);
  EXPECT_EQ(GameListSettings::GetPrice()[0]._vumarkID, (std::vector<std::string>{"M999", "M054"}));
  EXPECT_EQ(GameListSettings::GetJoinedPrice(2), 400);
  // Numbers without a price, above the list or negative, give an empty optional and no exception.
  EXPECT_EQ(GameListSettings::GetJoinedPrice(3), std::nullopt);
  EXPECT_EQ(GameListSettings::GetJoinedPrice(-1), std::nullopt);

  // Game availability follows a local clock that can be replaced, not the server date used by the
  // weekly choices.
  GameListSettings::SetLocalClock([] { return Date("31/12/2030 23:59:59"); });
  EXPECT_TRUE(GameListSettings::IsGameAvailable("Runner"));
  // The first moment of 2024 already counts as available, and one second earlier does not.
  GameListSettings::SetLocalClock([] { return Date("01/01/2024 00:00:00"); });
  EXPECT_TRUE(GameListSettings::IsGameAvailable("Runner"));
  GameListSettings::SetLocalClock([] { return Date("31/12/2023 23:59:59"); });
  EXPECT_FALSE(GameListSettings::IsGameAvailable("Runner"));
  EXPECT_FALSE(GameListSettings::IsGameAvailable("Chess"));

  // A malformed file keeps the list in force; a price no int can hold is malformed.
  for (const char* malformed : {R"({"_runner": {"not": "a list"}})", R"({"_runner": [{"_cost": [100, 2.5e85]}]})",
                                R"({"_runner": [{"_cost": [100, 4294967396]}]})"}) {
    // The last text holds 2^32 + 100, which would turn into a plausible 100 if it were cut to 32
    // bits. It has to be refused, not wrapped.
    WriteCms("kuvo-game-list", malformed);
    Run(GameListSettings::UpdateFromZorlek(false));
    EXPECT_EQ(GameListSettings::GetPrice().size(), 2u) << malformed;
    // The price from the good file is still there, so a bad file replaces neither the list nor
    // single values in it.
    EXPECT_EQ(GameListSettings::GetJoinedPrice(2), 400) << malformed;
  }
  EXPECT_NE(GameListSettings::Log().find("\"_runner\""), std::string::npos);
  (void)authored;
}

}  // namespace
