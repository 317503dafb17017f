#pragma once
// Makes the bundle files a content catalogue names, for the local backend to serve.
//
// Each entry of the catalogue's "bundles" becomes one bundle file: its index names the
// "key" and "guid" of every address the catalogue puts in that bundle, and carries the
// entry's optional "assets" object as the bundle's data assets. Pseudo-random payload
// bytes, the same for the same bundle name on every run, pad the file to exactly the
// entry's "size". The file goes into the out folder under the name the bundle's "url"
// gives it: what follows "{AssetUrl}/" (or, for a url without it, its last segment),
// which must be a plain file name.
//
// The whole catalogue is checked before anything is written, so a bad catalogue leaves
// the out folder as it was. A file that already holds the right bytes is kept as it is.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace kuvo::pack {

struct PackedBundle {
  std::string name;
  std::filesystem::path file;  // inside the out folder
  std::uint64_t size = 0;
  bool written = false;        // false: an identical file was already there
};

struct PackResult {
  std::vector<PackedBundle> bundles;
  // What the files cannot honour, e.g. a catalogue "crc" they will not match.
  std::vector<std::string> warnings;
};

// The bytes of the file for one bundle. `size` is the length the whole file should have;
// when the index alone is longer, the file is the index with no payload.
std::string ComposeBundleFile(const std::string& name, const std::vector<std::string>& addresses,
                              const nlohmann::json& assets, std::uint64_t size);

// The file name a bundle's url gives it. Throws std::invalid_argument naming the bundle
// when that is not a plain file name inside the out folder.
std::string BundleFileName(const std::string& bundle, const std::string& url);

// Throws std::invalid_argument with a readable message when the catalogue is malformed
// (not what the app would read, no "bundles", a bad url, two bundles in one file), and
// std::system_error when a file cannot be written.
PackResult PackCatalog(const nlohmann::json& catalog, const std::filesystem::path& outFolder);
// The same for a catalogue file; a file that is not JSON is std::invalid_argument too.
PackResult PackCatalogFile(const std::filesystem::path& catalogFile, const std::filesystem::path& outFolder);

}  // namespace kuvo::pack
