/*
 * Compares the records the analytics facade makes with their expected JSON, for most events as
 * exact text. A table pairs an action with its record, and one parameterised test runs each row:
 * it starts the facade, drops the start-up record, moves the clock on by five seconds, acts and
 * compares. The tests after it cover measured times, values out of range, calls before
 * initialisation and repeated parameters. The selection, the game progress and _gameStr are state
 * outside the arguments, so an action that depends on them sets them before its event call.
 */
#include <functional>
#include <string>

#include "tests/core/analytics/analytics_fixture.h"
#include "core/analytics/event_name.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/catalogue/toy.h"
#include "core/progress/game_progress.h"
#include "core/weekly/dino_of_the_week.h"
#include "framework/ui/window.h"
#include "games/runner/cage_data.h"

namespace {

using ca::zepho::Analytics;
using ca::zepho::DinosaurBase;
using ca::zepho::DinosaurDatabase;
using ca::zepho::DinoSelection;
using kuvo::testing::AnalyticsTest;

// One event: what the app does (five seconds after start-up, all timers started then) and
// the record it gives, member order included.
struct EventCase {
  // Ends the name of the generated test, so GoogleTest needs it unique and free of spaces and
  // punctuation.
  const char* name;
  std::function<void(AnalyticsTest&)> act;
  const char* record;
};

DinosaurBase* Dino(const std::string& line, const std::string& name) {
  return engine::Resources::Load<DinosaurBase>("catalogue/dinosaurs/" + line + "/" + name);
}

void Select(const std::string& line, const std::string& name) { DinoSelection::Set(Dino(line, name)); }

// Navigation takes the location from the object's name, with a (Clone) ending cut off: Home(Clone)
// is recorded as Home.
ca::zepho::ui::Window* Screen(const std::string& objectName) {
  return engine::GameObject::Create(objectName)->AddComponent<ca::zepho::ui::Window>();
}

const EventCase kCases[] = {
    {"NavigationWithoutDinosaur", [](auto&) { Analytics::Navigation(Screen("Home(Clone)")); },
     R"({"event_name":"navigation","location_from":"ApplicationStart","location_to":"Home","time_spent":5})"},
    {"NavigationWithTheWeeklyDinosaur",
     [](auto&) {
       // This row does not unlock the dinosaur, yet its ownership reads weekly and not locked.
       Select("orvinet", "Orv_M101");
       Analytics::Navigation(Screen("Card(Clone)"));
     },
     R"({"event_name":"navigation","location_from":"ApplicationStart","location_to":"Card","time_spent":5,)"
     R"("dino_name":"Velorap","vumark_id":"M101","ownership":"weekly"})"},
    {"NavigationWithAnUnlockedDinosaur",
     [](auto&) {
       // The unlock has to come before the event: the same call for a dinosaur that is not
       // unlocked gives locked, as the next row shows.
       DinosaurDatabase::SetUnlocked(Dino("orvinet", "Orv_L103"));
       Select("orvinet", "Orv_L103");
       Analytics::Navigation(Screen("Card"));
     },
     R"({"event_name":"navigation","location_from":"ApplicationStart","location_to":"Card","time_spent":5,)"
     R"("dino_name":"Brachio","vumark_id":"L103","ownership":"Unlocked"})"},
    {"NavigationWithALockedDinosaur",
     [](auto&) {
       Select("wildmere", "Wild_M201");
       Analytics::Navigation(Screen("Card"));
     },
     R"({"event_name":"navigation","location_from":"ApplicationStart","location_to":"Card","time_spent":5,)"
     R"("dino_name":"Raptorix","vumark_id":"M201","ownership":"locked"})"},
    {"Feature", [](auto&) { Analytics::Feature(Analytics::FeatureName::ARLab); },
     R"({"event_name":"feature","feature_from":"Others","feature_to":"ARLab","time_spent":5})"},
    {"FirstScanOfADinosaur", [](auto&) { Analytics::Scan(Dino("orvinet", "Orv_L103")); },
     R"({"event_name":"scan","dino_name":"Brachio","vumark_id":"L103","status":"complete","sku":"KV-ORV-L103"})"},
    {"ScanOfTheWeeklyDinosaurNeverUnlocked", [](auto&) { Analytics::Scan(Dino("orvinet", "Orv_M101")); },
     R"({"event_name":"scan","dino_name":"Velorap","vumark_id":"M101","status":"already_owned",)"
     R"("sku":"KV-ORV-M101"})"},
    {"ScanOfAToy",
     [](auto&) { Analytics::Scan(engine::Resources::Load<ca::zepho::Toy>("catalogue/toys/Toy_Vehicle")); },
     R"({"event_name":"scan","dino_name":"Vehicle2022","vumark_id":"M450","status":"complete",)"
     R"("sku":"KV-TOY-VEHICLE"})"},
    {"WishlistAddedByHand", [](auto&) { Analytics::WishList(Dino("wildmere", "Wild_M201"), true, false); },
     R"({"event_name":"wishlist","dino_name":"Raptorix","vumark_id":"M201","status":"added",)"
     R"("sku":"KV-WILD-M201"})"},
    {"WishlistRemovedByHand", [](auto&) { Analytics::WishList(Dino("wildmere", "Wild_M201"), false, false); },
     R"({"event_name":"wishlist","dino_name":"Raptorix","vumark_id":"M201","status":"removed",)"
     R"("detail":"manually_removed","sku":"KV-WILD-M201"})"},
    {"WishlistRemovedByAScan", [](auto&) { Analytics::WishList(Dino("wildmere", "Wild_M201"), false, true); },
     R"({"event_name":"wishlist","dino_name":"Raptorix","vumark_id":"M201","status":"removed",)"
     R"("detail":"scanned","sku":"KV-WILD-M201"})"},
    {"Picture",
     [](auto&) {
       // Picture takes no argument: the dinosaur comes from the current selection.
       Select("vantelo", "Van_M054");
       Analytics::Picture();
     },
     R"({"event_name":"picture","dino_name":"Iguano","vumark_id":"M054","ownership":"locked"})"},
    {"VideoStart", [](auto&) { Analytics::VideoStart("https://videos.invalid/v1", "First steps", 120); },
     R"({"event_name":"video_start","video_id":"https://videos.invalid/v1","video_name":"First steps",)"
     R"("total_video_length":120})"},
    {"CagesDetail",
     [](auto&) {
       // Becomes available_currency as it stands; the sum spent on cages is not taken off it.
       ca::zepho::GameProgress::SetCurrency(130);
       std::map<std::string, ca::zepho::runner::Data> cages;
       cages["Cage_M999"] = ca::zepho::runner::Data(0);
       cages["Cage_M999"]._unlock = true;
       cages["Cage_M054"] = ca::zepho::runner::Data(1);
       cages["Cage_M054"]._unlock = true;
       // Still locked, so it adds neither to the count nor to the spent sum: 2 cages are counted,
       // and the 350 comes from price indices 0 and 1.
       cages["Cage_S304"] = ca::zepho::runner::Data(1);
       // CageUnlock has no arguments and works from the saved cages, so they must be stored first.
       // Its summary is JSON kept as a string inside the record, hence the escaped quotes.
       ca::zepho::GameProgress::SaveCageData(cages);
       Analytics::CageUnlock();
     },
     R"({"event_name":"cages_detail","detail_json":)"
     R"("{\"total_cage_unlocked\":2,\"available_currency\":130,\"spent_currency\":350}"})"},
    {"RunnerStart",
     [](auto&) {
       // _gameStr supplies the status of a game start and must be set before the call; the
       // soundscape events put it under detail instead.
       Analytics::_gameStr = "new";
       Analytics::RunnerGameStart();
     },
     R"({"event_name":"game_start","event_info":"dash_n_dodge","status":"new"})"},
    {"OrvinetStartWithAStoredDinosaur",
     [](auto&) {
       DinosaurDatabase::SetUnlocked(Dino("orvinet", "Orv_L103"));
       Select("orvinet", "Orv_L103");
       Analytics::_gameStr = "change_dino";
       Analytics::OrvinetGameStart();
     },
     R"({"event_name":"game_start","event_info":"orvinet_game","dino_name":"Brachio","vumark_id":"L103",)"
     R"("ownership":"Unlocked","status":"change_dino"})"},
    {"NurturingStartWithTheWeeklyDinosaur",
     [](auto&) {
       Select("orvinet", "Orv_M101");
       Analytics::_gameStr = "restart";
       Analytics::NurturingGameStart();
     },
     R"({"event_name":"game_start","event_info":"recues_game","dino_name":"Velorap","vumark_id":"M101",)"
     R"("ownership":"weekly","status":"restart"})"},
    {"OrvinetEndWithoutADinosaur", [](auto&) { Analytics::OrvinetGameEnd("success", "Gold"); },
     R"({"event_name":"game_end","event_info":"orvinet_game","time_spent":0,"status":"success","trophy":"Gold"})"},
    {"SoundscapeStart",
     [](auto&) {
       Analytics::_gameStr = "jungle";
       Analytics::RuvUdedozStart();
     },
     R"({"event_name":"game_start","event_info":"soundscape","detail":"jungle"})"},
    {"SoundscapeRecording",
     [](auto&) {
       Analytics::_gameStr = "jungle";
       // The 42 is passed in and recorded as time_spent, whatever the clock says; here that stands
       // five seconds after start-up. The array goes in as text, not as nested JSON.
       Analytics::RuvUdedozRecord(3, 42, R"([{"_iD":1}])");
     },
     R"({"event_name":"recording","id":3,"detail":"jungle","time_spent":42,"detail_json":"[{\"_iD\":1}]"})"},
};

class EventRecordTest : public AnalyticsTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(EventRecordTest, GivesItsRecord) {
  Initialize();
  // Initialisation itself records session_start; it is dropped here so that only the action's
  // record is left to count.
  Take();
  // The navigation and feature rows measure from kStart, hence the 5 in their time_spent.
  At(kStart + 5);
  GetParam().act(*this);
  auto made = Take();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0], GetParam().record);
}

INSTANTIATE_TEST_SUITE_P(Events, EventRecordTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The game ends read the time since their game's start from the same clock as the videos.
TEST_F(AnalyticsTest, GameEndsReportTheTimeSinceTheirStart) {
  Initialize();
  DinoSelection::Set(Dino("Orv_M102", "orvinet"));
  struct Game {
    std::function<void()> start, end;
    const char* record;
  } games[] = {
      {Analytics::RunnerGameStart,
       [] {
         Analytics::_gameStr = "quit";
         Analytics::RunnerGameEnd(250, 17);
       },
       R"({"event_name":"game_end","event_info":"dash_n_dodge","time_spent":30,"currency":17,"distance":250,)"
       R"("status":"quit"})"},
      {Analytics::NurturingGameStart, [] { Analytics::NurturingGameEnd("game_over", "Easy"); },
       R"({"event_name":"game_end","event_info":"recues_game","dino_name":"Stegon","vumark_id":"M102",)"
       R"("ownership":"weekly","time_spent":30,"status":"game_over","badge":"Easy"})"},
      {Analytics::RuvUdedozStart, [] { Analytics::RuvUdedozEnd("{}"); },
       R"({"event_name":"game_end","event_info":"soundscape","time_spent":30,"detail":"quit","detail_json":"{}"})"},
  };
  double t = kStart;
  for (auto& g : games) {
    // Each game starts 100 seconds after the one before, so a time counted from start-up or from
    // an earlier game would come out far above 30.
    At(t += 100);
    g.start();
    // 29.5 seconds are recorded as 30, so the time is rounded and not cut off.
    At(t + 29.5);
    Take();
    g.end();
    auto made = Take();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0], g.record);
  }
}

TEST_F(AnalyticsTest, AVideoEndedAtMostOneSecondEarlyIsComplete) {
  Initialize();
  // With a length of 120, 119 watched seconds leave 1 and still count as complete, while 118 leave
  // 2 and give quit.
  for (auto [watched, status] : {std::pair{119.0, "complete"}, {118.0, "quit"}, {120.0, "complete"}, {3.0, "quit"}}) {
    At(kStart);
    Analytics::VideoStart("u", "t", 120);
    At(kStart + watched);
    Take();
    Analytics::VideoEnd("u", "t", 120);
    auto made = nlohmann::json::parse(Take().at(0));
    EXPECT_EQ(made["status"], status) << watched;
    EXPECT_EQ(made["time_spent"], static_cast<int>(watched));
    EXPECT_EQ(made["total_video_length"], 120);
  }
}

// Parameters that come from files or the backend are checked before use.
TEST_F(AnalyticsTest, OutsideValuesOutOfRangeLeaveTheirPartOut) {
  Initialize();
  Take();
  // A toy whose name key has no second part, and no product code.
  auto* toy = engine::ScriptableObject::CreateInstance<ca::zepho::Vehicle2022>();
  toy->_nameKey = "Plain";
  toy->_vuforiaIDs = {460};
  Analytics::Scan(toy);
  // The name and the product code are left out altogether, not written as empty or null, and the
  // scan is still recorded with its id.
  EXPECT_EQ(Take().at(0), R"({"event_name":"scan","vumark_id":"S460","status":"complete"})");

  // A cage whose saved index lies past the backend's price list costs nothing.
  std::map<std::string, ca::zepho::runner::Data> cages;
  // The cage still counts as unlocked: only its price is lost, which gives a total of 1 with 0
  // spent.
  cages["Cage_M999"] = ca::zepho::runner::Data(7);
  cages["Cage_M999"]._unlock = true;
  ca::zepho::GameProgress::SaveCageData(cages);
  Analytics::CageUnlock();
  // Parsed twice, first the record and then the string in detail_json. Comparing parsed values
  // ignores member order and spacing.
  EXPECT_EQ(nlohmann::json::parse(nlohmann::json::parse(Take().at(0))["detail_json"].get<std::string>()),
            nlohmann::json::parse(R"({"total_cage_unlocked":1,"available_currency":0,"spent_currency":0})"));
}

TEST_F(AnalyticsTest, NothingIsRecordedOrQueuedBeforeInitialisation) {
  Analytics::Navigation(Screen("Home"));
  Analytics::Feature(Analytics::FeatureName::Video);
  Analytics::AddEvent("anything");
  EXPECT_TRUE(records.empty());
  Initialize();
  // Only session_start may appear: had the three calls above been queued, their records would show
  // up here too.
  EXPECT_EQ(Take(), std::vector<std::string>{R"({"event_name":"session_start"})"});
  // The early Navigation did not move the remembered window either, or this would be Home.
  EXPECT_EQ(Analytics::_OldWindowName(), "ApplicationStart");
}

TEST_F(AnalyticsTest, ALaterParameterOfTheSameKeyReplacesTheValueInPlace) {
  using P = Analytics::EventParam;
  // The key a goes in first as 1 and later turns into x, keeping its place and changing type; b
  // has no value, so its key does not appear at all.
  auto record = Analytics::BuildRecord(
      "e", {P::Of("a", 1), P::Of("b", std::nullopt), P::Of("c", true), P::Of("a", "x"), P::Of("d", 2.5)});
  EXPECT_EQ(record.dump(), R"({"event_name":"e","a":"x","c":true,"d":2.5})");
}

}  // namespace
