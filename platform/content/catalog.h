#pragma once
// The content catalogue: the bundles the app can fetch and the addresses they provide.
//
// It is a JSON document:
//   {"bundles":   [{"name", "url", "hash", "crc", "size", "dependencies", "timeout",
//                   "redirectLimit", "retryCount", "useCrcForCachedBundle", "provider"}],
//    "addresses": [{"key", "guid", "type", "bundle", "labels"}]}
// A bundle's "url" may carry placeholders such as "{AssetUrl}" that the environment fills
// in (Addressables::SetUrlVariable). An address is found by its key, by its GUID and by
// each of its labels; its location depends on its bundle and, transitively, on every
// bundle that bundle depends on, each counted once.
//
// Everything from the document is validated while it is read: bundle names and hashes
// become parts of cache paths, so only plain names and hexadecimal hashes are accepted.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::content {

struct ResourceLocation;

// What a bundle's location tells its provider about the bundle.
struct BundleRequestOptions {
  std::string hash;          // the version hash, 32 lower-case hexadecimal digits, or empty
  std::uint32_t crc = 0;     // CRC-32 of the whole bundle file; 0: not checked
  std::string bundleName;
  long long bundleSize = 0;  // bytes
  int timeout = 0;           // seconds; 0: none
  int redirectLimit = 0;     // 0: the default limit
  int retryCount = 0;
  bool useCrcForCachedBundle = false;

  // The bytes a load of this bundle would fetch: 0 when it is packaged with the app or
  // already in the bundle cache, else its size.
  long long ComputeSize(const ResourceLocation& location) const;
};

struct ResourceLocation {
  std::string internalId;   // a bundle's URL (before the id transform) or an address
  std::string primaryKey;   // the bundle name or the address
  std::string providerId;   // bundles only; empty: the built-in bundle provider
  std::string resourceType; // "AssetBundle", "GameObject", "Scene", or a data type's name
  std::vector<std::shared_ptr<const ResourceLocation>> dependencies;  // bundles, each once
  std::shared_ptr<const BundleRequestOptions> data;                  // bundles only
  bool IsBundle() const { return data != nullptr; }
};

using LocationList = std::vector<std::shared_ptr<const ResourceLocation>>;

class ContentCatalog {
 public:
  // Throws std::invalid_argument with a readable message on a malformed document.
  static ContentCatalog FromJson(const nlohmann::json& doc);
  static ContentCatalog Parse(const std::string& text);

  // The locations a key names (an address, a GUID or a label), in catalogue order.
  LocationList Locate(const std::string& key) const;
  std::shared_ptr<const ResourceLocation> Bundle(const std::string& name) const;
  const LocationList& bundles() const { return _bundles; }
  const LocationList& addresses() const { return _addresses; }
  // Every text a location of `address` answers to (its key and GUID).
  std::vector<std::string> KeysOf(const ResourceLocation& address) const;
  bool empty() const { return _addresses.empty() && _bundles.empty(); }

  static bool IsValidBundleName(const std::string& name);
  static bool IsValidHash(const std::string& hash);

 private:
  LocationList _bundles;
  LocationList _addresses;
  std::unordered_map<std::string, std::shared_ptr<const ResourceLocation>> _bundleByName;
  std::unordered_map<std::string, std::vector<std::size_t>> _byKey;  // key text -> address indices
  std::unordered_map<const ResourceLocation*, std::vector<std::string>> _keysOf;
};

}  // namespace engine::content
