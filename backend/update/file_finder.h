#pragma once
// Copies a packaged file into the persistent data folder, where plain file APIs can read it.
#include <optional>
#include <string>

namespace Zorlek {

class FileFinder {
 public:
  // On Android: the packaged file is copied (refreshed on every call, unless this is an
  // expansion-file install that already has it) and its persistent path returned; none when
  // it cannot be read. On every other platform: none.
  static std::optional<std::string> FindInStreamingAssets(const std::string& fileName);
};

}  // namespace Zorlek
