/*
 * Finds the unit of a byte count by repeated division and prints the reduced number with the
 * unit's name.
 */
#include "content/size_format.h"

#include <fmt/format.h>

namespace ca::zepho::addressables {

const char* ToString(SizeFormatType type) {
  switch (type) {
    case SizeFormatType::Bytes: return "Bytes";
    case SizeFormatType::KB: return "KB";
    case SizeFormatType::MB: return "MB";
    case SizeFormatType::GB: return "GB";
    case SizeFormatType::Count: return "Count";
  }
  return "";
}

std::string CompactFormat::ToString() const { return fmt::format("{0} {1}", _size, addressables::ToString(_format)); }

CompactFormat SizeFormatMath::ConvertToMostCompactFormat(std::int64_t sizeInBytes) {
  CompactFormat f(sizeInBytes);
  std::int64_t value = sizeInBytes;
  int steps = 0;
  // 47,185,920 bytes become 46,080 and then 45: two steps, so 45 MB. Each division drops its
  // remainder; _byteSize keeps the exact count.
  while (value / BYTES_CONVERT_SIZE != 0) {
    value /= BYTES_CONVERT_SIZE;
    ++steps;
  }
  f._size = value;
  f._format = static_cast<SizeFormatType>(steps < 3 ? steps : 3);
  return f;
}

}  // namespace ca::zepho::addressables
