#pragma once
// Whether another party holds a file open for writing. Writers hold an exclusive advisory
// lock on the file while they write it; a reader waiting while the file is locked reads it
// once the lock is gone.
#include <filesystem>

namespace ca::zepho {

class FileHelper {
 public:
  // Tries to take the file for exclusive reading and lets it go at once; true when another
  // party holds it. A missing file is not locked (false): a reader that waits while a file
  // is locked then goes on and finds it missing. Other failures to open it (no permission,
  // for one) are raised as std::filesystem::filesystem_error. It does not wait.
  static bool IsFileLocked(const std::filesystem::path& file);
};

}  // namespace ca::zepho
