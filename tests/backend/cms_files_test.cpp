// The manifest reader, release records, file names and the cache budget.
#include <gtest/gtest.h>

#include "backend/cms/cms_cache_manager.h"
#include "backend/cms/cms_files.h"
#include "backend/cms/manifest_parser.h"
#include "backend/cms/release_record.h"
#include "platform/engine/files.h"
#include "platform/engine/prefs.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace Zorlek::CMS;
namespace fs = std::filesystem;

// Covers the file side of the release cache with no server involved: manifest text, the names
// files get from channel labels, the stored release records and the cache budget. A label is cut
// to its short name, that name must pass the plain-name check before it becomes a path, and the
// record of the channel is kept under it. The tests that write to the cache folder or the
// preferences use CmsFolderTest for its engine set-up; the others call the parsing and naming
// functions directly.
TEST(ManifestParser, ReadsTheBudgetKeyAndChannelsInOrder) {
  auto m = ManifestParser::ParseManifestText(R"(
    {"cache_size":"1000000","public_key":"pk","extra":1,
     "channels":[{"name":"production-kuvo-dino-list","head_version":"0","hash":"h","global_priority":"1","filename":"kuvo-dino-list","x":true},
                 {"name":"production-kuvo-game-list","head_version":3}]}  )");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->cache_size, "1000000");
  EXPECT_EQ(m->public_key, "pk");
  ASSERT_EQ(m->channels.size(), 2u);
  EXPECT_EQ(m->channels[0].name, "production-kuvo-dino-list");
  EXPECT_EQ(m->channels[0].head_version, "0");
  EXPECT_EQ(m->channels[0].hash, "h");
  EXPECT_EQ(m->channels[0].global_priority, "1");
  EXPECT_EQ(m->channels[0].filename, "kuvo-dino-list");
  EXPECT_EQ(m->channels[1].head_version, "3");  // a number reads as its text
  // A key the manifest leaves out stays nullopt, which keeps it apart from an empty string.
  EXPECT_EQ(m->channels[1].filename, std::nullopt);
}

TEST(ManifestParser, RejectsWhatIsNotAManifest) {
  // Each entry breaks one rule: the text must be a complete JSON object, "channels" must be
  // present and be an array, its elements must be objects, and a name must not be an array. A
  // trailing comma is refused too.
  const char* rejected[] = {
      "",
      "   ",
      R"({"channels":[] )",
      R"({"cache_size":"1"})",
      R"({"channels":{}})",
      R"({"channels":[1]})",
      R"({"channels":[null]})",
      R"({"channels":[{"name":["a"]}]})",
      R"([{"channels":[]}])",
      R"({"channels":[],})",
  };
  for (const char* text : rejected) EXPECT_FALSE(ManifestParser::ParseManifestText(text)) << text;
  // An empty channel list still makes a manifest, and "public_key" may be missing.
  auto numberBudget = ManifestParser::ParseManifestText(R"({"cache_size":1000,"channels":[]})");
  ASSERT_TRUE(numberBudget);
  EXPECT_EQ(numberBudget->cache_size, "1000");
}

TEST(ManifestParser, JsonShapeCheck) {
  EXPECT_TRUE(ManifestParser::IsValidJson(" {\"a\":1} "));
  EXPECT_TRUE(ManifestParser::IsValidJson("[1,2]"));
  EXPECT_FALSE(ManifestParser::IsValidJson("{\"a\":1"));
  // A bare string is valid JSON by the standard, but only an object or an array counts here.
  EXPECT_FALSE(ManifestParser::IsValidJson("\"text\""));
  EXPECT_FALSE(ManifestParser::IsValidJson("{]"));
  EXPECT_FALSE(ManifestParser::IsValidJson(" \n"));
}

// A blank path is an invalid argument, while a path that cannot be read gives a system error, so
// callers can tell the two apart.
TEST(ManifestParser, FileNames) {
  EXPECT_THROW(ManifestParser::ParseManifest(""), std::invalid_argument);
  EXPECT_THROW(ManifestParser::ParseManifest(" "), std::invalid_argument);
  EXPECT_THROW(ManifestParser::ParseManifest("/nonexistent/manifest.json"), std::system_error);
}

TEST(CmsFiles, ShortAndPlainNames) {
  struct Case {
    std::string label;
    std::string shortName;
    bool plain;
  };
  // The short name is whatever follows the first dash, so "production-kuvo-dino-list" gives
  // "kuvo-dino-list" and "nodash" stays whole. ShortName does no checking:
  // "x-../../DinoUnlocks.bin" gives "../../DinoUnlocks.bin", and it is IsPlainFileName that must
  // refuse it.
  const Case cases[] = {
      {"production-kuvo-dino-list", "kuvo-dino-list", true},
      {"kuvo-app-environment", "app-environment", true},
      {"nodash", "nodash", true},
      {"x-../../DinoUnlocks.bin", "../../DinoUnlocks.bin", false},
      {"x-/etc/passwd", "/etc/passwd", false},
      {"x-..", "..", false},
      {"x-.", ".", false},
      {"x-", "", false},
      {"x-a b", "a b", false},
      {"x-a\\b", "a\\b", false},
      {"x-v1.2_final", "v1.2_final", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShortName(c.label), c.shortName) << c.label;
    EXPECT_EQ(IsPlainFileName(ShortName(c.label)), c.plain) << c.label;
  }
  // A name that is not plain throws; it is not trimmed into something usable.
  EXPECT_THROW(PlainFilePath("/base", "../x"), std::invalid_argument);
  EXPECT_EQ(PlainFilePath("/base", "x"), fs::path("/base/x"));
}

TEST(ReleaseRecord, TextAndComparison) {
  EXPECT_EQ(ReleaseInfoResponseObject("production-kuvo-dino-list", "3").ToJson(),
            R"({"_channelLabel":"production-kuvo-dino-list","_version":"3"})");
  // Unset fields are written as empty strings, whereas a key missing from the text reads back as
  // nullopt.
  EXPECT_EQ(ReleaseInfoResponseObject().ToJson(), R"({"_channelLabel":"","_version":""})");

  auto read = ReleaseInfoResponseObject::FromJson(R"({"_version":"2","other":1})");
  EXPECT_EQ(read._channelLabel, std::nullopt);
  EXPECT_EQ(read._version, "2");
  EXPECT_THROW(ReleaseInfoResponseObject::FromJson("[]"), std::invalid_argument);

  ReleaseInfoResponseObject record("a-b", "1");
  EXPECT_FALSE(record.IsDifferentVersion("a-b", "1"));
  EXPECT_TRUE(record.IsDifferentVersion("a-b", "2"));
  EXPECT_TRUE(record.IsDifferentVersion("A-b", "1"));
  // An unset label differs even from an empty one, so a record with a gap never counts as up to
  // date.
  EXPECT_TRUE(ReleaseInfoResponseObject(std::nullopt, "1").IsDifferentVersion("", "1"));
  EXPECT_TRUE(ReleaseInfoResponseObject().IsDifferentVersion("a-b", "1"));
}

class CmsFolderTest : public kuvo::testing::EngineTest {};

TEST_F(CmsFolderTest, RecordsLiveUnderTheShortName) {
  EXPECT_EQ(ReleaseInfoResponseObject::PathFor("production-kuvo-dino-list"), ReleasesFolder() / "kuvo-dino-list");
  EXPECT_THROW(ReleaseInfoResponseObject::PathFor("x-../../a"), std::invalid_argument);
  auto file = ReleasesFolder() / "kuvo-dino-list";
  // A missing file gives nullopt, unlike the damaged file further down, which gives a record that
  // matches no release.
  EXPECT_EQ(ReleaseInfoResponseObject::Read(file), std::nullopt);
  ReleaseInfoResponseObject("production-kuvo-dino-list", "4").Write(file);
  auto back = ReleaseInfoResponseObject::Read(file);
  ASSERT_TRUE(back);
  EXPECT_FALSE(back->IsDifferentVersion("production-kuvo-dino-list", "4"));
  engine::files::WriteAllBytesAtomic(file, std::string("{broken"));
  back = ReleaseInfoResponseObject::Read(file);  // a damaged record asks for the channel again
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->IsDifferentVersion("production-kuvo-dino-list", "4"));
}

TEST_F(CmsFolderTest, BudgetLivesInThePreferences) {
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("CACHE_PREF_KEY"));
  // Reading the budget also stores it: the key is absent before this call and present with 0 after
  // it, so the order of these three checks matters.
  EXPECT_EQ(CMSCacheManager::GetCMSCacheSize(), 0);
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("CACHE_PREF_KEY"));
  CMSCacheManager::SetCMSCacheSize(536800000);
  EXPECT_EQ(CMSCacheManager::GetCMSCacheSize(), 536800000);
  EXPECT_EQ(CMSCacheManager::CACHE_DIR_PATH(), dataFolder() / "cms");
}

TEST_F(CmsFolderTest, DeletingChannelFiles) {
  auto cms = CmsFolder();
  for (const char* name : {"kuvo-dino-list", "kuvo-dino-list.old", "kuvo-game-list"})
    engine::files::WriteAllBytesAtomic(cms / name, std::string("x"));
  engine::files::WriteAllBytesAtomic(ReleasesFolder() / "kuvo-dino-list", std::string("{}"));

  CMSCacheManager::DeleteSingleChannelAssets("");  // names nothing
  CMSCacheManager::DeleteSingleChannelAssets("cms");  // the folder's own name is not a file name
  EXPECT_TRUE(fs::exists(cms / "kuvo-game-list"));
  CMSChannel channel;
  channel.filename = "kuvo-dino-list";
  // Deleting by channel also takes "kuvo-dino-list.old", so the match is wider than the exact file
  // name, yet "kuvo-game-list" has to survive it.
  CMSCacheManager::DeleteSingleChannelAssets(channel);
  EXPECT_FALSE(fs::exists(cms / "kuvo-dino-list"));
  EXPECT_FALSE(fs::exists(cms / "kuvo-dino-list.old"));
  EXPECT_TRUE(fs::exists(cms / "kuvo-game-list"));
  EXPECT_TRUE(fs::exists(ReleasesFolder() / "kuvo-dino-list"));  // only files directly in the folder

  CMSCacheManager::DeleteAllChannelAssets();
  // The folder itself stays, emptied.
  EXPECT_TRUE(fs::is_directory(cms));
  EXPECT_TRUE(fs::is_empty(cms));
  CMSCacheManager::DeleteAllChannelAssets();  // empty: nothing to delete
  EXPECT_TRUE(fs::is_directory(cms));
  // With the folder gone, neither call may throw, and the folder must exist again at the end.
  fs::remove_all(cms);
  CMSCacheManager::DeleteSingleChannelAssets("kuvo-game-list");  // no folder: nothing happens
  CMSCacheManager::DeleteAllChannelAssets();
  EXPECT_TRUE(fs::is_directory(cms));
}

}  // namespace
