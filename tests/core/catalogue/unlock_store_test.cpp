// The dinosaur unlock store: changes reach "DinoUnlocks.bin" at once and come back at the
// next start-up; a file edited or torn outside the app is kept aside and never crashes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/catalogue/dinosaur_database.h"
#include "platform/engine/log.h"
#include "tests/support/catalogue_fixture.h"

namespace {

using namespace ca::zepho;
using kuvo::testing::Date;
namespace fs = std::filesystem;

class UnlockStoreTest : public kuvo::testing::CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    ASSERT_TRUE(LoadSample(Date("20/01/2024 12:00:00")));
    // The one-time legacy unlock has run before; the test about it takes the key away.
    engine::PlayerPrefs::SetString(DinosaurDatabase::ALL_UNLOCK, DinosaurDatabase::ALL_UNLOCK);
  }
  void RestartAndLoad() {
    Restart();
    ASSERT_TRUE(LoadCatalogue());
  }
  fs::path File() const { return DinosaurDatabase::FilePath(); }
  // ReadLocal undoes the scrambling. The raw bytes of the file would not parse as JSON.
  nlohmann::json Stored() const { return nlohmann::json::parse(ReadLocal(File())); }

  // These look the dinosaur up on each call, so that tests get the current object after a restart.
  DinosaurOrvinet* M101() { return Dino<DinosaurOrvinet>("Orv_M101", "orvinet"); }
  DinosaurWildmere* M201() { return Dino<DinosaurWildmere>("Wild_M201", "wildmere"); }
  // The names of every loaded dinosaur stored unlocked, sorted.
  static std::vector<std::string> UnlockedNames() {
    std::vector<std::string> out;
    // Walks every series, legacy ones included, and allows for a series or an entry that is null.
    for (const auto& [key, serie] : DinosaurDatabase::_allSeries)
      for (DinosaurBase* d : serie ? serie->_dinosaurs2() : std::vector<DinosaurBase*>{})
        if (d && DinosaurDatabase::GetUnlocked(d)) out.push_back(d->name());
    // Sorted so that the result does not depend on the order of the series or of the dinosaurs in
    // them.
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(UnlockStoreTest, ChangesSurviveARestart) {
  // No save is called anywhere before the restart: each setter has to write the file by itself.
  DinosaurDatabase::SetUnlocked(M101());
  DinosaurDatabase::SetOrvinetTrophy(M101(), UnlockedOrvinetDino::Trophy::Gold);
  DinosaurDatabase::SetNurturingBadge(M101(), UnlockedOrvinetDino::NurturingBadge::Medium);
  DinosaurDatabase::SetWishlisted(M201(), true);
  auto* emb = Dino<DinosaurEmberfall>("Emb_M401", "emberfall");
  // Unlocked and then locked again. This leaves a record whose flag is false, which is different
  // from having no record; the last check of this test relies on that.
  DinosaurDatabase::SetUnlocked(emb);
  DinosaurDatabase::SetLocked(emb);

  RestartAndLoad();
  EXPECT_TRUE(DinosaurDatabase::GetUnlocked(M101()));
  EXPECT_EQ(DinosaurDatabase::GetOrvinetTrophy(M101()), UnlockedOrvinetDino::Trophy::Gold);
  EXPECT_EQ(DinosaurDatabase::GetNurturingBadge(M101()), UnlockedOrvinetDino::NurturingBadge::Medium);
  EXPECT_TRUE(DinosaurDatabase::GetWishlisted(M201()));
  // Wishlisting creates a record too, but must not unlock the dinosaur.
  EXPECT_FALSE(DinosaurDatabase::GetUnlocked(M201()));
  EXPECT_FALSE(DinosaurDatabase::GetUnlocked(Dino("Emb_M401", "emberfall")));
  EXPECT_NE(DinosaurDatabase::GetRecord(Dino("Emb_M401", "emberfall")), nullptr);
}

TEST_F(UnlockStoreTest, FileFormat) {
  // Nothing has been unlocked here, so setting the badge has to create the record, with
  // `_unlocked` false and the trophy at its zero value.
  DinosaurDatabase::SetNurturingBadge(M101(), UnlockedOrvinetDino::NurturingBadge::Hard);
  DinosaurDatabase::SetWishlisted(M201(), true);
  auto stored = Stored();
  ASSERT_TRUE(stored.contains("Orv_M101 (ca.zepho.DinosaurOrvinet)")) << stored.dump();
  auto& orv = stored["Orv_M101 (ca.zepho.DinosaurOrvinet)"];
  // The class name is followed by the module name. Both parts count when the file is read back.
  EXPECT_EQ(orv["$type"], "ca.zepho.UnlockedOrvinetDino, Kuvo");
  EXPECT_EQ(orv["_unlocked"], false);
  EXPECT_EQ(orv["_vuforiaIDs"], nlohmann::json::array({101}));
  EXPECT_EQ(orv["_toyIDs"], nlohmann::json::array({"KV-ORV-M101"}));
  EXPECT_EQ(orv["_badge"], 3);
  EXPECT_EQ(orv["_trophy"], 0);
  for (auto field : {"_wishlisted", "_dinoInYourRoomViewed", "_dinoLabViewed"}) EXPECT_TRUE(orv.contains(field));
  EXPECT_EQ(stored["Wild_M201 (ca.zepho.DinosaurWildmere)"]["$type"], "ca.zepho.UnlockedWildmereDino, Kuvo");
  // The file on disk is scrambled, not plain JSON.
  EXPECT_EQ(engine::files::ReadAllText(File()).find("_unlocked"), std::string::npos);
}

// A new installation: the first start finds no unlock file. Every later start finds
// exactly what the user unlocked, and no older-line dinosaur joins it.
TEST_F(UnlockStoreTest, ANewInstallationKeepsExactlyWhatTheUserUnlocked) {
  // SetUp stored this key, so it is removed to get the state of a first start: neither key nor
  // file.
  engine::PlayerPrefs::DeleteKey(DinosaurDatabase::ALL_UNLOCK);
  ASSERT_FALSE(fs::exists(File()));
  RestartAndLoad();
  // The missing key alone must not grant the legacy dinosaurs; without an unlock file there is
  // nothing to carry over.
  EXPECT_EQ(UnlockedNames(), std::vector<std::string>{});

  DinosaurDatabase::SetUnlocked(M201());  // the first scan creates the unlock file
  // The first start is the one above. Start 2 is the first to find a file, and start 3 shows that
  // start 2 did not change what is stored.
  for (int start = 2; start <= 3; ++start) {
    RestartAndLoad();
    EXPECT_EQ(UnlockedNames(), std::vector<std::string>{"Wild_M201"}) << "start " << start;
  }
}

// An installation that kept an unlock file from before the key existed: the older lines
// are granted once, at that start; at later starts the legacy dinosaurs' records are
// dropped again while special cards keep theirs.
TEST_F(UnlockStoreTest, LegacyPassRunsOnceForAnInstallationThatKeptUnlocks) {
  WriteLocal(File(), R"json({"Orv_M101 (ca.zepho.DinosaurOrvinet)": {"$type": "ca.zepho.UnlockedOrvinetDino, Kuvo",
      "_unlocked": true, "_vuforiaIDs": [101], "_toyIDs": ["KV-ORV-M101"], "_badge": 2}})json");
  // File present and key absent is the combination that triggers the pass. Both are arranged
  // before the restart, because the load looks at them.
  engine::PlayerPrefs::DeleteKey(DinosaurDatabase::ALL_UNLOCK);
  RestartAndLoad();
  // The pass records that it has run, so the next start does not repeat it.
  EXPECT_EQ(engine::PlayerPrefs::GetString(DinosaurDatabase::ALL_UNLOCK), "AllUnlock");
  EXPECT_EQ(UnlockedNames(),
            (std::vector<std::string>{"Leg_005", "Leg_006", "Leg_007", "Leg_008", "Leg_009", "Orv_M101"}));
  // The stored badge 2 is Medium: granting the older lines leaves existing records as they were.
  EXPECT_EQ(DinosaurDatabase::GetNurturingBadge(M101()), UnlockedOrvinetDino::NurturingBadge::Medium);

  RestartAndLoad();
  // Leg_005 to Leg_008 have lost their records; Leg_009, a special card, and the orvinet dinosaur
  // keep theirs.
  EXPECT_EQ(UnlockedNames(), (std::vector<std::string>{"Leg_009", "Orv_M101"}));
}

TEST_F(UnlockStoreTest, CageStateOfALegacyDinosaurLastsTheRun) {
  auto* caged = Dino<legacy::DinosaurCageBreak>("Leg_007", "legacy");
  EXPECT_FALSE(caged->GetCageBroken());
  caged->SetCageBroken(true);
  EXPECT_TRUE(caged->GetCageBroken());
  // Compared by address: each record class has one class object, so the same address means the
  // same class. Breaking the cage also created the record, as there was none before.
  EXPECT_EQ(&DinosaurDatabase::GetRecord(caged)->GetClass(), &UnlockedCageBreakDino::Class());
  // The store started empty, so the first record in the file is the one just written.
  EXPECT_TRUE(Stored().begin()->contains("_isCageBroken"));
}

// The dinosaur's own class decides which record class is created. The legacy line does not have a
// single answer: Leg_005 and Leg_008 get the legacy record, Leg_007 the cage one, and Leg_006 and
// Leg_009 the plain one.
TEST_F(UnlockStoreTest, RecordClassesFollowTheDinosaurClass) {
  struct Case {
    const char* name;
    const char* line;
    const UnlockRecordClass& cls;
  };
  const Case cases[] = {{"Wild_M201", "wildmere", UnlockedWildmereDino::Class()},
                        {"Van_M999", "vantelo", UnlockedVanteloDino::Class()},
                        {"Emb_M401", "emberfall", UnlockedEmberfallDino::Class()},
                        {"Orv_M101", "orvinet", UnlockedOrvinetDino::Class()},
                        {"Leg_005", "legacy", UnlockedLegacyDino::Class()},
                        {"Leg_006", "legacy", UnlockedDino::Class()},
                        {"Leg_007", "legacy", UnlockedCageBreakDino::Class()},
                        {"Leg_008", "legacy", UnlockedLegacyDino::Class()},
                        {"Leg_009", "legacy", UnlockedDino::Class()}};
  for (const Case& c : cases) {
    auto* d = Dino(c.name, c.line);
    // There is no record before this call, so it is the one that picks the class.
    DinosaurDatabase::SetUnlocked(d);
    EXPECT_EQ(&DinosaurDatabase::GetRecord(d)->GetClass(), &c.cls) << c.name;
  }
}

TEST_F(UnlockStoreTest, LockingWithoutRecordAddsNothingButRewrites) {
  ASSERT_FALSE(fs::exists(File()));
  // Locking a dinosaur without a record leaves it without one, yet the file is still written, here
  // as an empty object.
  DinosaurDatabase::SetLocked(M101());
  EXPECT_TRUE(fs::exists(File()));
  EXPECT_EQ(DinosaurDatabase::GetRecord(M101()), nullptr);
  EXPECT_TRUE(Stored().empty());
}

TEST_F(UnlockStoreTest, TrophyOnARecordOfAnotherClassStoresNothing) {
  // Without "$type" the record loads as the plain class, which has no trophy to set.
  WriteLocal(File(), R"({"x":{"_unlocked":true,"_vuforiaIDs":[101],"_toyIDs":["KV-ORV-M101"]}})");
  RestartAndLoad();
  ASSERT_NE(DinosaurDatabase::GetRecord(M101()), nullptr);
  // Removed so that its return proves the setter wrote the file, even though there was no trophy
  // to store.
  fs::remove(File());
  DinosaurDatabase::SetOrvinetTrophy(M101(), UnlockedOrvinetDino::Trophy::Silver);
  EXPECT_TRUE(fs::exists(File()));
  EXPECT_EQ(DinosaurDatabase::GetOrvinetTrophy(M101()), UnlockedOrvinetDino::Trophy::None);
  // The record is neither replaced nor reset by the refused trophy.
  EXPECT_TRUE(DinosaurDatabase::GetUnlocked(M101()));
}

TEST_F(UnlockStoreTest, StoredRecordsFindTheirDinosaurByNumbersAndCodes) {
  // The key plays no part in the match. One shared number and one shared code are enough, so
  // [7,101] with ["OLD","KV-ORV-M101"] finds Orv_M101. 201 is the number of Wild_M201, but without
  // its code that record matches nothing; the same goes for a record with no arrays and for
  // numbers no dinosaur has.
  WriteLocal(File(), R"({
    "renamed asset": {"$type":"ca.zepho.UnlockedOrvinetDino, Kuvo","_unlocked":true,"_vuforiaIDs":[7,101],
                      "_toyIDs":["OLD","KV-ORV-M101"],"_trophy":2},
    "second for the same": {"$type":"ca.zepho.UnlockedOrvinetDino, Kuvo","_unlocked":false,"_vuforiaIDs":[101],
                            "_toyIDs":["KV-ORV-M101"]},
    "number only": {"_unlocked":true,"_vuforiaIDs":[201],"_toyIDs":["NOT-IT"]},
    "no arrays": {"_unlocked":true},
    "gone": {"_unlocked":true,"_vuforiaIDs":[777],"_toyIDs":["KV-GONE"]}})");
  RestartAndLoad();
  // Five records were read and one is kept: the second for Orv_M101 is passed over, so its false
  // does not undo the true of the first.
  EXPECT_EQ(DinosaurDatabase::_unlockedDinos.size(), 1u);
  EXPECT_TRUE(DinosaurDatabase::GetUnlocked(M101())) << "the first record for a dinosaur is kept";
  EXPECT_EQ(DinosaurDatabase::GetOrvinetTrophy(M101()), UnlockedOrvinetDino::Trophy::Silver);
  EXPECT_FALSE(DinosaurDatabase::GetUnlocked(M201()));
  DinosaurDatabase::SetUnlocked(M201());
  // The two are the kept record and the one just created for Wild_M201.
  EXPECT_EQ(Stored().size(), 2u) << "unmatched records are gone at the next rewrite";
}

TEST_F(UnlockStoreTest, TornFileIsKeptAsideAndTheAppStartsEmpty) {
  DinosaurDatabase::SetUnlocked(M101());
  DinosaurDatabase::SetWishlisted(M201(), true);
  // Read raw, still scrambled, so that the cut is made in the bytes on disk.
  std::string whole = engine::files::ReadAllText(File());
  std::string torn = whole.substr(0, whole.size() / 2);
  // Written without WriteLocal, which would scramble the text a second time.
  engine::files::WriteAllBytesAtomic(File(), torn);

  engine::LogCapture log;
  RestartAndLoad();
  EXPECT_TRUE(DinosaurDatabase::_unlockedDinos.empty());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "DinoUnlocks.bin"));
  fs::path aside = File().string() + ".corrupt";
  ASSERT_TRUE(fs::exists(aside));
  // The kept copy has to be identical to the torn file, not a repaired or rewritten version of it.
  EXPECT_EQ(engine::files::ReadAllText(aside), torn);

  // A fresh file is written beside the kept one.
  DinosaurDatabase::SetUnlocked(M201());
  // Later saves must leave the kept copy alone.
  EXPECT_EQ(engine::files::ReadAllText(aside), torn);
  // Only the new record: nothing from the torn half is brought back.
  EXPECT_EQ(Stored().size(), 1u);
}

TEST_F(UnlockStoreTest, RejectedFilesAreKeptAside) {
  struct Case {
    const char* why;
    std::string plain;  // scrambled before writing, unless `raw`
    bool raw = false;
  };
  // Most of the later cases use the number and code of a real dinosaur, so they are refused for
  // their class or value and not because nothing matches.
  const Case cases[] = {
      {"not scrambled", R"({"a":{"_unlocked":true}})", true},
      {"not JSON", "{\"a\": {\"_unlocked\": tru", false},
      {"not an object", "[1, 2, 3]", false},
      {"a class outside the record classes",
       R"({"a":{"$type":"System.Diagnostics.Process, System","_vuforiaIDs":[101],"_toyIDs":["KV-ORV-M101"]}})"},
      {"a record class that is not a dinosaur record",
       R"({"a":{"$type":"ca.zepho.UnlockedToy, Kuvo","_vuforiaIDs":[101],"_toyIDs":["KV-ORV-M101"]}})"},
      {"a record class of another module",
       R"({"a":{"$type":"ca.zepho.UnlockedDino, Other","_vuforiaIDs":[101],"_toyIDs":["KV-ORV-M101"]}})"},
      {"a badge outside its values",
       R"({"a":{"$type":"ca.zepho.UnlockedOrvinetDino, Kuvo","_badge":7,"_vuforiaIDs":[101],"_toyIDs":["KV-ORV-M101"]}})"},
      {"a flag of the wrong kind", R"({"a":{"_unlocked":"yes","_vuforiaIDs":[101],"_toyIDs":["KV-ORV-M101"]}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    if (c.raw)
      engine::files::WriteAllBytesAtomic(File(), c.plain);
    else
      WriteLocal(File(), c.plain);
    // A new capture for each case, so an error from the case before cannot satisfy the check.
    engine::LogCapture log;
    RestartAndLoad();
    EXPECT_TRUE(DinosaurDatabase::_unlockedDinos.empty());
    // The file is moved, not copied: the original name is free again and only the ".corrupt" one
    // remains.
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_TRUE(fs::exists(File().string() + ".corrupt"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "kept as"));
    // Removed so that the next case has to produce its own.
    fs::remove(File().string() + ".corrupt");
  }
}

TEST_F(UnlockStoreTest, WishlistSortedBySeriesPaddockThenNameDescending) {
  // Added in mixed order on purpose, so the order of adding cannot pass for the sorted one. The
  // first element spells out the pair type for the rest of the list.
  for (auto [name, line] : {std::pair{"Wild_M201", "wildmere"},
                            {"Orv_M102", "orvinet"},
                            {"Van_M999", "vantelo"},
                            {"Wild_S202", "wildmere"},
                            {"Orv_M101", "orvinet"},
                            {"Orv_S101", "orvinet"}}) {
    DinosaurDatabase::SetWishlisted(Dino<DinosaurUpdated>(name, line), true);
  }
  // Added and then taken off again, so five of the six remain.
  DinosaurDatabase::SetWishlisted(Dino<DinosaurUpdated>("Orv_S101", "orvinet"), false);
  std::vector<std::string> names;
  for (auto* d : DinosaurDatabase::GetAllWishlisted()) names.push_back(d->name());
  // Grouped by line as orvinet, vantelo, wildmere, and sorted inside each group.
  EXPECT_EQ(names, (std::vector<std::string>{"Orv_M101", "Orv_M102", "Van_M999", "Wild_S202", "Wild_M201"}));
}

TEST_F(UnlockStoreTest, UnlockedCountAndBulkOperations) {
  DinosaurDatabase::SetUnlocked(M101());
  DinosaurDatabase::SetUnlocked(Dino("Orv_S102", "orvinet"));
  // The count belongs to one series, so only the two orvinet dinosaurs unlocked above are in it.
  EXPECT_EQ(DinosaurDatabase::_orvinet->GetUnlockedDinoCount(), 2);
  DinosaurDatabase::UnlockAllDinos();
  // The marker-id index is the yardstick here: each dinosaur in it has to be unlocked.
  for (const auto& [id, d] : DinosaurDatabase::_allDinos) EXPECT_TRUE(DinosaurDatabase::GetUnlocked(d)) << id;
  DinosaurDatabase::ResetSave();
  EXPECT_TRUE(DinosaurDatabase::_unlockedDinos.empty());
  // The reset reaches the disk as well. The file stays but holds an empty object.
  EXPECT_TRUE(Stored().empty());
}

}  // namespace

#include "core/catalogue/dino_browse.h"

namespace {

using namespace ca::zepho;

class BrowseTest : public kuvo::testing::CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    ASSERT_TRUE(LoadSample(kuvo::testing::Date("20/01/2024 12:00:00")));
  }
};

TEST_F(BrowseTest, StepsWrapAndPassOverLockedSpecialCards) {
  DinosaurBase* a = Dino("Leg_005", "legacy");
  DinosaurBase* card = Dino("Leg_009", "legacy");
  DinosaurBase* b = Dino("Leg_008", "legacy");
  // The special card sits between the two others at index 1, and it is still locked.
  std::vector<DinosaurBase*> list = {a, card, b};
  // Forward from 0 passes over the locked card at 1 and stops at 2.
  EXPECT_EQ(DinoBrowse::GetNextDino(list, true, 0), b);
  EXPECT_EQ(DinoBrowse::GetNextDino(list, false, 2), a);
  // Past the last entry the walk goes on at index 0; the next check is the same thing backwards,
  // from 0 to 2.
  EXPECT_EQ(DinoBrowse::GetNextDino(list, true, 2), a);
  EXPECT_EQ(DinoBrowse::GetNextDino(list, false, 0), b);
  // Index -1 means there is no current dinosaur: forward then begins with the first entry and
  // backward with the last.
  EXPECT_EQ(DinoBrowse::GetNextDino(list, true, -1), a);
  EXPECT_EQ(DinoBrowse::GetNextDino(list, false, -1), b);
  DinosaurDatabase::SetUnlocked(card);
  // The same step as the first check; only the unlock makes it stop at index 1 now.
  EXPECT_EQ(DinoBrowse::GetNextDino(list, true, 0), card);
}

TEST_F(BrowseTest, WalkEndsAfterOnePass) {
  DinosaurBase* card = Dino("Leg_009", "legacy");
  EXPECT_EQ(DinoBrowse::GetNextDino({}, true, 0), nullptr);
  // Every candidate is passed over, so a walk without an end would never return. After one pass it
  // falls back to the entry at the index given.
  EXPECT_EQ(DinoBrowse::GetNextDino({card, card}, true, 1), card) << "only locked cards: stays on the current one";
  // With no current entry to fall back to, the answer is null.
  EXPECT_EQ(DinoBrowse::GetNextDino({card, card}, false, -1), nullptr);
}

}  // namespace
