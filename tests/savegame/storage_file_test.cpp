// The storage file: paths under the persistent data folder, argument checks, the payload's
// layout version, atomic saves, and file moves.
#include <filesystem>
#include <fstream>

#include "platform/engine/application.h"
#include "savegame/errors.h"
#include "savegame/file_system.h"
#include "savegame/path.h"
#include "savegame/storage_file.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using namespace Tesselin::Bramblet::SaveGame;
using namespace savegame_test;
using Serialization::SerializationException;

// Gives each test a new, empty data folder, so whatever Listing() finds there was put there by
// that test.
class StorageFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so it needs a writable buffer; afterwards tmpl
    // holds the real folder name.
    std::string tmpl = (fs::temp_directory_path() / "kuvo-storage-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    _root = tmpl;
    // Must come before a test builds a StorageFile, whose full paths start at this folder.
    engine::Application::SetPersistentDataPath(_root);
  }
  void TearDown() override { fs::remove_all(_root); }

  // A storage file whose payload is an int32 and a text; the load callback records them.
  StorageFile Make(std::string_view subPath, std::string_view name, std::int32_t version = 3) {
    // The callbacks capture the fixture, so the returned file must not outlive it. They read
    // number and text when a save runs, not when the file is made.
    StorageFile file(
        subPath, name, version,
        [this](StorageFile&, BinaryReader& r, std::int32_t storedVersion) {
          ++loads;
          loadedVersion = storedVersion;
          // The number comes before the text, as in the save and reset callbacks below; all three
          // must keep the same order.
          loadedNumber = r.ReadInt32();
          loadedText = r.ReadString();
        },
        [this](StorageFile&, BinaryWriter& w) {
          w.WriteInt32(number);
          w.WriteString(text);
        },
        [](StorageFile&, BinaryWriter& w) {
          w.WriteInt32(0);
          w.WriteString("reset");
        });
    // Encryption is on by default for files built this way, and saving would fail without a
    // passkey.
    file.SetPasskey("secret");
    return file;
  }

  std::string Root() const { return _root.string(); }
  // Everything in the data folder, recursively, for "nothing else was written" checks.
  std::vector<std::string> Listing() const {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(_root)) out.push_back(fs::relative(e.path(), _root).string());
    // Directory iteration has no fixed order, so the names are sorted before tests compare them
    // with a literal list.
    std::sort(out.begin(), out.end());
    return out;
  }

  std::int32_t number = 42;
  std::string text = "dino";
  int loads = 0;
  // The constructor refuses negative layout versions, so -1 can only mean that nothing was loaded.
  std::int32_t loadedVersion = -1;
  std::int32_t loadedNumber = -1;
  std::string loadedText;

 private:
  fs::path _root;
};

TEST(PathExt, SanitizeKeepsSegmentsEachFollowedByOneSeparator) {
  // Leading and repeated separators vanish, and a path of separators alone becomes empty. A
  // backslash is an ordinary character here, so it stays inside its segment.
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"saves", "saves/"}, {"/saves/", "saves/"}, {"saves//", "saves/"}, {"a//b", "a/b/"},
               {"", ""},           {"///", ""},          {"a\\b", "a\\b/"}};
  for (const auto& c : cases) EXPECT_EQ(IO::PathExt::Sanitize(c.in), c.out) << c.in;
  // The explicit length of 3 is needed: built from the bare literal, the view would stop at the
  // null and hold just the a.
  EXPECT_TRUE(IO::PathExt::ContainsInvalidPathChars(std::string_view("a\0b", 3)));
  EXPECT_FALSE(IO::PathExt::ContainsInvalidPathChars("a/b"));
  // A slash is allowed in a path but not in a file name. An empty name passes this check, so
  // emptiness has to be tested separately.
  EXPECT_TRUE(IO::PathExt::ContainsInvalidFileNameChars("a/b"));
  EXPECT_FALSE(IO::PathExt::ContainsInvalidFileNameChars(""));
}

TEST(Path, CombineAndDirectoryName) {
  EXPECT_EQ(IO::Path::Combine("a", "b"), "a/b");
  EXPECT_EQ(IO::Path::Combine("a/", "b"), "a/b");
  EXPECT_EQ(IO::Path::Combine("", "b"), "b");
  EXPECT_EQ(IO::Path::Combine("a", ""), "a");
  // A second part that starts with a separator replaces the first. Sub paths lose their leading
  // separators when sanitized, which is what keeps "/saves" under the data folder.
  EXPECT_EQ(IO::Path::Combine("a", "/b"), "/b");
  EXPECT_EQ(IO::Path::GetDirectoryName("a/b/c.bin"), "a/b");
  EXPECT_EQ(IO::Path::GetDirectoryName("c.bin"), "");
  EXPECT_EQ(IO::Path::GetDirectoryName("/c.bin"), "/");
  // The root has no parent, which gives no value at all; a bare file name gives an empty string
  // instead.
  EXPECT_EQ(IO::Path::GetDirectoryName("/"), std::nullopt);
}

TEST_F(StorageFileTest, PathsOfTheFileUnderThePersistentDataFolder) {
  // Four spellings of one folder that must all lead to the same paths.
  for (const char* sub : {"saves", "/saves", "saves/", "saves//"}) {
    SCOPED_TRACE(sub);
    StorageFile file = Make(sub, "slot.bin");
    EXPECT_EQ(file.SubPath(), "saves/");
    EXPECT_EQ(file.FileName(), "slot.bin");
    EXPECT_EQ(file.FullPath(), Root() + "/saves/");
    // The directory form has no trailing separator, while FullPath keeps it.
    EXPECT_EQ(file.FullPathDir(), Root() + "/saves");
    EXPECT_EQ(file.FullPathFile(), Root() + "/saves/slot.bin");
    EXPECT_TRUE(file.Encrypted());
    EXPECT_TRUE(file.CloudStored());
  }
  StorageFile top = Make("", "slot.bin");
  EXPECT_EQ(top.SubPath(), "");
  EXPECT_EQ(top.FullPath(), Root() + "/");
  EXPECT_EQ(top.FullPathFile(), Root() + "/slot.bin");

  // A default-constructed file has encryption off and no path, unlike one built with arguments.
  StorageFile empty;
  EXPECT_FALSE(empty.Encrypted());
  EXPECT_EQ(empty.FullPathFile(), "");
}

TEST_F(StorageFileTest, ConstructorChecksItsArgumentsInOrder) {
  const auto noop = [](StorageFile&, BinaryWriter&) {};
  // The first row breaks all three arguments and reports only the sub path, which shows the order
  // of the checks. Null and empty are separate cases. In "a/../../x" the path goes down one level
  // and up two, so it leaves the data folder although it starts inside.
  const struct {
    const char* name;
    std::optional<std::string_view> subPath;
    std::optional<std::string_view> fileName;
    std::int32_t version;
    std::string param;
    std::string message;
  } cases[] = {
      {"null sub path", std::nullopt, std::nullopt, -1, "aSubPath", "Value cannot be null."},
      {"illegal sub path", std::string_view("a\0b", 3), "f", 0, "aSubPath", "Argument contains illegal characters."},
      {"sub path climbing out", "../x", "f", 0, "aSubPath", "Argument must not lead out of the persistent data folder."},
      {"sub path climbing out later", "a/../../x", "f", 0, "aSubPath", "Argument must not lead out of the persistent data folder."},
      {"null file name", "a", std::nullopt, 0, "aFileName", "Argument cannot be null or empty."},
      {"empty file name", "a", "", 0, "aFileName", "Argument cannot be null or empty."},
      {"file name with a separator", "a", "x/y", 0, "aFileName", "Argument contains illegal characters."},
      {"file name climbing out", "a", "..", 0, "aFileName", "Argument must not lead out of the persistent data folder."},
      {"negative layout version", "a", "f", -1, "aDataLayoutVersion", "Argument must be greater than or equal to 0."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto e = ExpectThrow<ArgumentException>([&] { StorageFile(c.subPath, c.fileName, c.version, nullptr, noop, nullptr); },
                                                  c.message);
    EXPECT_EQ(e.ParamName(), c.param);
  }
  // The loop catches the base type ArgumentException; here the exact type is checked, because it
  // also carries the rejected value.
  const auto range = ExpectThrow<ArgumentOutOfRangeException>([&] { StorageFile("a", "f", -1, nullptr, noop); });
  EXPECT_EQ(range.ActualValue(), -1);
  // Zero is the lowest version accepted. A null load callback is accepted too, since callbacks are
  // not checked until they are needed.
  EXPECT_NO_THROW(StorageFile("a", "f", 0, nullptr, noop));
  // Constructing a file touches nothing on disk, whether it succeeds or fails.
  EXPECT_TRUE(Listing().empty());
}

TEST_F(StorageFileTest, SaveAndLoadHandTheStoredVersionToTheCallback) {
  StorageFile file = Make("saves/deep", "slot.bin", 3);
  file.Save();  // creates the missing folders
  ASSERT_TRUE(file.Exists());
  const Bytes bytes = engine::files::ReadAllBytes(file.FullPathFile());
  EXPECT_EQ(ToHex(Bytes(bytes.begin(), bytes.begin() + 4)), "01 00 01 00");  // layout 1, encrypted
  EXPECT_EQ(bytes.size(), 68u + 16u);

  file.SetDataLayoutVersion(7);  // the stored version wins; comparing is the callback's job
  file.Load();
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(loadedVersion, 3);
  EXPECT_EQ(loadedNumber, 42);
  EXPECT_EQ(loadedText, "dino");

  file.SetEncrypted(false);
  file.Save();
  // Without encryption the payload directly follows the four-byte header: 4 + 4 (version 7) + 4
  // (number) + 5 (text) = 17 bytes. The version set above is now the one stored.
  EXPECT_EQ(ToHex(engine::files::ReadAllBytes(file.FullPathFile())),
            ToHex(Concat({Hex("01 00 00 00"), Int32(7), Int32(42), Text("dino")})));
  // Only the folders and the file itself remain, so the atomic save left no temporary file after
  // either call.
  EXPECT_EQ(Listing(), (std::vector<std::string>{"saves", "saves/deep", "saves/deep/slot.bin"}));
}

TEST_F(StorageFileTest, LoadsAGoldenFileMadeByOpenssl) {
  // Works on a copy, so the shared fixture is never at risk of being changed.
  fs::copy_file(FixturePath("encrypted_v1.bin"), Root() + "/golden.bin");
  StorageFile::LoadMethod load = [&](StorageFile&, BinaryReader& r, std::int32_t v) {
    loadedVersion = v;
    loadedText = r.ReadString();
  };
  // The 0 given here differs from the 3 stored in the file, so the version seen by the callback
  // must come from the data.
  StorageFile golden("", "golden.bin", 0, load, nullptr);
  golden.SetPasskey("pass");
  golden.Load();
  EXPECT_EQ(loadedVersion, 3);
  EXPECT_EQ(loadedText, "hello");

  golden.SetPasskey("wrong");
  EXPECT_THROW(golden.Load(), Exception);  // a cipher or tamper error, passed through unwrapped
  golden.SetPasskey(Security::StringAdapter());
  ExpectThrow<ArgumentException>([&] { golden.Load(); }, "Argument cannot be null or empty.");
}

TEST_F(StorageFileTest, LoadFailures) {
  StorageFile file = Make("", "missing.bin");
  ExpectThrow<SerializationException>([&] { file.Load(); }, "File not found (" + Root() + "/missing.bin).");

  // A payload too short for its layout version: the stream's error, unwrapped.
  engine::files::WriteAllBytesAtomic(file.FullPathFile(), Hex("01 00 00 00 01 02"));
  // Four header bytes are followed by two where a four-byte version is due. The callback has not
  // been reached yet, so its wrapper does not apply. The header's flag marks the data as plain,
  // and it is read so although this file object has encryption on.
  ExpectThrow<EndOfStreamException>([&] { file.Load(); });

  // A failing load callback is wrapped, with its failure inside.
  engine::files::WriteAllBytesAtomic(file.FullPathFile(), Concat({Hex("01 00 00 00"), Int32(1), Int32(5)}));
  // The version 1 and the number 5 are present, but the text is missing, so ReadString fails
  // inside the callback. By then loadedNumber is already set: a failed load can leave the receiver
  // half changed.
  const auto e = ExpectThrow<SerializationException>([&] { file.Load(); },
                                                     "Error in OnLoad(StorageFile, BinaryReader, int) delegate.");
  EXPECT_THROW(std::rethrow_exception(e.InnerException()), EndOfStreamException);
}

TEST_F(StorageFileTest, AFailedSaveLeavesTheOldFileAsItWas) {
  StorageFile file = Make("saves", "slot.bin");
  file.Save();
  const Bytes before = engine::files::ReadAllBytes(file.FullPathFile());

  // No passkey with encryption on: the envelope's argument error, nothing written.
  file.SetPasskey(Security::StringAdapter(""));
  // Not wrapped as a save error, because the save callback is not what failed.
  const auto noKey = ExpectThrow<ArgumentException>([&] { file.Save(); }, "Argument cannot be null or empty.");
  EXPECT_EQ(noKey.ParamName(), "encryptionKey");
  EXPECT_EQ(engine::files::ReadAllBytes(file.FullPathFile()), before);

  // A failing save callback: wrapped, nothing written, no temporary file left behind.
  file.SetPasskey("secret");
  // Aims at the same path as file, so a faulty save would damage the bytes kept in before. The
  // callback writes four bytes and then throws; the unchanged file shows that a partial payload
  // never reaches it.
  StorageFile failing("saves", "slot.bin", 1, nullptr, [](StorageFile&, BinaryWriter& w) {
    w.WriteInt32(1);
    throw std::runtime_error("half-way");
  });
  failing.SetPasskey("secret");
  const auto e = ExpectThrow<SerializationException>([&] { failing.Save(); },
                                                     "Error in OnSave(StorageFile, BinaryWriter) delegate.");
  EXPECT_THROW(std::rethrow_exception(e.InnerException()), std::runtime_error);
  EXPECT_EQ(engine::files::ReadAllBytes(file.FullPathFile()), before);
  EXPECT_EQ(Listing(), (std::vector<std::string>{"saves", "saves/slot.bin"}));
}

TEST_F(StorageFileTest, ResetWritesTheResetPayloadThenLoadsIt) {
  // A missing reset method is accepted at construction and reported only by Reset, under the
  // constructor's parameter name and before anything is written.
  StorageFile noReset("", "slot.bin", 1, nullptr, [](StorageFile&, BinaryWriter&) {});
  const auto e = ExpectThrow<ArgumentNullException>(
      [&] { noReset.Reset(); }, "No reset method was given at construction of StorageFile object.");
  EXPECT_EQ(e.ParamName(), "aResetMethod");
  EXPECT_TRUE(Listing().empty());

  StorageFile file = Make("", "slot.bin", 2);
  file.Reset();
  // Reset runs the load callback itself, so the program's state follows the file without a
  // separate Load.
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(loadedVersion, 2);
  EXPECT_EQ(loadedNumber, 0);
  EXPECT_EQ(loadedText, "reset");
}

TEST_F(StorageFileTest, MissingOrDisposedCallbacksFailWrapped) {
  // A null save callback fails with the same wrapped error as one that throws.
  StorageFile noSave("", "slot.bin", 1, nullptr, nullptr);
  noSave.SetPasskey("secret");
  ExpectThrow<SerializationException>([&] { noSave.Save(); }, "Error in OnSave(StorageFile, BinaryWriter) delegate.");

  int sizeAsked = 0;
  StorageFile file = Make("", "slot.bin");
  // Counts its calls, so the test can show that a save asks for the size once and that nothing
  // asks after disposal.
  file.SetGetSaveSizeInBytes([&](StorageFile&) {
    ++sizeAsked;
    return 64;
  });
  file.Save();
  EXPECT_EQ(sizeAsked, 1);
  file.Dispose();
  file.Dispose();  // a second disposal does nothing
  ExpectThrow<SerializationException>([&] { file.Save(); }, "Error in OnSave(StorageFile, BinaryWriter) delegate.");
  // The earlier save left the file in place, so this failure comes from the dropped load callback
  // and not from a missing file.
  ExpectThrow<SerializationException>([&] { file.Load(); }, "Error in OnLoad(StorageFile, BinaryReader, int) delegate.");
  EXPECT_EQ(sizeAsked, 1);
}

TEST_F(StorageFileTest, DeleteMoveAndRename) {
  StorageFile file = Make("a", "slot.bin");
  file.Delete();  // nothing there: no effect
  file.Move("b", "other.bin");  // nothing there: only the paths change
  EXPECT_EQ(file.FullPathFile(), Root() + "/b/other.bin");
  EXPECT_TRUE(Listing().empty());

  // Save creates the folder b. Move does not create folders, which is why the next step fails.
  file.Save();
  // Into a folder that does not exist: fails, the old paths stay.
  EXPECT_THROW(file.Move("missing", "x.bin"), fs::filesystem_error);
  EXPECT_EQ(file.FullPathFile(), Root() + "/b/other.bin");
  // Onto an existing file: fails, both files stay.
  StorageFile target = Make("", "taken.bin");
  // Makes the target's content differ from the 42 already saved, so the load at the end can tell
  // the two files apart.
  number = 1;
  target.Save();
  EXPECT_THROW(file.Move("", "taken.bin"), fs::filesystem_error);
  EXPECT_EQ(file.FullPathFile(), Root() + "/b/other.bin");
  EXPECT_TRUE(file.Exists());
  // Path checks apply to the new values.
  ExpectThrow<ArgumentException>([&] { file.Move("../out", "x.bin"); });
  ExpectThrow<ArgumentException>([&] { file.Move("b", ""); }, "Argument cannot be null or empty.");

  // Rename puts the file at the top of the data folder, under its new name.
  file.Rename("renamed.bin");
  EXPECT_EQ(file.SubPath(), "");
  EXPECT_EQ(file.FullPathFile(), Root() + "/renamed.bin");
  // Reading 42 proves that the moved file kept its own content and was not mixed up with
  // taken.bin, which holds 1.
  file.Load();
  EXPECT_EQ(loadedNumber, 42);
  // The folder b stays behind, now empty: moving a file away does not remove its old folder.
  EXPECT_EQ(Listing(), (std::vector<std::string>{"b", "renamed.bin", "taken.bin"}));
  file.Delete();
  EXPECT_FALSE(file.Exists());
}

}  // namespace
