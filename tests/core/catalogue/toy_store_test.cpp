// The toy unlock store and "ToyUnlocks.bin".
#include <gtest/gtest.h>

#include "core/catalogue/toy_database.h"
#include "tests/support/catalogue_fixture.h"

namespace {

using namespace ca::zepho;
using kuvo::testing::Date;
namespace fs = std::filesystem;

class ToyStoreTest : public kuvo::testing::CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a loaded
    // catalogue.
    ASSERT_TRUE(LoadSample(Date("20/01/2024 12:00:00")));
  }
  // Stands for closing and reopening the app: what is true afterwards has come from the stored
  // file. A failed ASSERT here ends this helper, not the calling test.
  void RestartAndLoad() {
    Restart();
    ASSERT_TRUE(LoadCatalogue());
  }
  // Looked up again on each call, so no test holds a toy pointer across a restart.
  Toy* Vehicle() { return Asset<Toy>("catalogue/toys/Toy_Vehicle"); }
  Toy* OutpostToy() { return Asset<Toy>("catalogue/toys/Toy_Outpost"); }
};

TEST_F(ToyStoreTest, CatalogueIsTheEmberfallToys) {
  ASSERT_EQ(ToyDatabase::_allToys.size(), 2u);
  EXPECT_EQ(ToyDatabase::_allToys[0], Vehicle());
  EXPECT_EQ(ToyDatabase::_allToys[1], OutpostToy());
  EXPECT_FALSE(ToyDatabase::GetVehicleUnlock()) << "no record at all";
  EXPECT_FALSE(ToyDatabase::GetOutpostUnlock());
}

TEST_F(ToyStoreTest, UnlockSurvivesARestartWithoutTypeNames) {
  ToyDatabase::SetToyUnlocked(Vehicle());
  EXPECT_TRUE(ToyDatabase::GetVehicleUnlock());
  auto stored = nlohmann::json::parse(ReadLocal(ToyDatabase::FilePath()));
  // The key is the asset name followed by its class in brackets. Toy records carry no "$type",
  // unlike the dinosaur records.
  ASSERT_TRUE(stored.contains("Toy_Vehicle (ca.zepho.Vehicle2022)")) << stored.dump();
  EXPECT_FALSE(stored["Toy_Vehicle (ca.zepho.Vehicle2022)"].contains("$type"));

  RestartAndLoad();
  EXPECT_TRUE(ToyDatabase::GetVehicleUnlock());
  EXPECT_FALSE(ToyDatabase::GetOutpostUnlock());
}

TEST_F(ToyStoreTest, StoredRecordOfTheVehicleAnswersItsFlag) {
  // The keys "a" and "b" match no asset name: records are tied to toys by their numbers and codes.
  // The first has no class name and still loads, and its stored false has to come back as false.
  WriteLocal(ToyDatabase::FilePath(),
             R"({"a":{"_unlocked":false,"_vuforiaIDs":[450],"_toyIDs":["KV-TOY-VEHICLE"]},
                 "b":{"$type":"ca.zepho.UnlockedDino, Kuvo","_unlocked":true,"_vuforiaIDs":[402],
                      "_toyIDs":["KV-TOY-OUTPOST"]}})");
  RestartAndLoad();
  EXPECT_EQ(ToyDatabase::_unlockedToys.size(), 2u);
  EXPECT_FALSE(ToyDatabase::GetVehicleUnlock());
  EXPECT_TRUE(ToyDatabase::GetOutpostUnlock()) << "a named record class is honoured";
}

TEST_F(ToyStoreTest, RecordsOfToysNoLongerSoldLoadAsEmpty) {
  // Neither 460 nor the code belongs to one of the two sample toys, so the record is dropped
  // although it says unlocked.
  WriteLocal(ToyDatabase::FilePath(), R"({"old":{"_unlocked":true,"_vuforiaIDs":[460],"_toyIDs":["KV-RETIRED"]}})");
  RestartAndLoad();
  EXPECT_TRUE(ToyDatabase::_unlockedToys.empty());
}

TEST_F(ToyStoreTest, UnknownRecordClassIsRefusedAndTheFileKept) {
  WriteLocal(
      ToyDatabase::FilePath(),
      R"({"a":{"$type":"Evil.Payload, Other","_unlocked":true,"_vuforiaIDs":[450],"_toyIDs":["KV-TOY-VEHICLE"]}})");
  RestartAndLoad();
  // Number and code are those of the vehicle, so the class name is the only reason for the
  // refusal.
  EXPECT_TRUE(ToyDatabase::_unlockedToys.empty());
  EXPECT_TRUE(fs::exists(ToyDatabase::FilePath().string() + ".corrupt"));
}

}  // namespace
