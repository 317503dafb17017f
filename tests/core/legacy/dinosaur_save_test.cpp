// The legacy save record: its three layouts, an unknown one, and reading it the way an old
// save file holds it (a list of records in an encrypted storage file).
#include "core/legacy/dinosaur_save.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/application.h"
#include "savegame/collection_serializers.h"
#include "savegame/memory_stream.h"
#include "savegame/storage_file.h"
#include "tests/savegame/test_support.h"

namespace {

namespace fs = std::filesystem;
using ca::zepho::legacy::DinosaurSave;
using ca::zepho::legacy::EDinosaurState;
using namespace Tesselin::Bramblet::SaveGame;
using namespace savegame_test;

// Marker 12, state 2, then six flag bytes (1 each), then a byte that belongs to whatever
// follows the record.
const Bytes kRecord = {0x0c, 0, 0, 0, 0, 0, 0, 0, 0x02, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0xEE};

TEST(DinosaurSave, ReadsEachLayoutAndNothingElse) {
  const struct {
    std::int32_t version;
    std::int64_t consumed;
    std::uint64_t marker;
    bool unlocked;
  } cases[] = {{0, 15, 12, true}, {1, 17, 12, true}, {2, 18, 12, true}, {3, 0, 0, false}, {-1, 0, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    MemoryStream stream(kRecord);
    BinaryReader reader(stream);
    DinosaurSave save;
    DinosaurSave& returned = save.ReadBinary(reader, c.version);
    EXPECT_EQ(&returned, &save);
    EXPECT_EQ(stream.Position(), c.consumed);
    EXPECT_EQ(save.vuforiaId(), c.marker);
    EXPECT_EQ(save.IsUnlocked(), c.unlocked);
  }
}

TEST(DinosaurSave, OnlyStateTwoIsUnlockedAndShortDataFails) {
  Bytes stateOne = kRecord;
  stateOne[8] = 1;
  MemoryStream stream(stateOne);
  BinaryReader reader(stream);
  DinosaurSave save;
  save.ReadBinary(reader, 2);
  EXPECT_FALSE(save.IsUnlocked());
  EXPECT_EQ(static_cast<std::int32_t>(save.state()), 1);

  const Bytes fifteen(kRecord.begin(), kRecord.begin() + 15);
  MemoryStream shortStream(fifteen);
  BinaryReader shortReader(shortStream);
  DinosaurSave partial;
  EXPECT_THROW(partial.ReadBinary(shortReader, 2), EndOfStreamException);
  EXPECT_EQ(DinosaurSave().CurVersion(), 2);
}

TEST(DinosaurSave, WritesNothing) {
  MemoryStream stream;
  BinaryWriter writer(stream);
  DinosaurSave().WriteBinary(writer);
  EXPECT_EQ(stream.Length(), 0);
}

TEST(DinosaurSave, ReadsThroughTheClassSerializerByItsName) {
  const Bytes bytes = Concat({Text(DinosaurSave::kClassName), Int32(1), kRecord});
  MemoryStream stream(bytes);
  BinaryReader reader(stream);
  std::shared_ptr<DinosaurSave> save;
  Serialization::SerializerClass<DinosaurSave>::Read(reader, save);
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->vuforiaId(), 12u);
  EXPECT_TRUE(save->IsUnlocked());
  EXPECT_EQ(stream.Remaining(), 19 - 17);  // layout 1: 17 bytes
}

// An old save file: an encrypted storage file whose payload is a list of records, written
// here byte by byte since the record itself writes nothing.
TEST(DinosaurSave, ReadsAListOfRecordsFromAnEncryptedStorageFile) {
  std::string tmpl = (fs::temp_directory_path() / "kuvo-legacy-XXXXXX").string();
  ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
  engine::Application::SetPersistentDataPath(tmpl);

  const Bytes v2Record(kRecord.begin(), kRecord.begin() + 18);
  Bytes locked = v2Record;
  locked[0] = 99;
  locked[8] = 0;
  // Type table of one entry (index 0, the class, layout 2), count 3, then index 0 and a
  // record, -1 for a missing one, index 0 and another record.
  const Bytes payload = Concat({Int32(1), Int32(0), Text(DinosaurSave::kClassName), Int32(2), Int32(3),  //
                                Int32(0), v2Record, Int32(-1), Int32(0), locked});
  using Records = std::vector<std::shared_ptr<DinosaurSave>>;
  Records records;
  StorageFile file(
      "legacy", "dinos.bin", 1,
      [&](StorageFile&, BinaryReader& r, std::int32_t) {
        Serialization::SerializerListOfClass<Records, DinosaurSave>::Read(r, records);
      },
      [&](StorageFile&, BinaryWriter& w) { w.WriteBytes(payload); });
  file.SetPasskey("old passkey");
  file.Save();
  file.Load();
  fs::remove_all(tmpl);

  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0]->vuforiaId(), 12u);
  EXPECT_TRUE(records[0]->IsUnlocked());
  EXPECT_EQ(records[1], nullptr);
  EXPECT_EQ(records[2]->vuforiaId(), 99u);
  EXPECT_EQ(records[2]->state(), EDinosaurState::LOCKED);
}

}  // namespace
