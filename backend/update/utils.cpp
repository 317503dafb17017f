/*
 * Converts between bytes, hexadecimal text and little-endian integers, with no state kept between
 * calls. Hex text is checked digit by digit before any byte is built, so bad text yields none,
 * while the integer readers pass through RequireBytes and throw. Inputs are left unchanged and
 * results are new values.
 */
#include "backend/update/utils.h"

#include <stdexcept>

namespace Zorlek {

namespace {
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void RequireBytes(const Utils::Bytes& data, int startIndex, size_t width) {
  if (data.size() < width) throw std::out_of_range("data: Array is of invalid size");
  // The size check above keeps this subtraction from wrapping; with 4 bytes and width 4, only
  // startIndex 0 passes.
  if (startIndex < 0 || static_cast<size_t>(startIndex) > data.size() - width)
    throw std::out_of_range("startIndex: out of range");
}
}  // namespace

std::optional<Utils::Bytes> Utils::StringToByteArray(std::optional<std::string_view> hex) {
  if (!hex || hex->empty()) return std::nullopt;
  std::string_view digits = *hex;
  // Only a lower-case prefix is dropped, so "0X1F" yields none.
  if (digits.starts_with("0x")) digits.remove_prefix(2);
  if (digits.empty()) return std::nullopt;
  for (char c : digits)
    if (HexValue(c) < 0) return std::nullopt;
  // "ABC" becomes "0ABC" and then the bytes 0A BC.
  std::string padded = digits.size() % 2 ? "0" + std::string(digits) : std::string(digits);
  Bytes out;
  out.reserve(padded.size() / 2);
  for (size_t i = 0; i < padded.size(); i += 2)
    out.push_back(static_cast<std::uint8_t>(HexValue(padded[i]) * 16 + HexValue(padded[i + 1])));
  return out;
}

std::string Utils::ByteArrayToString(const Bytes* bytes, bool compact) {
  if (!bytes) return "null";
  if (bytes->empty()) return "<empty>";
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string out;
  for (size_t i = 0; i < bytes->size(); ++i) {
    if (i > 0 && !compact) out.push_back('-');
    out.push_back(digits[(*bytes)[i] >> 4]);
    out.push_back(digits[(*bytes)[i] & 0xF]);
  }
  return out;
}

std::int32_t Utils::GetLittleEndianIntegerFromByteArray(const Bytes& data, int startIndex) {
  RequireBytes(data, startIndex, 4);
  std::uint32_t v = 0;
  // Starts at the highest byte: 01 02 00 00 gives 0x0201, which is 513.
  for (int i = 3; i >= 0; --i) v = (v << 8) | data[startIndex + i];
  return static_cast<std::int32_t>(v);
}

std::int32_t Utils::GetLittleEndianInt16FromByteArray(const Bytes& data, int startIndex) {
  RequireBytes(data, startIndex, 2);
  // Both bytes count as unsigned, so the result lies between 0 and 65535.
  return static_cast<std::int32_t>(data[startIndex] | (data[startIndex + 1] << 8));
}

Utils::Bytes Utils::addByteToArray(const Bytes& bArray, std::uint8_t newByte) {
  Bytes out;
  out.reserve(bArray.size() + 1);
  out.push_back(newByte);
  out.insert(out.end(), bArray.begin(), bArray.end());
  return out;
}

Utils::Bytes Utils::Int32toLittleEndianByteArray(std::int32_t data) {
  auto v = static_cast<std::uint32_t>(data);
  return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
          static_cast<std::uint8_t>(v >> 24)};
}

}  // namespace Zorlek
