#pragma once
// Writes values in the save format's byte encoding: little-endian two's-complement integers,
// little-endian IEEE floats, bools as 0 or 1, chars as the UTF-8 of one UTF-16 code unit,
// text as a 7-bit-group byte count followed by UTF-8, and the 16-byte decimal.
#include <cstdint>
#include <span>
#include <string_view>

#include "savegame/decimal.h"
#include "savegame/stream.h"

namespace Tesselin::Bramblet::SaveGame {

class BinaryWriter {
 public:
  explicit BinaryWriter(Stream& output) : _output(output) {}

  Stream& BaseStream() { return _output; }

  void WriteSByte(std::int8_t value);
  void WriteByte(std::uint8_t value);
  void WriteBoolean(bool value);
  // Throws ArgumentException for a surrogate: alone it is not a character.
  void WriteChar(char16_t value);
  void WriteInt16(std::int16_t value);
  void WriteUInt16(std::uint16_t value);
  void WriteInt32(std::int32_t value);
  void WriteUInt32(std::uint32_t value);
  void WriteInt64(std::int64_t value);
  void WriteUInt64(std::uint64_t value);
  void WriteSingle(float value);
  void WriteDouble(double value);
  // Throws ArgumentException for a flags word no decimal has.
  void WriteDecimal(const Decimal& value);
  // The byte count in 7-bit groups, then the UTF-8 bytes (ill-formed parts as U+FFFD).
  void WriteString(std::string_view value);
  // The raw bytes, with no count.
  void WriteBytes(std::span<const std::uint8_t> bytes);
  // The code units as one UTF-8 run (a surrogate pair as 4 bytes, a lone surrogate as
  // U+FFFD), with no count.
  void WriteChars(std::span<const char16_t> chars);
  // An unsigned value in 7-bit groups, lowest group first.
  void Write7BitEncodedInt(std::int32_t value);

 private:
  template <typename U>
  void WriteLittleEndian(U value);

  Stream& _output;
};

}  // namespace Tesselin::Bramblet::SaveGame
