/*
 * Pumps one stream into another through a single reused buffer and counts the bytes, capped at
 * what an int32 can hold.
 */
#include "savegame/secure_file_helper.h"

#include <vector>

#include "savegame/errors.h"

namespace Tesselin::Bramblet::SaveGame::Security {

std::int32_t SecureFileHelper::TransferContent(Stream& source, Stream& sink, std::int32_t transferBlockSize) {
  if (transferBlockSize <= 0) {
    throw ArgumentOutOfRangeException("transferBlockSize", transferBlockSize, "Positive number required.");
  }
  std::vector<std::uint8_t> block(static_cast<std::size_t>(transferBlockSize));
  std::int64_t total = 0;
  for (;;) {
    const std::size_t n = source.Read(block);
    if (n == 0) break;
    sink.Write({block.data(), n});
    total += static_cast<std::int64_t>(n);
    // The 64-bit total cannot wrap before this test: 2147483647 bytes pass, one more throws, with
    // the crossing block already in the sink.
    if (total > INT32_MAX) throw InvalidDataException("Content is too large for the save format.");
  }
  return static_cast<std::int32_t>(total);
}

}  // namespace Tesselin::Bramblet::SaveGame::Security
