#pragma once
// Whether another party holds a file open for writing. Writers hold an exclusive advisory
// lock on the file while they write it; a reader waiting while the file is locked reads it
// once the lock is gone.
#include <filesystem>
#include <memory>

#include "platform/engine/routine.h"

namespace ca::zepho {

class FileHelper {
 public:
  // Tries to take the file for exclusive reading and lets it go at once; true when another
  // party holds it. A missing file is not locked (false): a reader that waits while a file
  // is locked then goes on and finds it missing. Other failures to open it (no permission,
  // for one) are raised as std::filesystem::filesystem_error. It does not wait.
  static bool IsFileLocked(const std::filesystem::path& file);

  // How long a reader waits for a locked file before it gives the file up.
  static constexpr int MAX_LOCK_WAIT_FRAMES = 300;
  // IsFileLocked, with a file whose lock cannot be tested counted as free: reading it then
  // reports what is wrong with it.
  static bool IsLockedForReading(const std::filesystem::path& file);
  // Waits a frame at a time while the file is locked (IsLockedForReading), at most
  // MAX_LOCK_WAIT_FRAMES frames; `gaveUp` tells whether it still was. Awaiting a routine
  // costs a frame even when it has nothing to wait for, so readers call it only for a file
  // that is locked.
  static engine::Routine WaitWhileLocked(std::filesystem::path file, std::shared_ptr<bool> gaveUp);
};

}  // namespace ca::zepho
