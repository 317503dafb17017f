#include "platform/engine/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace engine::files {
namespace fs = std::filesystem;

namespace {

[[noreturn]] void ThrowErrno(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

std::string TempSuffix() {
  static thread_local std::mt19937_64 rng{std::random_device{}()};
  std::ostringstream s;
  s << ".tmp-" << std::hex << rng();
  return s.str();
}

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

void WriteAllBytesAtomic(const fs::path& path, std::string_view data) {
  fs::path parent = path.parent_path();
  if (!parent.empty()) fs::create_directories(parent);
  fs::path tmp = path;
  tmp += TempSuffix();
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) ThrowErrno("open " + tmp.string());
  try {
    WriteFd(fd, data.data(), data.size(), tmp.string());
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
    int err = errno;
    ::unlink(tmp.c_str());
    throw std::system_error(err, std::generic_category(), "rename " + path.string());
  }
  // Make the rename itself durable.
  int dfd = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
  try {
    return ReadAllText(path);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool IsSafeRelativePath(const fs::path& relative) {
  if (relative.empty()) return true;
  if (relative.has_root_path() || relative.has_root_name() || relative.has_root_directory()) return false;
  for (const auto& part : relative) {
    if (part == "..") return false;
  }
  return true;
}

fs::path SafeJoin(const fs::path& base, const fs::path& relative) {
  if (!IsSafeRelativePath(relative)) {
    throw std::invalid_argument("path leaves its folder: " + relative.string());
  }
  return base / relative;
}

}  // namespace engine::files
