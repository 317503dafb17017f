// Value codecs: the byte layout of every supported type, the reader's handling of bad
// lengths, and the choice of codec for unsupported types.
#include <array>
#include <chrono>
#include <cmath>

#include "platform/engine/log.h"
#include "savegame/serialization.h"
#include "savegame/serializer_value.h"
#include "test_support.h"

namespace {

using namespace Tesselin::Bramblet::SaveGame;
using namespace savegame_test;
using Serialization::SerializationException;
using Serialization::SerializerValue;
using Codecs = Serialization::Serialization;

// Runs the codec chosen by T alone, with no type tag or header around it, so the result is exactly
// what the codec writes. Where a literal would deduce another type, callers name T.
template <typename T>
Bytes Encode(const T& value) {
  return Written([&](BinaryWriter& w) { SerializerValue<T>::Write(w, value); });
}

// Read gives its result twice, through the reference and as the return value; the returned one is
// passed on here. When left is given, it receives the number of bytes the codec did not consume.
template <typename T>
T Decode(const Bytes& bytes, std::int64_t* left = nullptr) {
  MemoryStream stream(bytes);
  BinaryReader reader(stream);
  T value{};
  T returned = SerializerValue<T>::Read(reader, value);
  if (left) *left = stream.Remaining();
  return returned;
}

// One row per codec: the value, its exact bytes, and that it reads back to itself.
struct CodecCase {
  // The two functions hide the value's type, so rows for different types fit in one vector. The
  // name is only used to label a failure.
  const char* name;
  std::function<Bytes()> encode;
  std::string hex;
  std::function<bool(const Bytes&)> readsBack;
};

// The value is captured by copy because the lambdas run long after this call has returned. A type
// can pass its own comparison in place of ==, as the quaternion, matrix and colour rows do to
// compare each component exactly.
template <typename T>
CodecCase Case(const char* name, T value, std::string hex,
               std::function<bool(const T&, const T&)> same = [](const T& a, const T& b) { return a == b; }) {
  return {name, [value] { return Encode(value); }, std::move(hex),
          [value, same](const Bytes& bytes) { return same(Decode<T>(bytes), value); }};
}

// Compares the elements exactly, by flat index. Both sides use the same indexing, so the storage
// order does not matter here; the byte order is checked by the hex text instead.
bool SameMatrix(const engine::Matrix4x4& a, const engine::Matrix4x4& b) {
  for (int i = 0; i < 16; ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

TEST(ValueCodecs, WriteTheFormatsBytesAndReadThemBack) {
  // Two different values off the diagonal reveal a transposed layout. Row by row they start at
  // bytes 4 and 48; column by column they would be the fifth and fourth floats, at bytes 16 and
  // 12.
  engine::Matrix4x4 matrix;
  matrix.m01() = 5;  // row 0, column 1: the second float written
  matrix.m30() = 2;  // row 3, column 0: the thirteenth
  // Numbers are little-endian: the short -2 is 0xFFFE, so fe ff. A decimal is a 96-bit integer
  // followed by flags, with the scale in byte 14 and the sign in the top bit of byte 15: 1.5 is 15
  // with scale 1. Texts count bytes in a variable-length prefix, while arrays count elements in
  // four bytes. A char array therefore counts UTF-16 units, not encoded bytes: the surrogate pair
  // has count 2 but four bytes of data.
  const std::vector<CodecCase> cases = {
      Case<std::int8_t>("sbyte", -2, "fe"),
      Case<std::uint8_t>("byte", 200, "c8"),
      Case<char16_t>("char ascii", u'A', "41"),
      Case<char16_t>("char two bytes", u'\u00e9', "c3 a9"),
      Case<char16_t>("char three bytes", u'\u20ac', "e2 82 ac"),
      Case<std::int16_t>("short", -2, "fe ff"),
      Case<std::uint16_t>("ushort", 0x1234, "34 12"),
      Case<std::int32_t>("int 1", 1, "01 00 00 00"),
      Case<std::int32_t>("int -1", -1, "ff ff ff ff"),
      Case<std::uint32_t>("uint", 0xA1B2C3D4u, "d4 c3 b2 a1"),
      Case<std::int64_t>("long", -2, "fe ff ff ff ff ff ff ff"),
      Case<std::uint64_t>("ulong", 0x0102030405060708ull, "08 07 06 05 04 03 02 01"),
      Case<Decimal>("decimal 1.5", Decimal::FromParts(15, 0, 0, false, 1), "0f 00 00 00 00 00 00 00 00 00 00 00 00 00 01 00"),
      Case<Decimal>("decimal -1.5", Decimal::FromParts(15, 0, 0, true, 1), "0f 00 00 00 00 00 00 00 00 00 00 00 00 00 01 80"),
      Case<Decimal>("decimal 96 bits", Decimal::FromParts(1, 2, 3, false, 28), "01 00 00 00 02 00 00 00 03 00 00 00 00 00 1c 00"),
      Case<float>("float", 1.0f, "00 00 80 3f"),
      Case<double>("double", -2.0, "00 00 00 00 00 00 00 c0"),
      Case<bool>("bool true", true, "01"),
      Case<bool>("bool false", false, "00"),
      Case<std::string>("text /", std::string("/"), "01 2f"),
      Case<std::string>("text empty", std::string(), "00"),
      Case<std::string>("text utf-8", std::string("\xc3\xa9t\xc3\xa9"), "05 c3 a9 74 c3 a9"),
      Case<std::vector<std::uint8_t>>("byte array", {1, 2, 3}, "03 00 00 00 01 02 03"),
      Case<std::vector<char16_t>>("char array", {u'h', u'\u00e9'}, "02 00 00 00 68 c3 a9"),
      Case<std::vector<char16_t>>("char array surrogate pair", {0xD83D, 0xDE00}, "02 00 00 00 f0 9f 98 80"),
      Case<engine::Vector2>("vector2", {1, 2}, "00 00 80 3f 00 00 00 40"),
      Case<engine::Vector3>("vector3", {1, 2, -1}, "00 00 80 3f 00 00 00 40 00 00 80 bf"),
      Case<engine::Vector4>("vector4", {0, 1, 2, 4}, "00 00 00 00 00 00 80 3f 00 00 00 40 00 00 80 40"),
      Case<engine::Quaternion>(
          "quaternion", {0, 0, 0, 1}, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 80 3f",
          [](const engine::Quaternion& a, const engine::Quaternion& b) {
            return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
          }),
      Case<engine::Matrix4x4>("matrix row by row", matrix,
                              "00 00 00 00 00 00 a0 40 00 00 00 00 00 00 00 00 "
                              "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                              "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                              "00 00 00 40 00 00 00 00 00 00 00 00 00 00 00 00",
                              SameMatrix),
      Case<engine::Color>(
          "color alpha first", {1, 0, 0, 0.5f}, "00 00 00 3f 00 00 80 3f 00 00 00 00 00 00 00 00",
          [](const engine::Color& a, const engine::Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }),
      Case<engine::Color32>("color32 alpha first", {1, 2, 3, 4}, "04 01 02 03"),
  };
  for (const CodecCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes bytes = c.encode();
    // Passing the expected text through Hex and back removes its spacing, and a mismatch prints as
    // readable hex.
    EXPECT_EQ(ToHex(bytes), ToHex(Hex(c.hex)));
    EXPECT_TRUE(c.readsBack(bytes));
  }
}

// Each prefix byte carries seven bits, lowest group first, and its top bit says that another byte
// follows. 200 is 1 * 128 + 72, so it gives 72 + 128 = c8 and then 01. The other lengths lie on
// both sides of the points where the prefix grows, at 128 and 16384.
TEST(ValueCodecs, TextLengthUsesSevenBitGroups) {
  const struct {
    std::size_t length;
    std::string prefix;
  } cases[] = {{127, "7f"}, {128, "80 01"}, {200, "c8 01"}, {16383, "ff 7f"}, {16384, "80 80 01"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    const std::string text(c.length, 'x');
    const Bytes bytes = Encode(text);
    const Bytes prefix = Hex(c.prefix);
    // This has to stop the test on failure, because the comparison below reads prefix.size() bytes
    // from the start of the output.
    ASSERT_EQ(bytes.size(), prefix.size() + c.length);
    EXPECT_TRUE(std::equal(prefix.begin(), prefix.end(), bytes.begin()));
    EXPECT_EQ(Decode<std::string>(bytes), text);
  }
}

TEST(ValueCodecs, ReaderAcceptsWhatWritersMayProduce) {
  // Any byte other than zero reads as true, though the writer itself only produces 01.
  EXPECT_TRUE(Decode<bool>(Hex("05")));
  // Ill-formed UTF-8 in a text reads as U+FFFD, as the platform's decoder would.
  EXPECT_EQ(Decode<std::string>(Hex("03 61 ff 62")), "a\xef\xbf\xbd" "b");
  // A lone surrogate cannot be encoded: the writer puts U+FFFD in its place.
  EXPECT_EQ(ToHex(Encode(std::vector<char16_t>{0xD800})), ToHex(Hex("01 00 00 00 ef bf bd")));
  // A surrogate pair reads back as the same two code units.
  EXPECT_EQ(Decode<std::vector<char16_t>>(Hex("02 00 00 00 f0 9f 98 80")), (std::vector<char16_t>{0xD83D, 0xDE00}));
  // An array that ends early holds what was there.
  EXPECT_EQ(Decode<std::vector<std::uint8_t>>(Hex("05 00 00 00 01 02")), (std::vector<std::uint8_t>{1, 2}));
  // The count of 5 is not held against the two chars present. Texts are stricter: one shorter than
  // its prefix says throws, as the next test shows.
  EXPECT_EQ(Decode<std::vector<char16_t>>(Hex("05 00 00 00 61 62")), (std::vector<char16_t>{u'a', u'b'}));
}

TEST(ValueCodecs, BadLengthsAndValuesGiveClearErrorsWithoutAllocating) {
  // The inner lambda keeps only the pointer, which stays valid because the callers pass string
  // literals.
  const auto readString = [](const char* hex) { return [hex] { Decode<std::string>(Hex(hex)); }; };
  // A text length of 2^31-1 over three bytes of data: refused before allocation.
  ExpectThrow<EndOfStreamException>(readString("ff ff ff ff 07 61 62 63"));
  // Four groups of seven set bits and four more from 0f make 32 set bits, which is -1 as a signed
  // length.
  ExpectThrow<InvalidDataException>(readString("ff ff ff ff 0f"));     // negative length
  // The fifth byte still has its top bit set and so announces a sixth, more than a 32-bit length
  // can need.
  ExpectThrow<InvalidDataException>(readString("ff ff ff ff ff 01"));  // more than 5 groups
  // With no bytes at all even the length prefix is missing, so this is an early end and not an
  // empty text.
  ExpectThrow<EndOfStreamException>(readString(""));
  // A negative array count is reported as a bad argument, unlike a negative text length, which is
  // invalid data. The parameter name is part of the expected error.
  const auto e = ExpectThrow<ArgumentOutOfRangeException>(
      [] { Decode<std::vector<std::uint8_t>>(Hex("ff ff ff ff")); }, "Non-negative number required.");
  EXPECT_EQ(e.ParamName(), "count");
  ExpectThrow<EndOfStreamException>([] { Decode<std::int32_t>(Hex("01 02 03")); },
                                    "Unable to read beyond the end of the stream.");
  // 1d is 29, one more than the largest scale a decimal allows. The next line sets a bit in the
  // low half of the flags, which has to be zero.
  ExpectThrow<InvalidDataException>([] { Decode<Decimal>(Hex("00000000 00000000 00000000 00001d00")); });  // scale 29
  ExpectThrow<InvalidDataException>([] { Decode<Decimal>(Hex("00000000 00000000 00000000 01000000")); });  // stray bit
  // These four bytes are one code point above U+FFFF, which takes two UTF-16 units and cannot fit
  // in a single char16_t.
  ExpectThrow<InvalidDataException>([] { Decode<char16_t>(Hex("f0 9f 98 80")); });  // not one code unit
  // A lone surrogate written as a single char throws, whereas inside a char array it is replaced
  // by U+FFFD.
  ExpectThrow<ArgumentException>([] { Encode<char16_t>(0xD800); });
}

TEST(ValueCodecs, UnsupportedTypesAreLoggedAndGetNoCodec) {
  enum class Diet { Herbivore };
  struct Identifier {
    std::array<std::uint8_t, 16> bytes;
  };
  // The capture has to exist before the lookups, since the errors they log are counted below.
  engine::LogCapture log;
  EXPECT_EQ(Codecs::GetSerialisationType<Identifier>(), nullptr);
  EXPECT_EQ(Codecs::GetSerialisationType<Diet>(), nullptr);
  EXPECT_EQ(Codecs::GetSerialisationType<std::chrono::system_clock::time_point>(), nullptr);
  // The lookup goes by exact type, not by width: where std::int64_t is long, long long is a
  // separate type and has no codec.
  EXPECT_EQ(Codecs::GetSerialisationType<long long>(), nullptr);
  // One error for each of the four lookups above, so none of them fails silently or logs twice.
  ASSERT_EQ(log.Count(engine::LogType::Error), 4u);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "serialisation not suported for type : "));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Identifier"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Diet"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "time_point"));
  // A supported type still gets its codec, so the null results above come from the types and not
  // from a lookup that always fails.
  EXPECT_NE(Codecs::GetSerialisationType<std::int32_t>(), nullptr);

  // A serializer over such a type fails on use.
  ExpectThrow<SerializationException>([] { Encode<Diet>(Diet::Herbivore); });
}

}  // namespace
