/*
 * Replaces whole files through a flushed temporary and a rename, reads whole files back, and
 * checks relative paths before joining them to a folder. TemporaryFileFor builds the temporary's
 * name, while TemporaryTarget and IsStaleTemporary take it apart, so the three must change
 * together. Every atomic write first sweeps away the target's leftovers from dead processes.
 */
#include "platform/engine/files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace engine::files {
namespace fs = std::filesystem;

namespace {

[[noreturn]] void ThrowErrno(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

// Signal 0 delivers nothing and only tests whether the process exists; EPERM means it exists but
// may not be signalled. Values of 0 and below are refused because kill would take them as process
// groups.
bool ProcessAlive(long pid) {
  if (pid <= 0) return false;
  if (pid == static_cast<long>(::getpid())) return true;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A write may accept fewer bytes than asked: if 60 of 100 go through, the loop continues with the
// last 40. EINTR means nothing was written, so the same bytes are tried again.
void WriteFd(int fd, const char* data, size_t size, const std::string& path) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno("write " + path);
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
}

}  // namespace

fs::path TemporaryFileFor(const fs::path& target, std::string_view tag) {
  static std::atomic<unsigned long> counter{0};
  fs::path tmp = target;
  // The process id separates processes and the atomic counter separates threads: process 4242
  // writing prefs.json first uses prefs.json.tmp-4242-1.
  tmp += "." + std::string(tag) + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
  return tmp;
}

std::optional<std::string> TemporaryTarget(const fs::path& file, std::string_view tag) {
  std::string name = file.filename().string();
  std::string marker = "." + std::string(tag) + "-";
  // Searches from the end, so a target whose own name contains the marker survives:
  // a.tmp-b.tmp-7-1 gives a.tmp-b. An empty target name or an empty tail is no match.
  auto at = name.rfind(marker);
  if (at == std::string::npos || at == 0 || at + marker.size() == name.size()) return std::nullopt;
  return name.substr(0, at);
}

bool IsStaleTemporary(const fs::path& file, std::string_view tag) {
  if (!TemporaryTarget(file, tag)) return false;
  std::string name = file.filename().string();
  // The 2 counts the dot and the dash around the tag. For prefs.json.tmp-4242-1 this leaves
  // 4242-1, and the process id is 4242.
  std::string rest = name.substr(name.rfind("." + std::string(tag) + "-") + tag.size() + 2);
  auto dash = rest.find('-');
  std::string_view pid = std::string_view(rest).substr(0, dash);
  // An older form carried no process id; nothing writes under it any more.
  if (dash == std::string::npos || !AllDigits(pid) || !AllDigits(std::string_view(rest).substr(dash + 1))) return true;
  return !ProcessAlive(std::stol(std::string(pid)));
}

void RemoveStaleTemporaries(const fs::path& target, std::string_view tag) {
  fs::path dir = target.parent_path();
  std::string name = target.filename().string();
  std::error_code ec;
  for (auto it = fs::directory_iterator(dir.empty() ? fs::path(".") : dir, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    const fs::path& file = it->path();
    // An unrelated file gives an empty optional, which compares unequal to the name, so one test
    // covers both cases. Temporaries of this very process count as live, which spares a write
    // under way on another thread.
    if (TemporaryTarget(file, tag) != name || !IsStaleTemporary(file, tag)) continue;
    std::error_code ignored;
    fs::remove(file, ignored);
  }
}

void WriteAllBytesAtomic(const fs::path& path, std::string_view data) {
  fs::path parent = path.parent_path();
  // A bare file name has no parent, and there is then no folder to create.
  if (!parent.empty()) fs::create_directories(parent);
  RemoveStaleTemporaries(path);
  fs::path tmp = TemporaryFileFor(path);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) ThrowErrno("open " + tmp.string());
  try {
    WriteFd(fd, data.data(), data.size(), tmp.string());
    // Must precede the rename; otherwise a crash could leave the new name pointing at data that
    // never reached the disk.
    if (::fsync(fd) != 0) ThrowErrno("fsync " + tmp.string());
  } catch (...) {
    ::close(fd);
    ::unlink(tmp.c_str());
    throw;
  }
  if (::close(fd) != 0) {
    ::unlink(tmp.c_str());
    ThrowErrno("close " + tmp.string());
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    // Kept because unlink may overwrite errno.
    int err = errno;
    ::unlink(tmp.c_str());
    throw std::system_error(err, std::generic_category(), "rename " + path.string());
  }
  // Make the rename itself durable.
  int dfd = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Best effort: the target is already replaced by now, so a failure here is not reported.
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

void WriteAllBytesAtomic(const fs::path& path, const std::vector<std::uint8_t>& data) {
  WriteAllBytesAtomic(path, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

std::string ReadAllText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) ThrowErrno("open " + path.string());
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) ThrowErrno("read " + path.string());
  return s.str();
}

std::vector<std::uint8_t> ReadAllBytes(const fs::path& path) {
  std::string text = ReadAllText(path);
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::optional<std::string> TryReadAllText(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  // The file can still vanish or prove unreadable after the check above.
  try {
    return ReadAllText(path);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool IsSafeRelativePath(const fs::path& relative) {
  if (relative.empty()) return true;
  if (relative.has_root_path() || relative.has_root_name() || relative.has_root_directory()) return false;
  // Compares whole components: "a..b" passes, while "a/../b" is refused even though it would end
  // up inside.
  for (const auto& part : relative) {
    if (part == "..") return false;
  }
  return true;
}

fs::path SafeJoin(const fs::path& base, const fs::path& relative) {
  // Without this check an absolute right-hand path would replace the base altogether, since that
  // is how operator/ joins paths.
  if (!IsSafeRelativePath(relative)) {
    throw std::invalid_argument("path leaves its folder: " + relative.string());
  }
  return base / relative;
}

}  // namespace engine::files
