#pragma once
// The addressable content system: keys (addresses or GUIDs) resolve to templates, assets and
// scenes that load asynchronously.
//
// Object templates are builder functions registered under their key. Instantiating one
// builds a copy named "<template>(Clone)" after the template's latency in frames (0: at the
// next frame's start), so requests finish in the order their content becomes available.
#include <functional>
#include <string>

#include "platform/content/async_handle.h"
#include "platform/engine/object.h"

namespace engine::content {

using TemplateBuilder = std::function<void(GameObject&)>;

class Addressables {
 public:
  // A template under `key`, named `name` (the copy is "<name>(Clone)").
  static void RegisterTemplate(const std::string& key, const std::string& name, TemplateBuilder build,
                               int latencyFrames = 0);
  static bool HasTemplate(const std::string& key);
  // Makes every later instantiation of `key` fail (tests of failed loads).
  static void SetTemplateFailure(const std::string& key, bool fail);
  static void SetTemplateLatency(const std::string& key, int frames);

  static AsyncOperationHandle<GameObject*> InstantiateAsync(const std::string& key, Transform* parent = nullptr);
  // Destroys an instance made by InstantiateAsync; false (and nothing done) for others.
  static bool ReleaseInstance(GameObject* instance);

  static void ResetForTests();
};

// A reference to an addressable asset by its GUID text.
class AssetReference {
 public:
  AssetReference() = default;
  explicit AssetReference(std::string guid) : _guid(std::move(guid)) {}
  virtual ~AssetReference() = default;
  const std::string& AssetGUID() const { return _guid; }
  const std::string& RuntimeKey() const { return _guid; }
  // A key is valid when it is a GUID: 32 hexadecimal digits.
  bool RuntimeKeyIsValid() const;
  AsyncOperationHandle<GameObject*> InstantiateAsync(Transform* parent = nullptr) const {
    return Addressables::InstantiateAsync(_guid, parent);
  }
  bool ReleaseInstance(GameObject* instance) const { return Addressables::ReleaseInstance(instance); }

 private:
  std::string _guid;
};

}  // namespace engine::content
