/*
 * Exercises the on-disk bundle cache, where each version lives in a folder named after its bundle
 * and hash. A Writer is opened, fed in one or more pieces and committed with the CRC of the
 * uncompressed bytes; until the commit succeeds the version does not count as cached. Load reads a
 * stored version back and checks it again. The tests build small bundles in memory, then damage,
 * truncate or plant files directly in the cache folder to see what the store accepts. Compression
 * is a setting shared by the whole store, so tests that depend on the stored format set it first.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>

#include "platform/content/asset_bundle.h"
#include "platform/content/bundle_store.h"
#include "platform/engine/files.h"
#include "tests/support/content_fixture.h"

using namespace engine::content;
using kuvo::testing::EngineTest;
using kuvo::testing::VersionHash;
namespace fs = std::filesystem;

namespace {

// The checksum is taken over the composed bundle before any compression, so the same number fits
// the plain, lz4 and deflated forms.
std::uint32_t Crc(const std::string& s) {
  return static_cast<std::uint32_t>(::crc32_z(0, reinterpret_cast<const Bytef*>(s.data()), s.size()));
}

// The error code keeps a missing folder from throwing: the loop does not run and the count is 0,
// which is just what the clean-up check needs.
int FilesUnder(const fs::path& dir) {
  int n = 0;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator(); ++it)
    n += it->is_regular_file() ? 1 : 0;
  return n;
}

class BundleStoreTest : public EngineTest {};

TEST_F(BundleStoreTest, StoresAVersionOnlyAfterItsCrcMatches) {
  EXPECT_EQ(BundleStore::root(), dataFolder() / "BundleCache");
  std::string bytes = AssetBundle::Compose("trex", {"Dinos/TRex"}, {{"Dinos/TRex", {{"speed", 3}}}}, "payload");
  for (bool compressed : {true, false}) {
    SCOPED_TRACE(compressed);
    BundleStore::SetCompressionEnabled(compressed);
    // Each mode gets a hash of its own, 1 for compressed and 2 for plain, so both versions lie
    // side by side and the count of two further down holds.
    const auto hash = VersionHash("trex", compressed ? 1 : 2);
    std::string error;

    BundleStore::Writer bad;
    ASSERT_TRUE(bad.Open("trex", hash, error)) << error;
    ASSERT_TRUE(bad.Write(bytes.data(), bytes.size(), error));
    // Flipping the lowest bit gives a CRC that is certain to differ from the right one.
    EXPECT_FALSE(bad.Commit(Crc(bytes) ^ 1, error));
    EXPECT_NE(error.find("CRC mismatch"), std::string::npos) << error;
    EXPECT_FALSE(BundleStore::IsVersionCached("trex", hash));
    EXPECT_EQ(FilesUnder(BundleStore::root() / "trex" / hash), 0);  // nothing half-written is left

    BundleStore::Writer good;
    ASSERT_TRUE(good.Open("trex", hash, error));
    // Written in two pieces, 10 bytes and the rest, to show that the checksum carries on from one
    // Write to the next.
    ASSERT_TRUE(good.Write(bytes.data(), 10, error));
    ASSERT_TRUE(good.Write(bytes.data() + 10, bytes.size() - 10, error));
    ASSERT_TRUE(good.Commit(Crc(bytes), error)) << error;
    EXPECT_TRUE(BundleStore::IsVersionCached("trex", hash));
    // The file name records the format it was stored in, so a later change of the setting does not
    // affect how the version is read.
    EXPECT_TRUE(fs::exists(BundleStore::root() / "trex" / hash / (compressed ? "bundle.lz4" : "bundle")));

    auto bundle = BundleStore::Load("trex", hash, Crc(bytes), error);
    ASSERT_TRUE(bundle) << error;
    EXPECT_TRUE(bundle->Contains("Dinos/TRex"));
    EXPECT_EQ(bundle->AssetData("Dinos/TRex")["speed"], 3);
  }
  EXPECT_EQ(BundleStore::GetCachedVersions("trex").size(), 2u);
  EXPECT_TRUE(BundleStore::ClearCachedVersion("trex", VersionHash("trex", 1)));
  // Removing one version leaves the others of the same bundle in place.
  EXPECT_EQ(BundleStore::GetCachedVersions("trex"), std::vector<std::string>{VersionHash("trex", 2)});
  EXPECT_TRUE(BundleStore::ClearCache());
  EXPECT_FALSE(BundleStore::IsVersionCached("trex", VersionHash("trex", 2)));
}

// A download under way or one a crash cut short is not in the cache: it counts for nothing,
// and the leftovers of a process that is gone are removed.
TEST_F(BundleStoreTest, PartialBundlesNeverCount) {
  // Stored plain, a bundle takes exactly as many bytes as it has, which allows the exact
  // comparisons of occupied space below.
  BundleStore::SetCompressionEnabled(false);
  std::string bytes = AssetBundle::Compose("trex", {"Dinos/TRex"}, {}, std::string(1000, 'p'));
  const auto hash = VersionHash("trex", 1);
  std::string error;
  BundleStore::Writer stored;
  ASSERT_TRUE(stored.Open("trex", hash, error)) << error;
  ASSERT_TRUE(stored.Write(bytes.data(), bytes.size(), error));
  ASSERT_TRUE(stored.Commit(Crc(bytes), error)) << error;
  const auto complete = BundleStore::SpaceOccupied();
  EXPECT_EQ(complete, bytes.size());

  const auto dir = BundleStore::root() / "trex" / hash;
  const auto otherDir = BundleStore::root() / "raptor" / VersionHash("raptor", 1);
  fs::create_directories(otherDir);
  // One leftover lies beside a complete bundle and the other in a folder of its own, each with one
  // of the two formats' names, so the clean-up has to cover both places and both names.
  std::ofstream(dir / "bundle.part-999999999-1") << std::string(5000, 'x');
  std::ofstream(otherDir / "bundle.lz4.part-999999999-2") << std::string(5000, 'x');
  BundleStore::Writer underWay;
  ASSERT_TRUE(underWay.Open("raptor", VersionHash("raptor", 2), error)) << error;
  // All the bytes are written but not committed, so this file is as large as a finished bundle and
  // still must not be counted.
  ASSERT_TRUE(underWay.Write(bytes.data(), bytes.size(), error));

  EXPECT_EQ(BundleStore::SpaceOccupied(), complete);
  EXPECT_FALSE(fs::exists(dir / "bundle.part-999999999-1"));
  EXPECT_FALSE(fs::exists(otherDir / "bundle.lz4.part-999999999-2"));
  EXPECT_TRUE(underWay.isOpen()) << "a write under way is left alone";
  // The commit works only if the clean-up spared the writer's temporary file. The space then
  // doubles, as both bundles hold the same bytes.
  ASSERT_TRUE(underWay.Commit(Crc(bytes), error)) << error;
  EXPECT_EQ(BundleStore::SpaceOccupied(), 2 * complete);
}

TEST_F(BundleStoreTest, NamesAndHashesThatAreNotPlainNeverBecomePaths) {
  fs::create_directories(dataFolder() / "outside");
  // A real file for an escape to hit. With the name a and the hash ../../outside, the path from
  // the cache root would lead exactly to this folder.
  engine::files::WriteAllBytesAtomic(dataFolder() / "outside" / "bundle", "x");
  // The hash of 32 letters g has the right length but is not hexadecimal, so a check of the length
  // alone would let it through.
  struct Case {
    std::string name, hash;
  } cases[] = {
      {"../outside", VersionHash("a")},
      {"a", "../../outside"},
      {"/etc", VersionHash("a")},
      {"a", std::string(32, 'g')},
      {"", VersionHash("a")},
  };
  for (auto& c : cases) {
    std::string error;
    BundleStore::Writer w;
    EXPECT_FALSE(w.Open(c.name, c.hash, error)) << c.name << " " << c.hash;
    EXPECT_FALSE(BundleStore::IsVersionCached(c.name, c.hash));
    EXPECT_FALSE(BundleStore::ClearCachedVersion(c.name, c.hash));
    EXPECT_FALSE(BundleStore::Load(c.name, c.hash, 0, error));
  }
  // ClearCachedVersion deletes, so the file's survival shows that the refusals came before
  // anything was touched.
  EXPECT_TRUE(fs::exists(dataFolder() / "outside" / "bundle"));
}

// A cache filled by an older version keeps its deflated entries; storing the version again
// replaces them.
TEST_F(BundleStoreTest, DeflatedEntriesOfAnOlderCacheStillLoad) {
  std::string bytes = AssetBundle::Compose("a", {"x"}, {{"x", {{"v", 1}}}}, std::string(300000, 'p'));
  const auto hash = VersionHash("a");
  // compressBound gives the worst case. compress2 puts the real length in size, and the resize
  // cuts off the unused tail before the entry is written.
  std::string deflated(::compressBound(bytes.size()), '\0');
  uLongf size = deflated.size();
  ASSERT_EQ(::compress2(reinterpret_cast<Bytef*>(deflated.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                        bytes.size(), 1),
            Z_OK);
  deflated.resize(size);
  const auto dir = BundleStore::root() / "a" / hash;
  // Planted by hand, because the writer stores its bundles under other names.
  engine::files::WriteAllBytesAtomic(dir / "bundle.z", deflated);
  std::string error;
  ASSERT_TRUE(BundleStore::IsVersionCached("a", hash));
  auto bundle = BundleStore::Load("a", hash, Crc(bytes), error);
  ASSERT_TRUE(bundle) << error;
  EXPECT_EQ(bundle->AssetData("x")["v"], 1);
  engine::files::WriteAllBytesAtomic(dir / "bundle.z", deflated.substr(0, deflated.size() / 2));
  EXPECT_FALSE(BundleStore::Load("a", hash, Crc(bytes), error));
  EXPECT_NE(error.find("truncated"), std::string::npos) << error;

  BundleStore::Writer w;
  ASSERT_TRUE(w.Open("a", hash, error));
  ASSERT_TRUE(w.Write(bytes.data(), bytes.size(), error));
  ASSERT_TRUE(w.Commit(Crc(bytes), error)) << error;
  // The old entry is still the halved one at this point. Had it stayed and been preferred, the
  // load that follows would fail.
  EXPECT_FALSE(fs::exists(dir / "bundle.z"));
  EXPECT_TRUE(BundleStore::Load("a", hash, Crc(bytes), error)) << error;
}

TEST_F(BundleStoreTest, ADamagedStoredCopyDoesNotLoad) {
  std::string bytes = AssetBundle::Compose("a", {"x"}, nlohmann::json::object(), std::string(1000, 'p'));
  const auto hash = VersionHash("a");
  std::string error;
  for (bool compressed : {false, true}) {
    BundleStore::SetCompressionEnabled(compressed);
    BundleStore::Writer w;
    ASSERT_TRUE(w.Open("a", hash, error));
    ASSERT_TRUE(w.Write(bytes.data(), bytes.size(), error));
    // A CRC of 0 is accepted here as no check at all. The real CRC is first given to Load, so that
    // is where the damage has to be found.
    ASSERT_TRUE(w.Commit(0, error));
    auto file = BundleStore::root() / "a" / hash / (compressed ? "bundle.lz4" : "bundle");
    auto stored = engine::files::ReadAllText(file);
    // One flipped bit leaves the length unchanged, so a size check would miss it.
    stored[stored.size() / 2] ^= 0x20;
    engine::files::WriteAllBytesAtomic(file, stored);
    EXPECT_FALSE(BundleStore::Load("a", hash, Crc(bytes), error)) << compressed;
    // The two formats may fail at different stages with different words, so the test asks for some
    // reason and not for a particular one.
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
