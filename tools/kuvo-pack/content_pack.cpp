/*
 * Turns a content catalogue into bundle files in two passes. Plan first checks the whole catalogue
 * and gathers each bundle's file name, addresses, assets and size, throwing on the first fault.
 * PackCatalog then composes the bytes of each planned bundle and writes those that differ from
 * what is on disk. The bytes depend only on the catalogue, and that is what makes the comparison
 * with an earlier run meaningful. PackCatalogFile wraps this for a catalogue on disk and puts the
 * file's path into the error messages.
 */
#include "tools/kuvo-pack/content_pack.h"

#include <zlib.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <stdexcept>

#include "platform/content/asset_bundle.h"
#include "platform/content/catalog.h"
#include "platform/engine/files.h"

namespace kuvo::pack {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view kAssetUrl = "{AssetUrl}/";

// The one way out for a faulty catalogue. PackCatalogFile catches this exception type to add the
// path, so a fault reported as another type would lose it.
[[noreturn]] void Bad(const std::string& what) { throw std::invalid_argument(what); }

// Seeded from the name's CRC rather than std::hash, whose values differ between standard
// libraries: the same catalogue must give the same files wherever it is packed.
std::string Payload(const std::string& name, std::size_t bytes) {
  auto seed = static_cast<std::uint32_t>(::crc32_z(0, reinterpret_cast<const Bytef*>(name.data()), name.size()));
  // The standard fixes the sequence of mt19937 for a given seed, unlike that of the distributions,
  // so the raw words are used directly.
  std::mt19937 rng(seed);
  std::string out(bytes, '\0');
  for (std::size_t i = 0; i < bytes; i += 4) {
    std::uint32_t word = rng();
    // Shifting takes the low byte first whatever the machine's byte order. The second bound cuts
    // the last word short: 6 bytes use two words, and only the low two bytes of the second.
    for (std::size_t k = 0; k < 4 && i + k < bytes; ++k) out[i + k] = static_cast<char>((word >> (8 * k)) & 0xFF);
  }
  return out;
}

// What one bundle needs once its entry has been checked. A size of 0 means that the catalogue gave
// none, and the file is then not padded.
struct Planned {
  std::string name;
  std::string file;
  std::vector<std::string> addresses;
  json assets = json::object();
  std::uint64_t size = 0;
};

// The addresses of each bundle, in catalogue order, each once.
std::map<std::string, std::vector<std::string>> AddressesByBundle(const json& catalog) {
  std::map<std::string, std::vector<std::string>> out;
  auto list = catalog.find("addresses");
  if (list == catalog.end() || !list->is_array()) return out;
  for (const auto& a : *list) {
    auto bundle = a.find("bundle");
    if (bundle == a.end() || !bundle->is_string()) continue;
    auto& names = out[bundle->get<std::string>()];
    // The key goes before the guid, and a name already listed is not added again: an entry with
    // key "a" and guid "b", then one with "a" and "c", give a, b, c.
    for (const char* field : {"key", "guid"}) {
      auto v = a.find(field);
      if (v == a.end() || !v->is_string() || v->get_ref<const std::string&>().empty()) continue;
      const auto& text = v->get_ref<const std::string&>();
      if (std::find(names.begin(), names.end(), text) == names.end()) names.push_back(text);
    }
  }
  return out;
}

std::vector<Planned> Plan(const json& catalog, std::vector<std::string>& warnings) {
  if (!catalog.is_object() || !catalog.contains("bundles") || !catalog["bundles"].is_array())
    Bad("the content catalogue has no \"bundles\" list");
  // What the app would refuse to read is not worth serving.
  engine::content::ContentCatalog::FromJson(catalog);

  auto addresses = AddressesByBundle(catalog);
  std::vector<Planned> plan;
  std::map<std::string, std::string> bundleOfFile;
  for (const auto& b : catalog["bundles"]) {
    Planned p;
    p.name = b["name"].get<std::string>();
    p.file = BundleFileName(p.name, b["url"].get<std::string>());
    // emplace leaves an existing entry alone, so after a clash the iterator points to the bundle
    // that took the name first. "{AssetUrl}/a.bundle" and "other/a.bundle" clash, since both come
    // down to a.bundle.
    if (auto [it, fresh] = bundleOfFile.emplace(p.file, p.name); !fresh)
      Bad("bundles '" + it->second + "' and '" + p.name + "' would both be the file " + p.file);
    if (auto it = addresses.find(p.name); it != addresses.end()) p.addresses = it->second;
    if (auto assets = b.find("assets"); assets != b.end() && !assets->is_null()) {
      if (!assets->is_object()) Bad("bundle '" + p.name + "': \"assets\" is not an object");
      p.assets = *assets;
    }
    if (auto size = b.find("size"); size != b.end() && !size->is_null()) p.size = size->get<std::uint64_t>();
    // A crc of 0 is treated like a missing one. Any other only earns a warning, because the files
    // are still made.
    if (auto crc = b.find("crc"); crc != b.end() && !crc->is_null() && crc->get<std::uint64_t>() != 0)
      warnings.push_back("bundle '" + p.name + "': the catalogue's crc will not match the packed file");
    plan.push_back(std::move(p));
  }
  return plan;
}

}  // namespace

std::string ComposeBundleFile(const std::string& name, const std::vector<std::string>& addresses,
                              const nlohmann::json& assets, std::uint64_t size) {
  std::string file = engine::content::AssetBundle::Compose(name, addresses, assets);
  // The comparison also guards the unsigned subtraction, which would wrap for a size below the
  // index's length. An index of 100 bytes with size 4096 gets 3996 bytes of payload; with size 50
  // it stays at 100.
  if (size > file.size()) file += Payload(name, static_cast<std::size_t>(size - file.size()));
  return file;
}

std::string BundleFileName(const std::string& bundle, const std::string& url) {
  // Without a slash rfind gives npos, and npos + 1 is 0, so the whole url is the name.
  // "packs/a.bundle" gives a.bundle, while "{AssetUrl}/x/a.bundle" keeps "x/a.bundle" and is
  // refused below for its slash. A url ending in a slash gives an empty name, refused too.
  std::string file = url.starts_with(kAssetUrl) ? url.substr(kAssetUrl.size()) : url.substr(url.rfind('/') + 1);
  bool plain = !file.empty() && file != "." && file != ".." && file.find_first_of("/\\") == std::string::npos &&
               engine::files::IsSafeRelativePath(file);
  if (!plain)
    Bad("bundle '" + bundle + "': the url " + url + " does not name a plain file (\"" + file + "\")");
  return file;
}

PackResult PackCatalog(const nlohmann::json& catalog, const std::filesystem::path& outFolder) {
  PackResult result;
  // Has to finish before the loop starts: that is what keeps a faulty catalogue from leaving some
  // of its files written.
  auto plan = Plan(catalog, result.warnings);
  for (const auto& p : plan) {
    std::string bytes = ComposeBundleFile(p.name, p.addresses, p.assets, p.size);
    PackedBundle packed{p.name, outFolder / p.file, bytes.size(), false};
    std::error_code ec;
    // The cheap checks go first, so a file is read only when its length already agrees. The
    // error_code overloads make a missing file count as different instead of throwing.
    bool same = fs::is_regular_file(packed.file, ec) && fs::file_size(packed.file, ec) == bytes.size() &&
                engine::files::TryReadAllText(packed.file) == bytes;
    if (!same) {
      engine::files::WriteAllBytesAtomic(packed.file, bytes);
      packed.written = true;
    }
    result.bundles.push_back(std::move(packed));
  }
  return result;
}

PackResult PackCatalogFile(const std::filesystem::path& catalogFile, const std::filesystem::path& outFolder) {
  json catalog;
  try {
    // Only JSON errors are reworded here. A failure to read the file is not reported as bad JSON.
    catalog = json::parse(engine::files::ReadAllText(catalogFile));
  } catch (const json::exception& e) {
    Bad(catalogFile.string() + " is not JSON (" + e.what() + ")");
  }
  try {
    return PackCatalog(catalog, outFolder);
  } catch (const std::invalid_argument& e) {
    Bad(catalogFile.string() + ": " + e.what());
  }
}

}  // namespace kuvo::pack
