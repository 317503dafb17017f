#pragma once
// One entry of the content manager's cache list: a downloaded key and the bytes its
// download took, plus the records the manager keeps beside the list.
//
// Entries compare by their key text, ignoring case; their hash is taken from the same
// lower-cased text, so equal entries always hash alike.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/handle_result.h"
#include "platform/content/content_key.h"

namespace ca::zepho::addressables {

struct FailedOperation {
  FailedOperationType _type = FailedOperationType::None;
  std::string _debugMessage;
  // "InvalidKey : Invalid Key"
  std::string ToString() const;
};

class BundleCache {
 public:
  BundleCache() = default;
  BundleCache(engine::content::ContentKey key, std::int64_t size);

  const engine::content::ContentKey& _key() const { return _keyValue; }
  std::vector<engine::content::ContentKey> _dependencies;
  // The bytes the key's download took; -1 for a search entry, 0 when found complete.
  std::int64_t _sizeInBytes = 0;
  // The key's text form; none without a key.
  const std::optional<std::string>& _keyId() const { return _keyIdValue; }

  bool Equals(const BundleCache& other) const;
  // An entry also equals any text that matches its key text.
  bool EqualsText(const std::string& text) const;
  bool operator==(const BundleCache& other) const { return Equals(other); }
  std::size_t GetHashCode() const;

  std::vector<BundleCache> ToList() const { return {*this}; }
  std::vector<engine::content::ContentKey> ToListKey() const { return {_keyValue}; }

  nlohmann::json ToJson() const;
  // Throws nlohmann::json::exception on a malformed entry.
  static BundleCache FromJson(const nlohmann::json& j);

 private:
  engine::content::ContentKey _keyValue;
  std::optional<std::string> _keyIdValue;
};

struct BundleCacheComparer {
  bool operator()(const BundleCache& a, const BundleCache& b) const { return a.Equals(b); }
  std::size_t operator()(const BundleCache& a) const { return a.GetHashCode(); }
};

// Larger first; equal sizes by hash, larger first.
struct BundleCacheBiggestSort {
  bool operator()(const BundleCache& a, const BundleCache& b) const {
    if (a._sizeInBytes != b._sizeInBytes) return a._sizeInBytes > b._sizeInBytes;
    return a.GetHashCode() > b.GetHashCode();
  }
};

// Whether content fits, and which recorded entries could be cleared to make it fit.
struct SpaceVerification {
  bool _hasEnoughSpace = false;
  bool _canBeCleared = false;
  std::optional<std::vector<BundleCache>> _autoClearSuggestion;
};

}  // namespace ca::zepho::addressables

template <>
struct std::hash<ca::zepho::addressables::BundleCache> {
  std::size_t operator()(const ca::zepho::addressables::BundleCache& b) const noexcept { return b.GetHashCode(); }
};
