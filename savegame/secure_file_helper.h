#pragma once
// The block copy the envelope reader uses for plain payloads.
#include <cstdint>

#include "savegame/stream.h"

namespace Tesselin::Bramblet::SaveGame::Security {

class SecureFileHelper {
 public:
  // Copies blocks of at most `transferBlockSize` bytes from source to sink until a read
  // gives nothing; returns the number of bytes copied.
  static std::int32_t TransferContent(Stream& source, Stream& sink, std::int32_t transferBlockSize);
};

}  // namespace Tesselin::Bramblet::SaveGame::Security
