/*
 * Encodes each value and passes its bytes straight to the stream, holding nothing back between
 * calls. Wider numbers share one little-endian routine; signed and floating ones first become the
 * unsigned type of the same width, which keeps their bits unchanged. A value that is refused
 * throws before its first byte goes out, so the output gains no partial value from it.
 */
#include "savegame/binary_writer.h"

#include <bit>
#include <string>

#include "savegame/errors.h"
#include "savegame/utf8.h"

namespace Tesselin::Bramblet::SaveGame {

template <typename U>
void BinaryWriter::WriteLittleEndian(U value) {
  std::uint8_t bytes[sizeof(U)];
  // The cast keeps the low byte of each shift, so 0x1234 goes out as 34 12 (hex).
  for (std::size_t i = 0; i < sizeof(U); ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
  _output.Write(bytes);
}

void BinaryWriter::WriteSByte(std::int8_t value) { WriteByte(static_cast<std::uint8_t>(value)); }

void BinaryWriter::WriteByte(std::uint8_t value) { _output.Write({&value, 1}); }

void BinaryWriter::WriteBoolean(bool value) { WriteByte(value ? 1 : 0); }

void BinaryWriter::WriteChar(char16_t value) {
  if (value >= 0xD800 && value <= 0xDFFF) {
    throw ArgumentException("Surrogates are not allowed as a single char.", "ch");
  }
  std::string utf8;
  Utf8::Append(utf8, value);
  WriteBytes({reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size()});
}

void BinaryWriter::WriteInt16(std::int16_t value) { WriteLittleEndian(static_cast<std::uint16_t>(value)); }
void BinaryWriter::WriteUInt16(std::uint16_t value) { WriteLittleEndian(value); }
void BinaryWriter::WriteInt32(std::int32_t value) { WriteLittleEndian(static_cast<std::uint32_t>(value)); }
void BinaryWriter::WriteUInt32(std::uint32_t value) { WriteLittleEndian(value); }
void BinaryWriter::WriteInt64(std::int64_t value) { WriteLittleEndian(static_cast<std::uint64_t>(value)); }
void BinaryWriter::WriteUInt64(std::uint64_t value) { WriteLittleEndian(value); }
void BinaryWriter::WriteSingle(float value) { WriteLittleEndian(std::bit_cast<std::uint32_t>(value)); }
void BinaryWriter::WriteDouble(double value) { WriteLittleEndian(std::bit_cast<std::uint64_t>(value)); }

void BinaryWriter::WriteDecimal(const Decimal& value) {
  if (!value.IsValid()) throw ArgumentException("Decimal flags word is not valid.", "value");
  WriteUInt32(value.lo);
  WriteUInt32(value.mid);
  WriteUInt32(value.hi);
  WriteUInt32(value.flags);
}

void BinaryWriter::WriteString(std::string_view value) {
  // Declared outside the branch because text may view it until the last write.
  std::string sanitized;
  std::string_view text = value;
  if (!Utf8::IsWellFormed(value)) {
    sanitized = Utf8::Sanitize(value);
    text = sanitized;
  }
  // Measured after sanitizing, since replacing ill-formed parts can change the byte count, and the
  // count written must match the bytes that follow.
  if (text.size() > static_cast<std::size_t>(INT32_MAX)) {
    throw ArgumentOutOfRangeException("value", static_cast<std::int64_t>(text.size()),
                                      "Text is too long for the save format.");
  }
  Write7BitEncodedInt(static_cast<std::int32_t>(text.size()));
  WriteBytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void BinaryWriter::WriteBytes(std::span<const std::uint8_t> bytes) { _output.Write(bytes); }

void BinaryWriter::WriteChars(std::span<const char16_t> chars) {
  // The whole span is converted at once, so a surrogate pair must lie within one call; split over
  // two, each half is a lone surrogate.
  std::string utf8 = Utf8::FromUtf16(chars);
  WriteBytes({reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size()});
}

void BinaryWriter::Write7BitEncodedInt(std::int32_t value) {
  // Unsigned, so the shift brings in zeros and the loop ends even for a negative value, which
  // takes all 5 bytes. 300 goes out as AC 02 (hex): its low 7 bits with the continuation bit set,
  // then 300 >> 7 = 2.
  auto v = static_cast<std::uint32_t>(value);
  std::uint8_t bytes[5];
  std::size_t n = 0;
  while (v >= 0x80) {
    bytes[n++] = static_cast<std::uint8_t>(v | 0x80);
    v >>= 7;
  }
  bytes[n++] = static_cast<std::uint8_t>(v);
  _output.Write({bytes, n});
}

}  // namespace Tesselin::Bramblet::SaveGame
