#pragma once
// Byte and hexadecimal conversions of the SDK.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zorlek {

class Utils {
 public:
  using Bytes = std::vector<std::uint8_t>;

  // Hex digits (an optional leading "0x"; an odd count gets a "0" in front) to bytes;
  // none for empty input or any other character.
  static std::optional<Bytes> StringToByteArray(std::optional<std::string_view> hex);
  // "0A-FF" (or "0AFF" compact); "null" for no bytes, "<empty>" for an empty array.
  static std::string ByteArrayToString(const Bytes* bytes, bool compact);
  // Little-endian readers; std::out_of_range when the array or the rest after startIndex is too short.
  static std::int32_t GetLittleEndianIntegerFromByteArray(const Bytes& data, int startIndex);
  static std::int32_t GetLittleEndianInt16FromByteArray(const Bytes& data, int startIndex);
  // A new array with newByte first, then bArray.
  static Bytes addByteToArray(const Bytes& bArray, std::uint8_t newByte);
  static Bytes Int32toLittleEndianByteArray(std::int32_t data);
};

}  // namespace Zorlek
