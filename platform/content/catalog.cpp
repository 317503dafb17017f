/*
 * Turns catalogue JSON into lookup tables of bundles and addresses, and rejects a malformed
 * document with std::invalid_argument. Parse reads the text and passes it to FromJson, which takes
 * the bundles first, then checks their dependencies, and last builds the addresses that refer to
 * them. Nothing is returned from a partly read catalogue, because each error throws through Bad.
 * Locate, Bundle and KeysOf afterwards only read the finished tables, and ComputeSize combines a
 * location with the state of the bundle cache.
 */
#include "platform/content/catalog.h"

#include <cctype>
#include <stdexcept>
#include <unordered_set>

#include "platform/content/addressables.h"
#include "platform/content/bundle_store.h"

namespace engine::content {
namespace {

using nlohmann::json;

// Does not return, which is why the checks below go on without an else or a return after calling
// it.
[[noreturn]] void Bad(const std::string& what) { throw std::invalid_argument("Invalid content catalogue: " + what); }

std::string Text(const json& j, const char* field, bool required, const std::string& where) {
  auto it = j.find(field);
  // A field set to null counts as absent, here and in the other readers.
  if (it == j.end() || it->is_null()) {
    if (required) Bad(where + " has no \"" + field + "\"");
    return "";
  }
  if (!it->is_string()) Bad(where + ": \"" + field + "\" is not a text");
  return it->get<std::string>();
}

long long Number(const json& j, const char* field, long long min, long long max, const std::string& where) {
  auto it = j.find(field);
  if (it == j.end() || it->is_null()) return 0;
  if (!it->is_number_integer() && !it->is_number_unsigned()) Bad(where + ": \"" + field + "\" is not a whole number");
  // An unsigned value too large for long long turns negative here: 18446744073709551615 becomes
  // -1. As the callers pass 0 as the minimum, the range check then rejects it.
  long long v = it->is_number_unsigned() ? static_cast<long long>(it->get<unsigned long long>()) : it->get<long long>();
  if (v < min || v > max) Bad(where + ": \"" + field + "\" is out of range");
  return v;
}

std::vector<std::string> Texts(const json& j, const char* field, const std::string& where) {
  std::vector<std::string> out;
  auto it = j.find(field);
  if (it == j.end() || it->is_null()) return out;
  if (!it->is_array()) Bad(where + ": \"" + field + "\" is not a list");
  for (auto& e : *it) {
    if (!e.is_string()) Bad(where + ": \"" + field + "\" holds something that is not a text");
    out.push_back(e.get<std::string>());
  }
  return out;
}

std::string Lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

bool ContentCatalog::IsValidBundleName(const std::string& name) {
  // "." and ".." consist of permitted characters but would name the folder itself or its parent
  // once used in a path. Slashes are already excluded by the character check.
  if (name.empty() || name.size() > 128 || name == "." || name == "..") return false;
  for (char c : name) {
    // The cast matters: isalnum is undefined for negative values, which a char can hold for
    // non-ASCII bytes.
    bool ok = std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

bool ContentCatalog::IsValidHash(const std::string& hash) {
  if (hash.size() != 32) return false;
  for (char c : hash)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// The number of bytes still to be downloaded: 0 for a packaged or cached bundle, otherwise the
// size from the catalogue, which is 0 when none was listed. Without a hash the cache cannot be
// asked, so the full size is given.
long long BundleRequestOptions::ComputeSize(const ResourceLocation& location) const {
  if (Addressables::ResolvePackagedPath(Addressables::TransformInternalId(location))) return 0;
  if (!hash.empty() && BundleStore::IsVersionCached(bundleName, hash)) return 0;
  return bundleSize;
}

ContentCatalog ContentCatalog::Parse(const std::string& text) {
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::exception& e) {
    // Rethrown as the same exception type as the other errors, so callers need to catch only one.
    Bad(std::string("not JSON (") + e.what() + ")");
  }
  return FromJson(doc);
}

// Both lists are optional, so an empty object gives an empty catalogue. An address may refer only
// to bundles of the same document.
ContentCatalog ContentCatalog::FromJson(const json& doc) {
  if (!doc.is_object()) Bad("the document is not an object");
  ContentCatalog c;

  // Bundles first, without their dependencies; then the dependency closure of each.
  struct Raw {
    std::shared_ptr<ResourceLocation> loc;
    std::vector<std::string> deps;
  };
  std::vector<Raw> raws;
  // Maps a bundle name to its position in raws.
  std::unordered_map<std::string, std::size_t> index;
  if (auto it = doc.find("bundles"); it != doc.end() && !it->is_null()) {
    if (!it->is_array()) Bad("\"bundles\" is not a list");
    for (auto& b : *it) {
      if (!b.is_object()) Bad("a bundle entry is not an object");
      auto name = Text(b, "name", true, "a bundle");
      std::string where = "bundle '" + name + "'";
      if (!IsValidBundleName(name)) Bad(where + ": the name may hold only letters, digits, '.', '_' and '-'");
      if (index.count(name)) Bad(where + " is listed twice");
      auto opts = std::make_shared<BundleRequestOptions>();
      opts->bundleName = name;
      // Lower-cased so that hashes differing only in case compare equal as text.
      opts->hash = Lower(Text(b, "hash", false, where));
      if (!opts->hash.empty() && !IsValidHash(opts->hash)) Bad(where + ": the hash is not 32 hexadecimal digits");
      opts->crc = static_cast<std::uint32_t>(Number(b, "crc", 0, 0xFFFFFFFFLL, where));
      opts->bundleSize = Number(b, "size", 0, (1LL << 50), where);
      opts->timeout = static_cast<int>(Number(b, "timeout", 0, 86400, where));
      opts->redirectLimit = static_cast<int>(Number(b, "redirectLimit", 0, 128, where));
      opts->retryCount = static_cast<int>(Number(b, "retryCount", 0, 100, where));
      if (auto u = b.find("useCrcForCachedBundle"); u != b.end() && !u->is_null()) {
        if (!u->is_boolean()) Bad(where + ": \"useCrcForCachedBundle\" is not true or false");
        opts->useCrcForCachedBundle = u->get<bool>();
      }
      auto loc = std::make_shared<ResourceLocation>();
      loc->internalId = Text(b, "url", true, where);
      loc->primaryKey = name;
      loc->providerId = Text(b, "provider", false, where);
      loc->resourceType = "AssetBundle";
      loc->data = opts;
      // Taken before the push_back, when the size is still the position the new entry will get.
      index[name] = raws.size();
      raws.push_back(Raw{loc, Texts(b, "dependencies", where)});
    }
  }
  // A pass of its own, because a bundle may depend on one listed after it. It also guarantees that
  // the index lookups in the closure below find an existing entry instead of inserting position 0.
  for (auto& r : raws)
    for (auto& d : r.deps)
      if (!index.count(d)) Bad("bundle '" + r.loc->primaryKey + "' depends on the unknown bundle '" + d + "'");

  // The closure of one bundle: itself first, then what it needs, each bundle once; a
  // dependency cycle is harmless because a visited bundle is never entered again.
  auto closure = [&](std::size_t start) {
    LocationList out;
    std::unordered_set<std::size_t> seen;
    std::vector<std::size_t> stack{start};
    while (!stack.empty()) {
      auto i = stack.back();
      stack.pop_back();
      // A bundle can be on the stack more than once when several others need it; only its first
      // visit counts.
      if (!seen.insert(i).second) continue;
      out.push_back(raws[i].loc);
      // Pushed in reverse so that the first listed dependency is popped first, which keeps the
      // catalogue's order.
      for (auto d = raws[i].deps.rbegin(); d != raws[i].deps.rend(); ++d) stack.push_back(index[*d]);
    }
    return out;
  };
  std::vector<LocationList> closures;
  // Computed once for each bundle and then copied to its addresses, instead of being walked again
  // for every address.
  for (std::size_t i = 0; i < raws.size(); ++i) closures.push_back(closure(i));
  for (auto& r : raws) {
    c._bundleByName[r.loc->primaryKey] = r.loc;
    c._bundles.push_back(r.loc);
  }

  if (auto it = doc.find("addresses"); it != doc.end() && !it->is_null()) {
    if (!it->is_array()) Bad("\"addresses\" is not a list");
    for (auto& a : *it) {
      if (!a.is_object()) Bad("an address entry is not an object");
      auto key = Text(a, "key", false, "an address");
      auto guid = Text(a, "guid", false, "an address");
      if (key.empty() && guid.empty()) Bad("an address has neither \"key\" nor \"guid\"");
      std::string where = "address '" + (key.empty() ? guid : key) + "'";
      auto bundle = Text(a, "bundle", false, where);
      auto loc = std::make_shared<ResourceLocation>();
      // The key is preferred and the guid steps in when there is none; the check above ensures
      // that one of them is set.
      loc->internalId = key.empty() ? guid : key;
      loc->primaryKey = loc->internalId;
      loc->resourceType = Text(a, "type", false, where);
      if (!bundle.empty()) {
        auto b = index.find(bundle);
        if (b == index.end()) Bad(where + " is in the unknown bundle '" + bundle + "'");
        // The list begins with the address's own bundle, not just the ones that bundle needs. An
        // address without a bundle keeps an empty list.
        loc->dependencies = closures[b->second];
      }
      std::size_t at = c._addresses.size();
      c._addresses.push_back(loc);
      std::vector<std::string> keys;
      auto add = [&](const std::string& k) {
        if (k.empty()) return;
        auto& list = c._byKey[k];
        // Positions are added in rising order, so a repeat from the same address can only be the
        // last entry. If address 4 has "hero" as both key and label, the list gets 4 once; a label
        // shared by addresses 0 and 3 gives 0, 3.
        if (list.empty() || list.back() != at) list.push_back(at);
      };
      add(key);
      add(guid);
      if (!key.empty()) keys.push_back(key);
      if (!guid.empty() && guid != key) keys.push_back(guid);
      // Labels can be looked up like keys but are left out of the list that KeysOf returns.
      for (auto& l : Texts(a, "labels", where)) add(l);
      // Keyed by the location's memory address; the entry stays valid because _addresses shares
      // ownership of the object.
      c._keysOf[loc.get()] = keys;
    }
  }
  return c;
}

LocationList ContentCatalog::Locate(const std::string& key) const {
  LocationList out;
  auto it = _byKey.find(key);
  if (it == _byKey.end()) return out;
  // Matches come in catalogue order; a label can give several, an unknown key gives an empty list.
  for (auto i : it->second) out.push_back(_addresses[i]);
  return out;
}

std::shared_ptr<const ResourceLocation> ContentCatalog::Bundle(const std::string& name) const {
  auto it = _bundleByName.find(name);
  return it == _bundleByName.end() ? nullptr : it->second;
}

std::vector<std::string> ContentCatalog::KeysOf(const ResourceLocation& address) const {
  // Searches by object identity, so only a location held by this catalogue is found; a copy with
  // equal fields gives an empty list.
  auto it = _keysOf.find(&address);
  return it == _keysOf.end() ? std::vector<std::string>{} : it->second;
}

}  // namespace engine::content
