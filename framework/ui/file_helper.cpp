/*
 * Tests a file's lock by trying to take it without blocking, and builds on that test a coroutine
 * that retries once a frame up to a limit.
 */
#include "framework/ui/file_helper.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace ca::zepho {

bool FileHelper::IsFileLocked(const std::filesystem::path& file) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // errno is copied at once because later library calls may overwrite it.
    int err = errno;
    if (err == ENOENT || err == ENOTDIR) return false;
    throw std::filesystem::filesystem_error("cannot open the file to test its lock", file,
                                            std::error_code(err, std::generic_category()));
  }
  bool locked = false;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Only a refusal because the lock is held counts as locked; another flock failure gives false.
    locked = errno == EWOULDBLOCK || errno == EAGAIN;
  } else {
    ::flock(fd, LOCK_UN);
  }
  ::close(fd);
  return locked;
}

bool FileHelper::IsLockedForReading(const std::filesystem::path& file) {
  try {
    return IsFileLocked(file);
  } catch (const std::exception&) {
    return false;
  }
}

engine::Routine FileHelper::WaitWhileLocked(std::filesystem::path file, std::shared_ptr<bool> gaveUp) {
  if (gaveUp) *gaveUp = false;
  // The test comes before the limit, so a file that stays locked is tested 301 times around 300
  // waits before gaveUp is set.
  for (int frames = 0; IsLockedForReading(file); ++frames) {
    if (frames >= MAX_LOCK_WAIT_FRAMES) {
      if (gaveUp) *gaveUp = true;
      co_return;
    }
    co_await engine::NextFrame();
  }
}

}  // namespace ca::zepho
