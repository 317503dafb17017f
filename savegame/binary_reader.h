#pragma once
// Reads values in the byte encoding of BinaryWriter. Every length or count read from the data
// is checked against the bytes left in the stream before anything is allocated: a crafted
// length gives EndOfStreamException (or InvalidDataException when negative), never a huge
// allocation.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "savegame/decimal.h"
#include "savegame/stream.h"

namespace Tesselin::Bramblet::SaveGame {

class BinaryReader {
 public:
  explicit BinaryReader(Stream& input) : _input(input) {}

  Stream& BaseStream() { return _input; }
  // Bytes left between the position and the end of the stream.
  std::int64_t Remaining() const { return _input.Remaining(); }

  std::int8_t ReadSByte();
  std::uint8_t ReadByte();
  // Any non-zero byte is true.
  bool ReadBoolean();
  // One UTF-8 sequence of 1 to 3 bytes; an ill-formed one reads as U+FFFD. A 4-byte sequence
  // is no single code unit: InvalidDataException.
  char16_t ReadChar();
  std::int16_t ReadInt16();
  std::uint16_t ReadUInt16();
  std::int32_t ReadInt32();
  std::uint32_t ReadUInt32();
  std::int64_t ReadInt64();
  std::uint64_t ReadUInt64();
  float ReadSingle();
  double ReadDouble();
  // InvalidDataException for a flags word no writer produces.
  Decimal ReadDecimal();
  std::string ReadString();
  // Up to `count` bytes: fewer when the stream ends first. Negative: ArgumentOutOfRangeException.
  std::vector<std::uint8_t> ReadBytes(std::int32_t count);
  // Up to `count` UTF-16 code units decoded from UTF-8 (a 4-byte sequence gives two); fewer
  // when the stream ends first. Negative: ArgumentOutOfRangeException.
  std::vector<char16_t> ReadChars(std::int32_t count);
  // At most 5 bytes of 7-bit groups; more is InvalidDataException.
  std::int32_t Read7BitEncodedInt();

 private:
  // Fills `buffer` or throws EndOfStreamException.
  void ReadExact(std::span<std::uint8_t> buffer);
  // Fills as much of `buffer` as the stream holds; returns the count.
  std::size_t ReadUpTo(std::span<std::uint8_t> buffer);
  template <typename U>
  U ReadLittleEndian();

  Stream& _input;
};

}  // namespace Tesselin::Bramblet::SaveGame
