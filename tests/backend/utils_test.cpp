// The SDK's byte helpers, error codes, silent log and packaged-file copy.
#include <gtest/gtest.h>

#include "backend/update/error.h"
#include "backend/update/file_finder.h"
#include "backend/update/log.h"
#include "backend/update/utils.h"
#include "platform/engine/application.h"
#include "platform/engine/files.h"
#include "platform/engine/log.h"
#include "tests/support/engine_fixture.h"

namespace {

using Zorlek::Utils;
using Bytes = Utils::Bytes;

TEST(Utils, HexToBytes) {
  struct Case {
    std::optional<std::string> hex;
    std::optional<Bytes> bytes;
  };
  // An odd number of digits is padded on the left, so "0xABC" becomes 0A BC and "7" becomes 07.
  // The prefix may be left out. A bare "0x", an empty text, a missing text and a digit outside hex
  // ('G') all give no value, which callers can tell apart from an empty array.
  const Case cases[] = {
      {"0xABC", Bytes{0x0A, 0xBC}}, {"abcdef", Bytes{0xAB, 0xCD, 0xEF}}, {"0x", std::nullopt},
      {"", std::nullopt},           {std::nullopt, std::nullopt},       {"12G4", std::nullopt},
      {"7", Bytes{0x07}},
  };
  for (const auto& c : cases) {
    std::optional<std::string_view> input;
    // An unset case stays unset here, so "no text" and "empty text" reach the parser as two
    // different inputs.
    if (c.hex) input = *c.hex;
    EXPECT_EQ(Utils::StringToByteArray(input), c.bytes) << c.hex.value_or("(none)");
  }
}

TEST(Utils, BytesToText) {
  Bytes two{0x0A, 0xFF};
  Bytes none;
  // Each byte takes two uppercase digits, and the flag decides whether dashes stand between them.
  EXPECT_EQ(Utils::ByteArrayToString(&two, false), "0A-FF");
  EXPECT_EQ(Utils::ByteArrayToString(&two, true), "0AFF");
  EXPECT_EQ(Utils::ByteArrayToString(&none, false), "<empty>");
  EXPECT_EQ(Utils::ByteArrayToString(nullptr, true), "null");
}

TEST(Utils, LittleEndian) {
  // The lowest byte comes first and the result is signed, so four FF bytes read as -1.
  EXPECT_EQ(Utils::GetLittleEndianIntegerFromByteArray({0xFF, 0xFF, 0xFF, 0xFF}, 0), -1);
  // The offset skips the leading byte: 01 00 00 00 is read, which is 1.
  EXPECT_EQ(Utils::GetLittleEndianIntegerFromByteArray({0x00, 0x01, 0x00, 0x00, 0x00}, 1), 1);
  // The 16-bit read is not sign-extended: FF FF gives 65535, unlike the 32-bit read above.
  EXPECT_EQ(Utils::GetLittleEndianInt16FromByteArray({0xFF, 0xFF}, 0), 65535);
  EXPECT_EQ(Utils::GetLittleEndianInt16FromByteArray({0x34, 0x12}, 0), 0x1234);
  EXPECT_THROW(Utils::GetLittleEndianIntegerFromByteArray({1, 2, 3}, 0), std::out_of_range);
  // Enough bytes in total is not enough: from offset 1 only three remain, and the read throws
  // instead of returning a partial number.
  EXPECT_THROW(Utils::GetLittleEndianIntegerFromByteArray({1, 2, 3, 4}, 1), std::out_of_range);
  EXPECT_THROW(Utils::GetLittleEndianInt16FromByteArray({1}, 0), std::out_of_range);
  EXPECT_EQ(Utils::Int32toLittleEndianByteArray(0x01020304), (Bytes{4, 3, 2, 1}));
  // The new byte goes to the front.
  EXPECT_EQ(Utils::addByteToArray({1, 2}, 9), (Bytes{9, 1, 2}));
}

TEST(Errors, NamesAndNumbers) {
  // The numeric values are pinned, so inserting an enumerator ahead of these would show up here.
  EXPECT_EQ(static_cast<int>(Zorlek::Error::INVALID_SERVER_RESPONSE), 11);
  EXPECT_EQ(static_cast<int>(Zorlek::Error::NETWORK_UNREACHABLE), 15);
  EXPECT_EQ(Zorlek::ToString(Zorlek::Error::MISSING_CMS_FILES), "MISSING_CMS_FILES");
  EXPECT_EQ(Zorlek::ToString(Zorlek::Error::PERIPHERAL_NOT_FOUND), "PERIPHERAL_NOT_FOUND");
  // A value without a name falls back to its number.
  EXPECT_EQ(Zorlek::ToString(static_cast<Zorlek::Error>(42)), "42");
  EXPECT_EQ(Zorlek::Describe(Zorlek::MakeFailure("boom")), "boom");
  EXPECT_EQ(Zorlek::Describe(nullptr), "");
}

TEST(SdkLog, PrintsNothing) {
  engine::LogCapture capture;
  // Switched on first, so an empty capture cannot be put down to a disabled log.
  Zorlek::Log::enabled = true;
  Zorlek::Log::Print("Directory Empty. Nothing to delete.");
  Zorlek::Log::PrintError("x");
  Zorlek::Log::PrintException(std::runtime_error("y"));
  EXPECT_TRUE(Zorlek::Log::IsEnabled());
  EXPECT_TRUE(capture.Entries().empty());
}

class FileFinderTest : public kuvo::testing::EngineTest {};

TEST_F(FileFinderTest, CopiesPackagedFilesOnAndroidOnly) {
  auto packaged = dataFolder() / "packaged";
  engine::files::WriteAllBytesAtomic(packaged / "seed.txt", std::string("v1"));
  engine::Application::SetStreamingAssetsPath(packaged);
  engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
  // The packaged file exists at this point; the platform alone makes the lookup give no value.
  EXPECT_EQ(Zorlek::FileFinder::FindInStreamingAssets("seed.txt"), std::nullopt);

  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  auto target = engine::Application::persistentDataPath() / "seed.txt";
  // The returned path is the copy under the persistent data folder, not the packaged source.
  EXPECT_EQ(Zorlek::FileFinder::FindInStreamingAssets("seed.txt"), target.string());
  EXPECT_EQ(engine::files::ReadAllText(target), "v1");
  engine::files::WriteAllBytesAtomic(packaged / "seed.txt", std::string("v2"));
  EXPECT_EQ(Zorlek::FileFinder::FindInStreamingAssets("seed.txt"), target.string());
  EXPECT_EQ(engine::files::ReadAllText(target), "v2");  // refreshed on every call
  EXPECT_EQ(Zorlek::FileFinder::FindInStreamingAssets("missing.txt"), std::nullopt);
  EXPECT_EQ(Zorlek::FileFinder::FindInStreamingAssets("../outside.txt"), std::nullopt);
}

}  // namespace
