/*
 * Compares, hashes and serialises cache entries by a key text that the constructor takes from the
 * key once. Lower-casing happens only inside comparisons and hashing, so the stored and written
 * text keeps its case.
 */
#include "content/bundle_cache.h"

#include <cctype>
#include <fmt/format.h>

namespace ca::zepho::addressables {
namespace {
std::string Lower(const std::string& s) {
  std::string out = s;
  // The cast matters because std::tolower is undefined for negative values, which a plain char can
  // hold for non-ASCII bytes.
  for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}
}  // namespace

std::string FailedOperation::ToString() const { return fmt::format("{0} : {1}", addressables::ToString(_type), _debugMessage); }

BundleCache::BundleCache(engine::content::ContentKey key, std::int64_t size) : _sizeInBytes(size), _keyValue(std::move(key)) {
  if (!_keyValue.IsNull()) _keyIdValue = _keyValue.ToString();
}

bool BundleCache::Equals(const BundleCache& other) const {
  // Two entries without a key are equal; one with a key never equals one without.
  if (!_keyIdValue || !other._keyIdValue) return !_keyIdValue && !other._keyIdValue;
  return Lower(*_keyIdValue) == Lower(*other._keyIdValue);
}

bool BundleCache::EqualsText(const std::string& text) const { return _keyIdValue && Lower(*_keyIdValue) == Lower(text); }

std::size_t BundleCache::GetHashCode() const {
  // A fixed hash for keyless entries, because Equals treats them as equal.
  if (!_keyIdValue) return static_cast<std::size_t>(-1);
  return std::hash<std::string>{}(Lower(*_keyIdValue));
}

nlohmann::json BundleCache::ToJson() const {
  nlohmann::json deps = nlohmann::json::array();
  // A null dependency is written as JSON null, so the list keeps its length and order.
  for (auto& d : _dependencies) deps.push_back(d.IsNull() ? nlohmann::json() : nlohmann::json(d.ToString()));
  return nlohmann::json{{"_key", _keyValue.IsNull() ? nlohmann::json() : nlohmann::json(_keyValue.ToString())},
                        {"_dependencies", deps},
                        {"_sizeInBytes", _sizeInBytes},
                        {"_keyId", _keyIdValue ? nlohmann::json(*_keyIdValue) : nlohmann::json()}};
}

BundleCache BundleCache::FromJson(const nlohmann::json& j) {
  // A missing "_key" throws, while a null one gives a keyless entry. "_keyId" is not read, since
  // the constructor derives it again.
  const auto& key = j.at("_key");
  BundleCache b(key.is_null() ? engine::content::ContentKey() : engine::content::ContentKey(key.get<std::string>()),
                j.value("_sizeInBytes", static_cast<std::int64_t>(0)));
  if (auto d = j.find("_dependencies"); d != j.end() && d->is_array())
    for (auto& e : *d) b._dependencies.push_back(e.is_string() ? engine::content::ContentKey(e.get<std::string>())
                                                               : engine::content::ContentKey());
  return b;
}

}  // namespace ca::zepho::addressables
