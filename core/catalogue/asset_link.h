#pragma once
// A link from one authored data asset to another (a dinosaur to its series, a series to its
// dinosaurs). It holds the linked asset's key and finds the asset the first time it is
// asked for, so assets that link to each other load without a cycle. Keys resolve through
// one resolver for the whole app: by default the engine's data assets by path; the content
// system may put itself in front.
#include <functional>
#include <string>
#include <utility>

#include "platform/engine/object.h"
#include "platform/engine/resources.h"

namespace ca::zepho {

class AssetLinks {
 public:
  using Resolver = std::function<engine::Object*(const std::string& key)>;
  // The asset a key names, or none.
  static engine::Object* Resolve(const std::string& key);
  // Replaces the resolver (an empty one restores the default).
  static void SetResolver(Resolver resolver);
};

template <typename T>
class AssetLink {
 public:
  AssetLink() = default;
  explicit AssetLink(std::string key) : _key(std::move(key)) {}
  // A link to an asset made in code.
  explicit AssetLink(T* asset) : _resolved(asset), _tried(true) {
    if (asset) _key = asset->name();
  }

  const std::string& key() const { return _key; }
  bool empty() const { return _key.empty() && !_tried; }

  // The linked asset; none when the key is empty, names nothing, or names an asset of
  // another type.
  T* get() const {
    if (!_tried) {
      _tried = true;
      if (!_key.empty()) _resolved = dynamic_cast<T*>(AssetLinks::Resolve(_key));
    }
    return _resolved.get();
  }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  std::string _key;
  mutable engine::Ref<T> _resolved;
  mutable bool _tried = false;
};

}  // namespace ca::zepho
