/*
 * Keeps bundles on disk and hands them back through ReadBundleFile. Public calls turn a name and
 * hash into a folder with VersionDir, whose empty result means refusal, and then look there for
 * one of the stored forms. New data goes through a Writer in the order Open, Write for each chunk,
 * Commit; a failure on the way, or destruction before Commit, ends in Abandon, which deletes the
 * temporary file. The root folder and the compression switch are process-wide state held in S().
 */
#include "platform/content/bundle_store.h"

#include <fcntl.h>
#include <unistd.h>
#include <lz4frame.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>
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
constexpr const char* kDeflated = "bundle.z";  // kept by older versions; read, never written
constexpr const char* kLz4 = "bundle.lz4";
// Lookup order: the first form present in a version folder is the one that is read. The entries
// are the constants themselves, so code below may compare them by pointer.
constexpr const char* kStoredForms[] = {kLz4, kDeflated, kPlain};

struct StoreState {
  std::mutex mutex;  // the root is read by the cache worker too
  fs::path root;
  // Atomic because it is read and set without taking the mutex.
  std::atomic<bool> compression{true};
  bool hooked = false;
};

StoreState& S() {
  static StoreState s;
  if (!s.hooked) {
    // Marked before the registration, so the reset handler is added on the first use and not
    // again, even though ResetForTests calls S() itself.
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
  // The hash is lower-cased so that the same hash written in either case leads to one folder.
  return files::SafeJoin(BundleStore::root(), fs::path(name) / Lower(hash));
}

// Reads errno, so it has to be called before any other call that may change it.
std::string ErrnoText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// write may take only part of the data: if 4 of 10 bytes go out, the next round sends the
// remaining 6 from data + 4. A call interrupted by a signal is repeated; on any other error errno
// is left for the caller.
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

// Flushes the folder entry itself, so that a completed rename survives a power loss. It is best
// effort: a failure is not reported, as the bundle is already in place.
void SyncDir(const fs::path& dir) {
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

constexpr const char* kPartTag = "part";

// The temporary file lies in the version's own folder, which keeps the later rename within one
// file system, where it is atomic.
fs::path TempName(const fs::path& dir, const char* base) { return files::TemporaryFileFor(dir / base, kPartTag); }

bool IsStoredBundle(const fs::path& file) {
  auto name = file.filename();
  return name == kPlain || name == kDeflated || name == kLz4;
}

// Compares pointers, not text: pass an entry of kStoredForms, since an equal string from elsewhere
// could be taken for the plain form.
BundleEncoding EncodingOf(const char* form) {
  if (form == kLz4) return BundleEncoding::Lz4;
  if (form == kDeflated) return BundleEncoding::Deflate;
  return BundleEncoding::None;
}

// Compresses `from` into a new temporary file as one LZ4 frame; gives its path, or empty on
// failure. LZ4 rather than deflate: it stores a bundle at several times the speed, and
// bundles arrive mostly compressed already, so deflate's smaller files gain nearly nothing.
fs::path Compress(const fs::path& from, const fs::path& dir, std::string& error) {
  fs::path to = TempName(dir, kLz4);
  int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  LZ4F_cctx* ctx = nullptr;
  // The context is created only when both files opened; the cleanup below therefore tests each
  // resource on its own.
  bool ok = in >= 0 && fd >= 0 && !LZ4F_isError(LZ4F_createCompressionContext(&ctx, LZ4F_VERSION));
  constexpr std::size_t kChunk = 1 << 20;
  LZ4F_preferences_t prefs{};
  prefs.frameInfo.blockSizeID = LZ4F_max4MB;
  // Sized for the worst case of one full chunk, including data the compressor still holds from
  // earlier updates, so the same buffer serves the header, each update and the end.
  std::vector<char> buf(ok ? kChunk : 0), out(ok ? LZ4F_compressBound(kChunk, &prefs) : 0);
  if (ok) {
    std::size_t n = LZ4F_compressBegin(ctx, out.data(), out.size(), &prefs);
    ok = !LZ4F_isError(n) && WriteAll(fd, out.data(), n);
  }
  while (ok) {
    ssize_t got = ::read(in, buf.data(), buf.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ok = false;
    // Zero is the end of the file and leaves ok true; a read error has cleared it just above.
    if (got <= 0) break;
    std::size_t n = LZ4F_compressUpdate(ctx, out.data(), out.size(), buf.data(), static_cast<std::size_t>(got), nullptr);
    ok = !LZ4F_isError(n) && WriteAll(fd, out.data(), n);
  }
  if (ok) {
    // Writes out what is still buffered and the end mark, without which the frame would read as
    // truncated.
    std::size_t n = LZ4F_compressEnd(ctx, out.data(), out.size(), nullptr);
    ok = !LZ4F_isError(n) && WriteAll(fd, out.data(), n);
  }
  // The data must reach the disk before Commit renames the file, or a crash could leave a final
  // name on incomplete contents.
  if (ok && ::fsync(fd) != 0) ok = false;
  // The cleanup calls may overwrite errno, which the error text below depends on.
  int savedErrno = errno;
  if (ctx) LZ4F_freeCompressionContext(ctx);
  if (in >= 0) ::close(in);
  // A delayed write error can surface only at close, so a failing close counts as a failed store.
  if (fd >= 0 && ::close(fd) != 0 && ok) {
    ok = false;
    savedErrno = errno;
  }
  if (!ok) {
    errno = savedErrno;
    error = errno == ENOSPC ? "not enough storage space to cache the bundle" : ErrnoText("cannot store the bundle");
    ::unlink(to.c_str());
    return {};
  }
  return to;
}

}  // namespace

fs::path BundleStore::root() {
  auto& s = S();
  {
    // The lock covers only the read of the override and is released before the default path is
    // asked for; the result is a copy, so callers hold no reference into shared state.
    std::lock_guard lock(s.mutex);
    if (!s.root.empty()) return s.root;
  }
  return Application::persistentDataPath() / "BundleCache";
}

void BundleStore::SetRoot(fs::path root) {
  std::lock_guard lock(S().mutex);
  S().root = std::move(root);
}
bool BundleStore::compressionEnabled() { return S().compression; }
void BundleStore::SetCompressionEnabled(bool enabled) { S().compression = enabled; }

// Tells only that a file is there: its contents and CRC are checked by Load. File system errors
// count as not cached.
bool BundleStore::IsVersionCached(const std::string& name, const std::string& hash) {
  auto dir = VersionDir(name, hash);
  if (dir.empty()) return false;
  std::error_code ec;
  for (const char* form : kStoredForms)
    if (fs::is_regular_file(dir / form, ec)) return true;
  return false;
}

std::vector<std::string> BundleStore::GetCachedVersions(const std::string& name) {
  std::vector<std::string> out;
  if (!ContentCatalog::IsValidBundleName(name)) return out;
  std::error_code ec;
  // With an error code a missing folder gives an empty walk instead of an exception, so an unknown
  // bundle simply has no versions.
  for (auto& e : fs::directory_iterator(root() / name, ec)) {
    auto hash = e.path().filename().string();
    if (ContentCatalog::IsValidHash(hash) && IsVersionCached(name, hash)) out.push_back(hash);
  }
  // Ordered by hash text, which says nothing about age.
  std::sort(out.begin(), out.end());
  return out;
}

bool BundleStore::ClearCachedVersion(const std::string& name, const std::string& hash) {
  auto dir = VersionDir(name, hash);
  if (dir.empty()) return false;
  std::error_code ec;
  bool had = fs::exists(dir, ec);
  fs::remove_all(dir, ec);
  // False also when there was nothing to remove, unlike ClearAllCachedVersions, which reports
  // success for a valid name with no folder.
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
  // Removed after the walk, so that the folders are not changed while the iterator is in them.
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
  // The first form found decides: if it turns out damaged, its error is returned and the other
  // forms are not tried.
  for (const char* form : kStoredForms)
    if (fs::is_regular_file(dir / form, ec)) return ReadBundleFile(dir / form, EncodingOf(form), expectedCrc, name, error);
  error = "the bundle '" + name + "' is not cached";
  return nullptr;
}

BundleStore::Writer::~Writer() { Abandon(); }

bool BundleStore::Writer::Open(const std::string& name, const std::string& hash, std::string& error) {
  // Lets a Writer be reused: an entry still open is dropped before the new one starts.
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
  files::RemoveStaleTemporaries(_dir / kLz4, kPartTag);
  _temp = TempName(_dir, kPlain);
  // O_EXCL refuses a file that already exists, so two writers cannot end up sharing one temporary
  // file.
  _fd = ::open(_temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (_fd < 0) {
    error = ErrnoText("cannot write the cache");
    return false;
  }
  _crc = 0;
  _size = 0;
  // Fixed at this point: switching compression while the entry is being written does not affect
  // it.
  _compress = compressionEnabled();
  return true;
}

bool BundleStore::Writer::Write(const char* data, std::size_t size, std::string& error) {
  if (_fd < 0) {
    error = "the cache entry is not open";
    return false;
  }
  if (!WriteAll(_fd, data, size)) {
    error = errno == ENOSPC ? "not enough storage space to cache the bundle" : ErrnoText("cannot write the cache");
    // Comes after the error text is built, because closing and unlinking may change errno.
    Abandon();
    return false;
  }
  // The running CRC starts at 0 and carries over from chunk to chunk, so the result equals the CRC
  // of the whole body however it was split. It covers the bytes as given, before any compression.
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
  // Cleared whether or not close succeeded, so Abandon cannot close a descriptor number that may
  // by now belong to another file.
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
  if (_compress) {
    source = Compress(_temp, _dir, error);
    if (source.empty()) {
      Abandon();
      return false;
    }
    finalName = kLz4;
  }
  // Replaces an existing file of the same form in one step; a reader sees either the old bundle or
  // the new one.
  if (::rename(source.c_str(), (_dir / finalName).c_str()) != 0) {
    error = ErrnoText("cannot store the bundle");
    ::unlink(source.c_str());
    Abandon();
    return false;
  }
  // The other stored forms of this version, if any, are now outdated.
  std::error_code ec;
  // Done after the rename, so a complete copy exists throughout. Needed because of the lookup
  // order: an old LZ4 file left beside a new plain one would be found first and read instead.
  for (const char* form : kStoredForms)
    if (form != finalName) fs::remove(_dir / form, ec);
  // When compressed, the renamed file was a second temporary and the plain one is still there;
  // otherwise the rename already consumed it.
  if (source != _temp) ::unlink(_temp.c_str());
  _temp.clear();
  SyncDir(_dir);
  return true;
}

// May be called repeatedly and after Commit: both members are reset, so a second call finds
// nothing to do. The version folder itself stays.
void BundleStore::Writer::Abandon() {
  if (_fd >= 0) ::close(_fd);
  _fd = -1;
  if (!_temp.empty()) ::unlink(_temp.c_str());
  _temp.clear();
}

// Restores the default root and compression but touches no files on disk.
void BundleStore::ResetForTests() {
  auto& s = S();
  {
    std::lock_guard lock(s.mutex);
    s.root.clear();
  }
  s.compression = true;
}

}  // namespace engine::content
