#include "platform/content/bundle_store.h"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/content/asset_bundle.h"
#include "platform/content/catalog.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/files.h"

namespace engine::content {
namespace fs = std::filesystem;
namespace {

constexpr const char* kPlain = "bundle";
constexpr const char* kDeflated = "bundle.z";

struct StoreState {
  fs::path root;
  bool compression = true;
  bool hooked = false;
};

StoreState& S() {
  static StoreState s;
  if (!s.hooked) {
    s.hooked = true;
    Engine::onReset().Add([] { BundleStore::ResetForTests(); });
  }
  return s;
}

std::string Lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The folder of one version, or empty for a name or hash that must not become a path.
fs::path VersionDir(const std::string& name, const std::string& hash) {
  if (!ContentCatalog::IsValidBundleName(name) || !ContentCatalog::IsValidHash(hash)) return {};
  return files::SafeJoin(BundleStore::root(), fs::path(name) / Lower(hash));
}

std::string ErrnoText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

void SyncDir(const fs::path& dir) {
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

constexpr const char* kPartTag = "part";

fs::path TempName(const fs::path& dir, const char* base) { return files::TemporaryFileFor(dir / base, kPartTag); }

bool IsStoredBundle(const fs::path& file) {
  auto name = file.filename();
  return name == kPlain || name == kDeflated;
}

// Deflates `from` into a new temporary file; gives its path, or empty on failure.
fs::path Deflate(const fs::path& from, const fs::path& dir, std::string& error) {
  fs::path to = TempName(dir, kDeflated);
  std::ifstream in(from, std::ios::binary);
  int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (!in || fd < 0) {
    error = ErrnoText("cannot store the bundle");
    if (fd >= 0) ::close(fd);
    ::unlink(to.c_str());
    return {};
  }
  z_stream z{};
  ::deflateInit(&z, Z_BEST_SPEED);
  std::vector<char> buf(1 << 16), out(1 << 17);
  bool ok = true;
  int flush = Z_NO_FLUSH;
  do {
    in.read(buf.data(), static_cast<std::streamsize>(buf.size()));
    auto n = static_cast<uInt>(in.gcount());
    flush = in ? Z_NO_FLUSH : Z_FINISH;
    z.next_in = reinterpret_cast<Bytef*>(buf.data());
    z.avail_in = n;
    do {
      z.next_out = reinterpret_cast<Bytef*>(out.data());
      z.avail_out = static_cast<uInt>(out.size());
      ::deflate(&z, flush);
      if (!WriteAll(fd, out.data(), out.size() - z.avail_out)) ok = false;
    } while (ok && z.avail_out == 0);
  } while (ok && flush != Z_FINISH);
  ::deflateEnd(&z);
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (!ok) {
    error = errno == ENOSPC ? "not enough storage space to cache the bundle" : ErrnoText("cannot store the bundle");
    ::unlink(to.c_str());
    return {};
  }
  return to;
}

}  // namespace

fs::path BundleStore::root() {
  auto& s = S();
  if (!s.root.empty()) return s.root;
  return Application::persistentDataPath() / "BundleCache";
}

void BundleStore::SetRoot(fs::path root) { S().root = std::move(root); }
bool BundleStore::compressionEnabled() { return S().compression; }
void BundleStore::SetCompressionEnabled(bool enabled) { S().compression = enabled; }

bool BundleStore::IsVersionCached(const std::string& name, const std::string& hash) {
  auto dir = VersionDir(name, hash);
  if (dir.empty()) return false;
  std::error_code ec;
  return fs::is_regular_file(dir / kPlain, ec) || fs::is_regular_file(dir / kDeflated, ec);
}

std::vector<std::string> BundleStore::GetCachedVersions(const std::string& name) {
  std::vector<std::string> out;
  if (!ContentCatalog::IsValidBundleName(name)) return out;
  std::error_code ec;
  for (auto& e : fs::directory_iterator(root() / name, ec)) {
    auto hash = e.path().filename().string();
    if (ContentCatalog::IsValidHash(hash) && IsVersionCached(name, hash)) out.push_back(hash);
  }
  std::sort(out.begin(), out.end());
  return out;
}

bool BundleStore::ClearCachedVersion(const std::string& name, const std::string& hash) {
  auto dir = VersionDir(name, hash);
  if (dir.empty()) return false;
  std::error_code ec;
  bool had = fs::exists(dir, ec);
  fs::remove_all(dir, ec);
  return had && !ec;
}

bool BundleStore::ClearAllCachedVersions(const std::string& name) {
  if (!ContentCatalog::IsValidBundleName(name)) return false;
  std::error_code ec;
  fs::remove_all(root() / name, ec);
  return !ec;
}

bool BundleStore::ClearCache() {
  std::error_code ec;
  fs::remove_all(root(), ec);
  return !ec;
}

std::uint64_t BundleStore::SpaceOccupied() {
  // Only stored bundles count: a download still under way is not in the cache, and the
  // leftovers of one that a crash interrupted are removed on the way.
  std::uint64_t total = 0;
  std::vector<fs::path> stale;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root(), ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    if (IsStoredBundle(it->path())) total += it->file_size(ec);
    else if (files::IsStaleTemporary(it->path(), kPartTag)) stale.push_back(it->path());
  }
  for (const auto& file : stale) fs::remove(file, ec);
  return total;
}

std::shared_ptr<AssetBundle> BundleStore::Load(const std::string& name, const std::string& hash,
                                               std::uint32_t expectedCrc, std::string& error) {
  auto dir = VersionDir(name, hash);
  if (dir.empty()) {
    error = "not a valid bundle name or hash";
    return nullptr;
  }
  std::error_code ec;
  if (fs::is_regular_file(dir / kDeflated, ec)) return ReadBundleFile(dir / kDeflated, true, expectedCrc, name, error);
  if (fs::is_regular_file(dir / kPlain, ec)) return ReadBundleFile(dir / kPlain, false, expectedCrc, name, error);
  error = "the bundle '" + name + "' is not cached";
  return nullptr;
}

BundleStore::Writer::~Writer() { Abandon(); }

bool BundleStore::Writer::Open(const std::string& name, const std::string& hash, std::string& error) {
  Abandon();
  _dir = VersionDir(name, hash);
  if (_dir.empty()) {
    error = "not a valid bundle name or hash";
    return false;
  }
  std::error_code ec;
  fs::create_directories(_dir, ec);
  if (ec) {
    error = "cannot make the cache folder: " + ec.message();
    return false;
  }
  _name = name;
  files::RemoveStaleTemporaries(_dir / kPlain, kPartTag);
  files::RemoveStaleTemporaries(_dir / kDeflated, kPartTag);
  _temp = TempName(_dir, kPlain);
  _fd = ::open(_temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (_fd < 0) {
    error = ErrnoText("cannot write the cache");
    return false;
  }
  _crc = 0;
  _size = 0;
  return true;
}

bool BundleStore::Writer::Write(const char* data, std::size_t size, std::string& error) {
  if (_fd < 0) {
    error = "the cache entry is not open";
    return false;
  }
  if (!WriteAll(_fd, data, size)) {
    error = errno == ENOSPC ? "not enough storage space to cache the bundle" : ErrnoText("cannot write the cache");
    Abandon();
    return false;
  }
  _crc = static_cast<std::uint32_t>(::crc32_z(_crc, reinterpret_cast<const Bytef*>(data), size));
  _size += size;
  return true;
}

bool BundleStore::Writer::Commit(std::uint32_t expectedCrc, std::string& error) {
  if (_fd < 0) {
    error = "the cache entry is not open";
    return false;
  }
  bool ok = ::fsync(_fd) == 0;
  ok = (::close(_fd) == 0) && ok;
  _fd = -1;
  if (!ok) {
    error = ErrnoText("cannot write the cache");
    Abandon();
    return false;
  }
  if (expectedCrc != 0 && expectedCrc != _crc) {
    error = "CRC mismatch: expected " + std::to_string(expectedCrc) + ", got " + std::to_string(_crc) +
            " for the bundle '" + _name + "'";
    Abandon();
    return false;
  }
  fs::path source = _temp;
  const char* finalName = kPlain;
  if (compressionEnabled()) {
    source = Deflate(_temp, _dir, error);
    if (source.empty()) {
      Abandon();
      return false;
    }
    finalName = kDeflated;
  }
  if (::rename(source.c_str(), (_dir / finalName).c_str()) != 0) {
    error = ErrnoText("cannot store the bundle");
    ::unlink(source.c_str());
    Abandon();
    return false;
  }
  // The other stored form of this version, if any, is now outdated.
  std::error_code ec;
  fs::remove(_dir / (finalName == kPlain ? kDeflated : kPlain), ec);
  if (source != _temp) ::unlink(_temp.c_str());
  _temp.clear();
  SyncDir(_dir);
  return true;
}

void BundleStore::Writer::Abandon() {
  if (_fd >= 0) ::close(_fd);
  _fd = -1;
  if (!_temp.empty()) ::unlink(_temp.c_str());
  _temp.clear();
}

void BundleStore::ResetForTests() {
  auto& s = S();
  s.root.clear();
  s.compression = true;
}

}  // namespace engine::content
