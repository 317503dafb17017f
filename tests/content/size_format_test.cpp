/*
 * Pins how byte counts become a short size with a unit, through SizeFormatMath and through
 * AssetSizeHandle, which must give the same answers.
 */
#include <gtest/gtest.h>

#include "content/asset_size_handle.h"
#include "content/size_format.h"

using namespace ca::zepho::addressables;
using ca::zepho::assets::AssetSizeHandle;

namespace {

TEST(SizeFormatTest, MostCompactFormatDividesTowardZeroAndCapsTheUnit) {
  constexpr std::int64_t KiB = 1024, MiB = KiB * KiB, TiB = MiB * MiB;
  struct Case {
    std::int64_t bytes, size;
    SizeFormatType format;
    const char* text;
  } cases[] = {
      {0, 0, SizeFormatType::Bytes, "0 Bytes"},
      {-5, -5, SizeFormatType::Bytes, "-5 Bytes"},
      {1023, 1023, SizeFormatType::Bytes, "1023 Bytes"},
      {1536, 1, SizeFormatType::KB, "1 KB"},
      {1048575, 1023, SizeFormatType::KB, "1023 KB"},
      {-2048, -2, SizeFormatType::KB, "-2 KB"},
      {45 * MiB + 1, 45, SizeFormatType::MB, "45 MB"},
      {5 * TiB, 5, SizeFormatType::GB, "5 GB"},  // the division goes on past the cap
  };
  // 1048575 bytes divide once to 1023 with the rest dropped, and 1023 is below 1024, so the unit
  // stays KB; 5 TiB divide four times to 5, but the unit stops at GB.
  for (auto& c : cases) {
    auto f = SizeFormatMath::ConvertToMostCompactFormat(c.bytes);
    EXPECT_EQ(f._byteSize, c.bytes);
    EXPECT_EQ(f._size, c.size) << c.bytes;
    EXPECT_EQ(f._format, c.format) << c.bytes;
    EXPECT_EQ(f.ToString(), c.text);
    auto [size, unit] = AssetSizeHandle::ConvertToMostCompactFormat(c.bytes);
    EXPECT_EQ(size, c.size);
    // Both units are compared as plain numbers, so the order of the enum members matters here.
    EXPECT_EQ(static_cast<int>(unit), static_cast<int>(c.format));
  }
  EXPECT_EQ(CompactFormat(77)._size, 77);
  EXPECT_EQ(CompactFormat(77)._format, SizeFormatType::Bytes);
}

TEST(SizeFormatTest, ConversionsAreBy1024) {
  EXPECT_EQ(SizeFormatMath::ConvertOneTimeBiggerFormat(3), 3072);
  EXPECT_EQ(SizeFormatMath::ConvertTwoTimeBiggerFormat(200), 200LL * 1024 * 1024);
  // 3071 is one short of 3 * 1024, so it shows that the remainder is dropped and not rounded.
  EXPECT_EQ(SizeFormatMath::ConvertOneTimeSmallerFormat(3071), 2);
  EXPECT_EQ(SizeFormatMath::ConvertTwoTimeSmallerFormat(3 * 1024 * 1024 - 1), 2);
}

}  // namespace
