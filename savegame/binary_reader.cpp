/*
 * Decodes values from a stream by position alone: nothing in the bytes tells which type comes
 * next, so calls must follow the order of the writes. Fixed-size values go through ReadExact,
 * which throws on a short stream, while the counted reads take what ReadUpTo gets and may return
 * fewer items. Bytes taken before a failure are not put back, so a throw can leave the stream
 * part-way through a value.
 */
#include "savegame/binary_reader.h"

#include <algorithm>
#include <bit>

#include "savegame/errors.h"
#include "savegame/utf8.h"

namespace Tesselin::Bramblet::SaveGame {

namespace {

void CheckCount(std::int32_t count) {
  if (count < 0) throw ArgumentOutOfRangeException("count", count, "Non-negative number required.");
}

}  // namespace

void BinaryReader::ReadExact(std::span<std::uint8_t> buffer) {
  if (ReadUpTo(buffer) != buffer.size()) throw EndOfStreamException();
}

std::size_t BinaryReader::ReadUpTo(std::span<std::uint8_t> buffer) {
  std::size_t total = 0;
  while (total < buffer.size()) {
    // One read may give less than was asked for, so the loop goes on until the buffer is full; a
    // read of 0 is taken as the end.
    std::size_t n = _input.Read(buffer.subspan(total));
    if (n == 0) break;
    total += n;
  }
  return total;
}

template <typename U>
U BinaryReader::ReadLittleEndian() {
  std::uint8_t bytes[sizeof(U)];
  ReadExact(bytes);
  U value = 0;
  // Shifting makes the result independent of the machine's byte order: bytes 34 12 (hex) give
  // 0x1234. The inner cast widens the byte first, as a 64-bit value needs shifts beyond the width
  // of int.
  for (std::size_t i = 0; i < sizeof(U); ++i) value |= static_cast<U>(static_cast<U>(bytes[i]) << (8 * i));
  return value;
}

std::int8_t BinaryReader::ReadSByte() { return static_cast<std::int8_t>(ReadByte()); }

std::uint8_t BinaryReader::ReadByte() {
  std::uint8_t b;
  ReadExact({&b, 1});
  return b;
}

bool BinaryReader::ReadBoolean() { return ReadByte() != 0; }

char16_t BinaryReader::ReadChar() {
  std::uint8_t bytes[4];
  bytes[0] = ReadByte();
  const std::size_t length = Utf8::SequenceLength(bytes[0]);
  if (length == 4) throw InvalidDataException("A 4-byte UTF-8 sequence is not a single UTF-16 code unit.");
  ReadExact({bytes + 1, length - 1});
  Utf8::Decoded d = Utf8::DecodeOne({bytes, length});
  // A decode that covers fewer bytes than the first byte announced counts as ill-formed too. All
  // the announced bytes stay consumed.
  return static_cast<char16_t>(d.valid && d.length == length ? d.codePoint : Utf8::kReplacement);
}

std::int16_t BinaryReader::ReadInt16() { return static_cast<std::int16_t>(ReadLittleEndian<std::uint16_t>()); }
std::uint16_t BinaryReader::ReadUInt16() { return ReadLittleEndian<std::uint16_t>(); }
std::int32_t BinaryReader::ReadInt32() { return static_cast<std::int32_t>(ReadLittleEndian<std::uint32_t>()); }
std::uint32_t BinaryReader::ReadUInt32() { return ReadLittleEndian<std::uint32_t>(); }
std::int64_t BinaryReader::ReadInt64() { return static_cast<std::int64_t>(ReadLittleEndian<std::uint64_t>()); }
std::uint64_t BinaryReader::ReadUInt64() { return ReadLittleEndian<std::uint64_t>(); }
float BinaryReader::ReadSingle() { return std::bit_cast<float>(ReadLittleEndian<std::uint32_t>()); }
double BinaryReader::ReadDouble() { return std::bit_cast<double>(ReadLittleEndian<std::uint64_t>()); }

Decimal BinaryReader::ReadDecimal() {
  Decimal d;
  d.lo = ReadUInt32();
  d.mid = ReadUInt32();
  d.hi = ReadUInt32();
  d.flags = ReadUInt32();
  if (!d.IsValid()) throw InvalidDataException("Decimal flags word is not valid.");
  return d;
}

std::int32_t BinaryReader::Read7BitEncodedInt() {
  std::uint32_t result = 0;
  for (int shift = 0; shift < 35; shift += 7) {
    std::uint8_t b = ReadByte();
    // Four groups fill 28 bits, so the fifth byte may add only the top 4. A larger byte, which
    // includes one with the continuation bit set, ends in the throw below. FF FF FF FF 0F (hex)
    // passes and gives -1.
    if (shift == 28 && b > 0x0F) break;
    result |= static_cast<std::uint32_t>(b & 0x7F) << shift;
    if ((b & 0x80) == 0) return static_cast<std::int32_t>(result);
  }
  throw InvalidDataException("Too many bytes in what should have been a 7-bit encoded integer.");
}

std::string BinaryReader::ReadString() {
  const std::int32_t length = Read7BitEncodedInt();
  if (length < 0) {
    throw InvalidDataException("Invalid string length " + std::to_string(length) + ".");
  }
  if (length > Remaining()) {
    throw EndOfStreamException("String length " + std::to_string(length) + " is more than the " +
                               std::to_string(Remaining()) + " bytes left.");
  }
  std::string bytes(static_cast<std::size_t>(length), '\0');
  ReadExact({reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()});
  if (Utf8::IsWellFormed(bytes)) return bytes;
  return Utf8::Sanitize(bytes);
}

std::vector<std::uint8_t> BinaryReader::ReadBytes(std::int32_t count) {
  CheckCount(count);
  // The bytes left cap the allocation, and the resize after it drops the zeroed tail if the stream
  // gives less than it reported.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::min<std::int64_t>(count, Remaining())));
  bytes.resize(ReadUpTo(bytes));
  return bytes;
}

std::vector<char16_t> BinaryReader::ReadChars(std::int32_t count) {
  CheckCount(count);
  std::vector<char16_t> chars;
  // A sequence yields no more code units than it has bytes, so the bytes left are enough to bound
  // the reservation.
  chars.reserve(static_cast<std::size_t>(std::min<std::int64_t>(count, Remaining())));
  std::uint8_t bytes[4];
  while (chars.size() < static_cast<std::size_t>(count)) {
    if (ReadUpTo({bytes, 1}) == 0) break;
    const std::size_t length = Utf8::SequenceLength(bytes[0]);
    // Tested before the pair is added, so the result cannot exceed count: with count 3 and 2 units
    // held, a 4-byte sequence throws.
    if (length == 4 && chars.size() + 2 > static_cast<std::size_t>(count)) {
      throw InvalidDataException("A surrogate pair does not fit the remaining char count.");
    }
    // A sequence cut off by the end of the stream is dropped, not turned into U+FFFD; the units
    // decoded before it are still returned.
    if (ReadUpTo({bytes + 1, length - 1}) != length - 1) break;
    Utf8::Decoded d = Utf8::DecodeOne({bytes, length});
    Utf8::AppendUtf16(chars, d.valid && d.length == length ? d.codePoint : Utf8::kReplacement);
  }
  return chars;
}

}  // namespace Tesselin::Bramblet::SaveGame
