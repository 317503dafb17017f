#pragma once
// The bundle cache: downloaded bundles kept on disk by name and version hash.
//
// It is the folder "BundleCache" in the persistent data folder, one sub-folder per bundle
// name and one per version: <root>/<name>/<hash>/bundle (or bundle.lz4 when it was stored
// while the cache compression was on; bundle.z, deflated, from older versions is read too). Names and hashes are checked before they become
// parts of a path (plain names, 32 hexadecimal digits), so no catalogue entry can reach
// outside the cache.
//
// A new version streams into a temporary file beside its place; only when the whole
// body has arrived and its CRC matches is it renamed into place, so a crash or a damaged
// download never leaves a half-written bundle that counts as cached.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine::content {

class AssetBundle;

class BundleStore {
 public:
  static std::filesystem::path root();
  // Tests and the host may move it; empty: back to the data folder's.
  static void SetRoot(std::filesystem::path root);

  static bool IsVersionCached(const std::string& name, const std::string& hash);
  static std::vector<std::string> GetCachedVersions(const std::string& name);
  static bool ClearCachedVersion(const std::string& name, const std::string& hash);
  static bool ClearAllCachedVersions(const std::string& name);
  // Every cached bundle. False when something could not be removed.
  static bool ClearCache();
  // The bytes the cache holds on disk.
  static std::uint64_t SpaceOccupied();

  // Bundles opened for writing while this is on are kept compressed on disk. Process-wide.
  static bool compressionEnabled();
  static void SetCompressionEnabled(bool enabled);

  // Loads a cached version; none (with `error`) when it is missing or damaged.
  // `expectedCrc` 0 skips the CRC check.
  static std::shared_ptr<AssetBundle> Load(const std::string& name, const std::string& hash,
                                           std::uint32_t expectedCrc, std::string& error);

  // One version being written.
  class Writer {
   public:
    Writer() = default;
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    // False (with `error`) for a bad name or hash, or when the file cannot be made.
    bool Open(const std::string& name, const std::string& hash, std::string& error);
    bool Write(const char* data, std::size_t size, std::string& error);
    // Flushes, checks the CRC of what was written (0: no check), compresses it when asked
    // and moves it into place. Its cost grows with the bundle: not for the main thread.
    bool Commit(std::uint32_t expectedCrc, std::string& error);
    // Drops what was written.
    void Abandon();
    std::uint32_t crc() const { return _crc; }
    std::uint64_t size() const { return _size; }
    bool isOpen() const { return _fd >= 0; }

   private:
    std::filesystem::path _dir, _temp;
    std::string _name;
    int _fd = -1;
    std::uint32_t _crc = 0;
    std::uint64_t _size = 0;
    bool _compress = false;
  };

  static void ResetForTests();
};

}  // namespace engine::content
