// The mini-games' progress and "Games.bin".
#include "core/progress/game_progress.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "platform/engine/files.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/localization/scrambler.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace ca::zepho;
namespace fs = std::filesystem;

// GameProgress keeps its state in static members, so a test that wants to prove something was
// saved has to go through Restart or read the file with Stored.
class GameProgressTest : public kuvo::testing::EngineTest {
 protected:
  // The next run: nothing in memory, the file stays.
  void Restart() {
    engine::EngineConfig config;
    config.dataFolder = dataFolder();
    engine::Engine::Initialize(config);
    GameProgress::LoadLocalFiles();
  }
  // Entries are found by the asset's name, so two instances with the same name stand for the same
  // cage, even across a Restart.
  runner::CageData* Cage(const std::string& name) {
    auto* cage = engine::ScriptableObject::CreateInstance<runner::CageData>();
    cage->SetName(name);
    return cage;
  }
  // Writes the file directly in its scrambled form, which lets a test plant values that the
  // setters would not produce.
  static void WritePlain(const std::string& json) {
    engine::files::WriteAllBytesAtomic(GameProgress::FilePath(), engine::localization::StringScrambler::Encode(json));
  }
  static nlohmann::json Stored() {
    auto text = engine::localization::StringScrambler::Decode(engine::files::ReadAllText(GameProgress::FilePath()));
    return nlohmann::json::parse(text.value());
  }
};

// Loading must not create the file, because its mere existence changes what GetSoundScapeRecord
// returns.
TEST_F(GameProgressTest, NewRecordWithoutFileWritesNothing) {
  GameProgress::LoadLocalFiles();
  EXPECT_EQ(GameProgress::GetCurrency(), 0u);
  EXPECT_EQ(GameProgress::GetDistance(), 0);
  EXPECT_FALSE(GameProgress::_IsRunnerTutorialDone());
  EXPECT_FALSE(fs::exists(GameProgress::FilePath()));
  EXPECT_TRUE(GameProgress::GetSoundScapeRecord("Jungle").empty());
}

TEST_F(GameProgressTest, EverythingRoundTripsThroughTheFile) {
  auto* bought = Cage("Cage_M999");
  auto* open = Cage("Cage_M054");
  // The entries must exist before the purchase below, since SetCageUnlock refuses a cage it has no
  // entry for.
  GameProgress::SaveCageData({{"Cage_M999", runner::Data(0)}, {"Cage_M054", runner::Data(1)}});
  GameProgress::SaveRunnerInfo(200, 80);
  ASSERT_TRUE(GameProgress::SetCageUnlock(-30, bought));
  GameProgress::SetRunnerTutoDone(true);
  GameProgress::SetTutoRestart(true);
  // The ids are out of order to show that the list is not sorted, and 0.1 has no exact binary
  // form, so the times only match if enough digits are written.
  std::vector<AudioRecord> recording = {{2, 0.5f, 1}, {0, 1.25f, 3}, {7, 0.1f, 0}};
  GameProgress::SaveSoundScapeRecord("Jungle", recording);

  Restart();
  // 80 tokens earned less 30 for the cage.
  EXPECT_EQ(GameProgress::GetCurrency(), 50u);
  EXPECT_EQ(GameProgress::GetDistance(), 200);
  EXPECT_TRUE(GameProgress::_IsRunnerTutorialDone());
  EXPECT_TRUE(GameProgress::_restartTuto());
  EXPECT_TRUE(GameProgress::GetCageUnlock(Cage("Cage_M999")));
  EXPECT_FALSE(GameProgress::GetCageUnlock(Cage("Cage_M054")));
  EXPECT_EQ(GameProgress::GetCagesData().at("Cage_M054")._index, 1);
  auto back = GameProgress::GetSoundScapeRecord("Jungle");
  ASSERT_EQ(back.size(), 3u);
  for (size_t i = 0; i < back.size(); ++i) {
    EXPECT_EQ(back[i]._iD, recording[i]._iD);
    EXPECT_EQ(back[i]._time, recording[i]._time) << "times read back exactly";
    EXPECT_EQ(back[i]._indexVariation, recording[i]._indexVariation);
  }
  auto stored = Stored();
  // These names are the file format: renaming one would make existing files lose that value,
  // because unknown members are ignored.
  for (auto member : {"_soundScapeRecord", "_tutoCompleted", "_restartTuto", "_currency", "_distance", "_cageData"})
    EXPECT_TRUE(stored.contains(member)) << member;
  EXPECT_EQ(stored["_cageData"]["Cage_M999"], (nlohmann::json{{"_index", 0}, {"_unlock", true}}));
  (void)open;
}

// The distance keeps the best run, so 120 leaves 200 in place and 250 replaces it, while tokens
// add up over runs.
TEST_F(GameProgressTest, RunnerResultsAndBalance) {
  GameProgress::SaveRunnerInfo(200, 0);
  GameProgress::SaveRunnerInfo(120, 15);
  EXPECT_EQ(GameProgress::GetDistance(), 200);
  EXPECT_EQ(GameProgress::GetCurrency(), 15u);
  GameProgress::SaveRunnerInfo(250, 0);
  EXPECT_EQ(GameProgress::GetDistance(), 250);
  // SetCurrency adds a signed amount to the balance: 15 - 10 = 5, then 5 + 10 = 15.
  GameProgress::SetCurrency(-10);
  GameProgress::SetCurrency(10);
  EXPECT_EQ(GameProgress::GetCurrency(), 15u);
}

TEST_F(GameProgressTest, BalanceCannotWrap) {
  GameProgress::SetCurrency(5);
  // In unsigned arithmetic 5 - 50 would come out as 4294967251.
  GameProgress::SetCurrency(-50);
  EXPECT_EQ(GameProgress::GetCurrency(), 0u) << "spending more than the balance stops at 0";
  // Planted through the file to start just below the limit of 4294967295; adding 100 would
  // otherwise wrap round to 94.
  WritePlain(R"({"_currency": 4294967290})");
  GameProgress::LoadLocalFiles();
  GameProgress::SetCurrency(100);
  EXPECT_EQ(GameProgress::GetCurrency(), std::numeric_limits<std::uint32_t>::max());
}

TEST_F(GameProgressTest, BuyingACageWithoutEntryTakesNoTokens) {
  GameProgress::SetCurrency(100);
  GameProgress::SaveCageData({{"Cage_A", runner::Data(0)}, {"Cage_B", runner::Data(1)}, {"Cage_C", runner::Data(2)}});
  // The refused purchase must leave all 100 tokens; the two that succeed then bring the balance to
  // 100 - 30 - 30 = 40.
  EXPECT_FALSE(GameProgress::SetCageUnlock(-30, Cage("Cage_Unknown")));
  EXPECT_EQ(GameProgress::GetCurrency(), 100u);
  EXPECT_TRUE(GameProgress::SetCageUnlock(-30, Cage("Cage_A")));
  EXPECT_TRUE(GameProgress::SetCageUnlock(-30, Cage("Cage_C")));
  EXPECT_EQ(GameProgress::GetCurrency(), 40u);
  EXPECT_EQ(GameProgress::GetTotalCageUnlock(), 2);
  EXPECT_EQ(Stored()["_currency"], 40);
}

TEST_F(GameProgressTest, RecordingsAreHiddenWhileNoFileExists) {
  GameProgress::LoadLocalFiles();
  // Changes only the memory. The recording becomes visible below when saving another one creates
  // the file.
  GameProgress::_soundScapeRecord()["Jungle"] = {{1, 0.f, 0}};
  EXPECT_TRUE(GameProgress::GetSoundScapeRecord("Jungle").empty());
  GameProgress::SaveSoundScapeRecord("Desert", {{3, 0.2f, 1}});
  EXPECT_EQ(GameProgress::GetSoundScapeRecord("Jungle").size(), 1u);
}

TEST_F(GameProgressTest, UnreadableFilesAreKeptAside) {
  struct Case {
    const char* why;
    std::string text;
    bool scramble;
  };
  // The number cases sit outside their types: 4294967296 is one more than an unsigned 32-bit value
  // can hold, and 3000000000 is above the signed limit of 2147483647.
  const Case cases[] = {
      {"torn", "", false},
      {"not JSON", "{\"_currency\": 1", true},
      {"a negative balance", R"({"_currency": -5})", true},
      {"a balance too large", R"({"_currency": 4294967296})", true},
      {"a distance too large", R"({"_distance": 3000000000})", true},
      {"a recording that is not a list", R"({"_soundScapeRecord": {"Jungle": 3}})", true},
      {"a cage of the wrong kind", R"({"_cageData": {"Cage_A": {"_index": "zero"}}})", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Writes a valid file, which the torn case needs to cut in half, and makes the later balance
    // of 0 meaningful. Each pass starts from 0 because the restart before it rejected its file.
    GameProgress::SetCurrency(77);
    std::string text = c.text;
    if (!c.scramble) {
      std::string whole = engine::files::ReadAllText(GameProgress::FilePath());
      text = whole.substr(0, whole.size() / 2);
    } else {
      text = engine::localization::StringScrambler::Encode(c.text);
    }
    engine::files::WriteAllBytesAtomic(GameProgress::FilePath(), text);
    // Has to exist before Restart, since the error is logged during loading.
    engine::LogCapture log;
    Restart();
    EXPECT_EQ(GameProgress::GetCurrency(), 0u);
    fs::path aside = GameProgress::FilePath().string() + ".corrupt";
    ASSERT_TRUE(fs::exists(aside));
    // The copy must match byte for byte, so that nothing of the player's file is lost.
    EXPECT_EQ(engine::files::ReadAllText(aside), text);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Games.bin"));
    // Removed so that the next case cannot pass on this copy.
    fs::remove(aside);
  }
}

// Covers an extra member both at the top level and inside a cage entry. The entry also has no
// _unlock, which does not get the file rejected either.
TEST_F(GameProgressTest, UnknownMembersAreIgnored) {
  WritePlain(R"({"_currency": 12, "_future": {"x": 1}, "_cageData": {"Cage_A": {"_index": 3, "_extra": true}}})");
  GameProgress::LoadLocalFiles();
  EXPECT_EQ(GameProgress::GetCurrency(), 12u);
  EXPECT_EQ(GameProgress::GetCagesData().at("Cage_A")._index, 3);
}

}  // namespace
