#pragma once
// A content bundle: a file that starts with an index of the addresses it provides (and
// the data of its data assets), followed by opaque payload bytes.
//
// Layout: the line "KUVOBUNDLE1", then the index as one line of JSON
//   {"name": "...", "addresses": ["..."], "assets": {"address": <data>}}
// then the payload. The CRC in the catalogue is the zlib CRC-32 of the whole file.
// Loading a bundle checks the CRC (when one is given) and reads the index; the payload
// stands for the meshes and textures a real device would upload, so it is read only to
// check it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/async_operation.h"

namespace engine::content {

class AssetBundle {
 public:
  // The bytes of a bundle file (for tools, the content host's fixtures and tests).
  static std::string Compose(const std::string& name, const std::vector<std::string>& addresses,
                             const nlohmann::json& assets = nlohmann::json::object(), std::string_view payload = {});

  AssetBundle(std::string name, std::set<std::string> addresses, nlohmann::json assets);

  const std::string& name() const { return _name; }
  bool Contains(const std::string& address) const { return _addresses.count(address) > 0; }
  const std::set<std::string>& addresses() const { return _addresses; }
  // The data of a data asset, or null when the bundle carries none for it.
  const nlohmann::json& AssetData(const std::string& address) const;
  bool isLoaded() const { return _loaded; }
  // Forgets the bundle's contents; assets already handed out stay with their owners.
  void Unload(bool unloadAllLoadedObjects);

 private:
  std::string _name;
  std::set<std::string> _addresses;
  nlohmann::json _assets;
  bool _loaded = true;
};

// Reads a bundle's bytes as they arrive: the CRC of everything and the index at the start.
class BundleReader {
 public:
  // Without `checksum` the CRC is left to whoever stores the bytes (it is not computed twice).
  explicit BundleReader(bool checksum = true) : _checksum(checksum) {}
  // False (with error()) once the start is not a bundle index.
  bool Feed(const char* data, std::size_t size);
  // The loaded bundle, or none with error() (truncated, not a bundle, wrong CRC).
  // `expectedCrc` 0 skips the CRC check.
  std::shared_ptr<AssetBundle> Finish(std::uint32_t expectedCrc, const std::string& label);
  std::uint32_t crc() const { return _crc; }
  std::uint64_t size() const { return _size; }
  const std::string& error() const { return _error; }

 private:
  bool ParseHead();
  std::string _head;
  bool _headDone = false;
  bool _checksum = true;
  std::uint32_t _crc = 0;
  std::uint64_t _size = 0;
  nlohmann::json _index;
  std::string _error;
};

// How a bundle file is stored: as it came, deflated (older caches) or LZ4-framed.
enum class BundleEncoding { None, Deflate, Lz4 };

// Reads a bundle file whole (decompressing it when it was stored compressed).
// `label` names the bundle in error texts.
std::shared_ptr<AssetBundle> ReadBundleFile(const std::filesystem::path& path, BundleEncoding encoding,
                                            std::uint32_t expectedCrc, const std::string& label,
                                            std::string& error);

// An asynchronous load of a bundle from a local file; done at the next frame.
class AssetBundleCreateRequest : public AsyncOperation {
 public:
  static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::filesystem::path& path,
                                                                    std::uint32_t crc);
  const std::shared_ptr<AssetBundle>& assetBundle() const { return _bundle; }
  const std::string& error() const { return _error; }

 private:
  std::shared_ptr<AssetBundle> _bundle;
  std::string _error;
};

}  // namespace engine::content
