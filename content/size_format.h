#pragma once
// Byte counts as the app shows and compares them: the most compact unit and the
// 1024-based conversions.
#include <cstdint>
#include <string>

namespace ca::zepho::addressables {

enum class SizeFormatType : std::int32_t { Bytes = 0, KB = 1, MB = 2, GB = 3, Count = 4 };

const char* ToString(SizeFormatType type);

struct CompactFormat {
  std::int64_t _byteSize = 0;
  std::int64_t _size = 0;
  SizeFormatType _format = SizeFormatType::Bytes;

  CompactFormat() = default;
  explicit CompactFormat(std::int64_t byteSize) : _byteSize(byteSize), _size(byteSize) {}
  // "45 MB"
  std::string ToString() const;
  bool operator==(const CompactFormat&) const = default;
};

class SizeFormatMath {
 public:
  static constexpr std::uint16_t BYTES_CONVERT_SIZE = 1024;

  static std::int64_t ConvertOneTimeBiggerFormat(std::int64_t size) { return size * BYTES_CONVERT_SIZE; }
  // Megabytes to bytes.
  static std::int64_t ConvertTwoTimeBiggerFormat(std::int64_t size) {
    return size * BYTES_CONVERT_SIZE * BYTES_CONVERT_SIZE;
  }
  static std::int64_t ConvertOneTimeSmallerFormat(std::int64_t size) { return size / BYTES_CONVERT_SIZE; }
  static std::int64_t ConvertTwoTimeSmallerFormat(std::int64_t size) {
    return size / BYTES_CONVERT_SIZE / BYTES_CONVERT_SIZE;
  }
  // Divides by 1024 (toward zero) while the quotient is not 0; the unit counts the
  // divisions, capped at GB (the value goes on shrinking past it).
  static CompactFormat ConvertToMostCompactFormat(std::int64_t sizeInBytes);
};

}  // namespace ca::zepho::addressables
