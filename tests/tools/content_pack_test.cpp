// Packing a content catalogue into bundle files.
#include <gtest/gtest.h>

#include <cctype>
#include <vector>

#include "platform/content/asset_bundle.h"
#include "tests/tools/tools_fixture.h"
#include "tools/kuvo-pack/content_pack.h"

namespace {

namespace fs = std::filesystem;
using kuvo::pack::PackCatalog;
using kuvo::pack::PackCatalogFile;
using kuvo::pack::PackResult;
using nlohmann::json;

// Every file under `folder`, relative to it.
std::set<std::string> FilesUnder(const fs::path& folder) {
  // A sorted set, so the order in which the file system lists entries does not matter when two
  // results are compared.
  std::set<std::string> out;
  // Throws if `folder` does not exist. Folders are skipped, so an empty one does not show in the
  // result.
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (!e.is_directory()) out.insert(fs::relative(e.path(), folder).string());
  return out;
}

class ContentPackTest : public kuvo::testing::ScratchTest {
 protected:
  // No test creates this folder beforehand; packing has to make it, along with its parent.
  fs::path out() const { return root() / "content" / "production"; }
};

TEST_F(ContentPackTest, TheSampleCatalogueBecomesBundlesTheAppReads) {
  json catalog = kuvo::testing::SampleCatalog();
  auto expected = kuvo::testing::AddressNamesByBundle(catalog);
  PackResult result = PackCatalogFile(kuvo::testing::SampleCatalogFile(), out());
  EXPECT_TRUE(result.warnings.empty());
  ASSERT_EQ(result.bundles.size(), catalog["bundles"].size());

  for (const auto& entry : catalog["bundles"]) {
    std::string name = entry["name"];
    SCOPED_TRACE(name);
    fs::path file = out() / (name + ".bundle");
    std::string error;
    // Read back with the content platform's own reader, so the test checks what a reader accepts
    // and not just the bytes the packer wrote.
    auto bundle = engine::content::ReadBundleFile(file, engine::content::BundleEncoding::None, 0, name, error);
    ASSERT_NE(bundle, nullptr) << error;
    EXPECT_EQ(bundle->name(), name);
    EXPECT_EQ(bundle->addresses(), expected[name]);
    // The catalogue's size is that of the whole file, index and payload together.
    EXPECT_EQ(fs::file_size(file), entry["size"].get<std::uint64_t>());
  }
  // The bundles the app host fetches first.
  std::string error;
  for (auto [bundle, address] : std::vector<std::pair<std::string, std::string>>{
           {"startup-main", "scene:Main"}, {"startup-hud", "hud:MenuHUD"}, {"startup-essential", "ui:Essential"}}) {
    auto b = engine::content::ReadBundleFile(out() / (bundle + ".bundle"), engine::content::BundleEncoding::None, 0, bundle, error);
    ASSERT_NE(b, nullptr) << bundle << ": " << error;
    EXPECT_TRUE(b->Contains(address)) << bundle;
  }
  // The folder started out empty, so each bundle has to be reported as written.
  for (const auto& b : result.bundles) EXPECT_TRUE(b.written) << b.name;
}

TEST_F(ContentPackTest, ASecondPackRewritesOnlyWhatChanged) {
  json catalog = kuvo::testing::SampleCatalog();
  PackCatalog(catalog, out());
  std::map<std::string, fs::file_time_type> times;
  for (const auto& name : FilesUnder(out())) times[name] = fs::last_write_time(out() / name);

  PackResult again = PackCatalog(catalog, out());
  for (const auto& b : again.bundles) EXPECT_FALSE(b.written) << b.name;
  // The times are checked besides the `written` flags, as a file could be rewritten with the same
  // bytes and still be reported as untouched.
  for (const auto& [name, time] : times) EXPECT_EQ(fs::last_write_time(out() / name), time) << name;

  // A damaged file is made whole again; the rest stay as they are.
  std::string damaged = engine::files::ReadAllText(out() / "startup-hud.bundle");
  // XOR with a non-zero value is sure to change the last byte while the length stays the same, so
  // a packer that compared sizes alone would miss the damage.
  damaged.back() ^= 0x5A;
  engine::files::WriteAllBytesAtomic(out() / "startup-hud.bundle", damaged);
  PackResult mended = PackCatalog(catalog, out());
  // Holds in both directions: startup-hud must be written again and every other bundle must not.
  for (const auto& b : mended.bundles) EXPECT_EQ(b.written, b.name == "startup-hud") << b.name;
  // One file per bundle also means that no temporary file is left behind by the writes.
  EXPECT_EQ(FilesUnder(out()).size(), catalog["bundles"].size());
}

TEST_F(ContentPackTest, AnEntrysAssetsSizeAndCrcAreTakenAsGiven) {
  // Three entries for three cases: "with-data" has room for its assets and a payload, "tiny" gives
  // a size smaller than its index and a crc, and "unsized" gives no size. Their addresses mix the
  // {AssetUrl} form with a full one; in both the last part names the file.
  json catalog = json::parse(R"({
    "bundles": [
      {"name": "with-data", "url": "{AssetUrl}/with-data.bundle", "size": 4096,
       "assets": {"data:Dino": {"id": "trex", "legs": 2}}},
      {"name": "tiny", "url": "https://127.0.0.1:7443/content/production/tiny.bundle", "size": 10, "crc": 12345},
      {"name": "unsized", "url": "{AssetUrl}/unsized.bundle"}
    ],
    "addresses": [
      {"key": "data:Dino", "guid": "0123456789abcdef0123456789abcdef", "bundle": "with-data"},
      {"key": "tiny:Only", "bundle": "tiny"}
    ]})");
  PackResult result = PackCatalog(catalog, out());
  // Just one warning for the three bundles: neither the missing size of "unsized" nor the small
  // size of "tiny" adds one of its own.
  ASSERT_EQ(result.warnings.size(), 1u);
  EXPECT_NE(result.warnings[0].find("tiny"), std::string::npos) << result.warnings[0];
  EXPECT_NE(result.warnings[0].find("crc"), std::string::npos) << result.warnings[0];

  std::string error;
  auto withData = engine::content::ReadBundleFile(out() / "with-data.bundle", engine::content::BundleEncoding::None, 0, "with-data", error);
  ASSERT_NE(withData, nullptr) << error;
  EXPECT_EQ(withData->AssetData("data:Dino"), json::parse(R"({"id": "trex", "legs": 2})"));
  // An address entry with a guid makes the asset reachable under two names, its key and its guid.
  EXPECT_EQ(withData->addresses(), (std::set<std::string>{"data:Dino", "0123456789abcdef0123456789abcdef"}));
  EXPECT_EQ(fs::file_size(out() / "with-data.bundle"), 4096u);

  // An index longer than the size leaves no room for a payload; the file is the index alone.
  for (auto [name, addresses] : std::vector<std::pair<std::string, std::vector<std::string>>>{
           {"tiny", {"tiny:Only"}}, {"unsized", {}}}) {
    // "tiny" asks for 10 bytes but its index is longer, so the file outgrows the given size
    // instead of being cut; "unsized" has no size to fill up to.
    EXPECT_EQ(engine::files::ReadAllText(out() / (name + ".bundle")),
              engine::content::AssetBundle::Compose(name, addresses))
        << name;
  }
}

TEST_F(ContentPackTest, PayloadsAreTheSameOnEveryRunAndDifferByName) {
  std::string a = kuvo::pack::ComposeBundleFile("dinos-a", {"x"}, json::object(), 5000);
  // Repacking relies on this: a payload that changed from run to run would make unchanged bundles
  // look different.
  EXPECT_EQ(a, kuvo::pack::ComposeBundleFile("dinos-a", {"x"}, json::object(), 5000));
  std::string b = kuvo::pack::ComposeBundleFile("dinos-b", {"x"}, json::object(), 5000);
  ASSERT_EQ(a.size(), 5000u);
  ASSERT_EQ(b.size(), 5000u);
  // Only the last 1000 of the 5000 bytes are compared, because the names in the two indexes would
  // make the whole files differ even with equal payloads.
  EXPECT_NE(a.substr(a.size() - 1000), b.substr(b.size() - 1000));
}

// One refused catalogue. The word GOOD in `text` is a placeholder that the test swaps for kGood,
// and `label` also supplies the test's name.
struct BadCatalog {
  const char* label;
  const char* text;
  const char* says;  // a part of the error message
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadCatalog. Without it a failure would print the struct's raw bytes.
void PrintTo(const BadCatalog& c, std::ostream* os) { *os << c.label; }

// Each starts with a good bundle: nothing may be written before the bad part is found.
constexpr const char* kGood = R"({"name": "good", "url": "{AssetUrl}/good.bundle", "size": 100})";

// Takes WithParamInterface and not TestWithParam, since ContentPackTest already derives from
// testing::Test and a second Test base would clash.
class BadCatalogTest : public ContentPackTest, public ::testing::WithParamInterface<BadCatalog> {};

TEST_P(BadCatalogTest, IsRefusedAndNothingIsWritten) {
  const BadCatalog& c = GetParam();
  std::string text = c.text;
  // The search is case-sensitive, so "good.bundle" in a row is left alone, and rows without the
  // placeholder are used as they stand. The 4 is the length of GOOD.
  if (auto at = text.find("GOOD"); at != std::string::npos) text.replace(at, 4, kGood);
  fs::path file = root() / "catalog.json";
  engine::files::WriteAllBytesAtomic(file, text);
  // A try block, not EXPECT_THROW, so that the message can be read. An exception of another type
  // is not caught here and fails the test.
  try {
    PackCatalogFile(file, out());
    FAIL() << "packed " << c.label;
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
  }
  // Looks through root() and not just out(), so a file that landed above the output folder, as
  // ../evil.bundle would, is noticed too.
  EXPECT_EQ(FilesUnder(root()), std::set<std::string>{"catalog.json"});
}

// Where a row has a bad entry beside the good one, the expected text is the quoted name of the bad
// one, so the message must point at the right entry. For two bundles in one file that is the
// second, 'twin'.
INSTANTIATE_TEST_SUITE_P(
    Catalogues, BadCatalogTest,
    ::testing::Values(
        BadCatalog{"not JSON", R"({"bundles": [)", "not JSON"},
        BadCatalog{"no bundles", R"({"addresses": []})", "\"bundles\""},
        BadCatalog{"bundles not a list", R"({"bundles": {"name": "x"}})", "\"bundles\""},
        BadCatalog{"a file above the folder", R"({"bundles": [GOOD, {"name": "evil", "url": "{AssetUrl}/../evil.bundle"}]})",
                   "'evil'"},
        BadCatalog{"a file in a sub-folder", R"({"bundles": [GOOD, {"name": "deep", "url": "{AssetUrl}/sub/deep.bundle"}]})",
                   "'deep'"},
        BadCatalog{"the parent folder itself", R"({"bundles": [GOOD, {"name": "up", "url": "https://127.0.0.1/.."}]})",
                   "'up'"},
        BadCatalog{"no file at all", R"({"bundles": [GOOD, {"name": "none", "url": "{AssetUrl}/"}]})", "'none'"},
        BadCatalog{"two bundles in one file", R"({"bundles": [GOOD, {"name": "twin", "url": "{AssetUrl}/good.bundle"}]})",
                   "'twin'"},
        BadCatalog{"assets not an object", R"({"bundles": [GOOD, {"name": "odd", "url": "{AssetUrl}/odd.bundle", "assets": [1]}]})",
                   "'odd'"},
        BadCatalog{"what the app would refuse",
                   R"({"bundles": [GOOD], "addresses": [{"key": "k", "bundle": "nowhere"}]})", "'nowhere'"}),
    [](const ::testing::TestParamInfo<BadCatalog>& info) {
      // GoogleTest allows letters, digits and underscores in these names, so "not JSON" becomes
      // not_JSON. Labels must still differ after the replacement, as duplicate names are rejected.
      std::string name;
      for (const char* p = info.param.label; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

}  // namespace
