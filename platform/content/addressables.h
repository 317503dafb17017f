#pragma once
// The addressable content system: keys (addresses, GUIDs, labels) resolve through the
// content catalogue to templates, assets and scenes that live in content bundles.
//
// Content is code: object templates, data-asset builders and scene builders are
// registered under their address. Content named by the catalogue loads only once every
// bundle it depends on is loaded, which means downloaded into the bundle cache (or
// packaged with the app) and checked. Content registered in code that the catalogue does
// not name is built in: it needs no bundle.
//
// Object templates registered without a catalogue entry keep their simple behaviour:
// instantiating one builds a copy named "<template>(Clone)" after the template's latency
// in frames (0: at the next frame's start).
//
// Every operation completes on the main thread, no earlier than the next frame. Handles
// that hold bundles (downloads, loads, instances, scenes) keep them loaded until they are
// released; a bundle is unloaded once its last holder has let go.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/async_handle.h"
#include "platform/content/catalog.h"
#include "platform/content/content_key.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"

namespace engine::content {

class IResourceProvider;

using TemplateBuilder = std::function<void(GameObject&)>;

// What loading a template as an asset gives: its name and its builder.
struct PrefabAsset {
  std::string name;
  TemplateBuilder build;
};

// A scene loaded by address.
struct SceneInstance {
  std::string sceneName;
  std::shared_ptr<SceneLoadOperation> operation;
  Scene* scene() const { return SceneManager::GetSceneByName(sceneName); }
  // Lets a scene loaded without activation become active.
  std::shared_ptr<SceneLoadOperation> ActivateAsync() const {
    if (operation) operation->SetAllowSceneActivation(true);
    return operation;
  }
};

namespace detail {
using ErasedBuilder = std::function<std::shared_ptr<void>(const nlohmann::json&)>;
using LoadDone = std::function<void(std::shared_ptr<void>, const std::string&)>;
void RegisterAssetBuilder(const std::string& key, std::type_index type, ErasedBuilder build);
// Starts a load; the id releases it. `progress` receives the live progress function.
std::uint64_t LoadAsset(const ContentKey& key, std::type_index type, LoadDone done,
                        std::function<void(std::function<float()>)> progress);
void ReleaseLoad(std::uint64_t id);
bool ReleaseAsset(const void* asset);
}  // namespace detail

class Addressables {
 public:
  // ---- content registered in code ----
  // A template under `key`, named `name` (the copy is "<name>(Clone)").
  static void RegisterTemplate(const std::string& key, const std::string& name, TemplateBuilder build,
                               int latencyFrames = 0);
  static bool HasTemplate(const std::string& key);
  // Makes every later instantiation of `key` fail (tests of failed loads).
  static void SetTemplateFailure(const std::string& key, bool fail);
  static void SetTemplateLatency(const std::string& key, int frames);
  // A data asset of type T under `key`, built from the data its bundle carries for it
  // (null when the bundle carries none, or for built-in assets).
  template <typename T>
  static void RegisterAsset(const std::string& key, std::function<std::shared_ptr<T>(const nlohmann::json&)> build) {
    detail::RegisterAssetBuilder(key, typeid(T), [b = std::move(build)](const nlohmann::json& data) {
      return std::static_pointer_cast<void>(b(data));
    });
  }
  // A scene under `key`; it becomes the engine scene `sceneName` when loaded.
  static void RegisterScene(const std::string& key, const std::string& sceneName, SceneManager::Builder build);

  // ---- set-up ----
  // Where the catalogue comes from: a document given in code, or a file. Without either,
  // "catalog.json" in the packaged content folder is used when it exists.
  static void SetCatalog(ContentCatalog catalog);
  static void SetCatalogJson(const std::string& text);
  static void SetCatalogPath(std::filesystem::path path);
  // Reads the catalogue. Every other operation waits for it (and starts it when needed).
  static AsyncOperationHandle<bool> InitializeAsync();
  static bool IsInitialized();
  static const ContentCatalog& catalog();
  // URL placeholders: "{name}" in a bundle's URL becomes `value`.
  static void SetUrlVariable(const std::string& name, const std::string& value);
  // Replaces the id transform (the default fills the URL placeholders).
  static void SetInternalIdTransform(std::function<std::string(const ResourceLocation&)> transform);
  static std::string TransformInternalId(const ResourceLocation& location);
  // A local id as a file of the packaged content folder: only a file inside that folder
  // counts; any other local path gives none.
  static std::optional<std::filesystem::path> ResolvePackagedPath(const std::string& id);
  static void RegisterProvider(std::shared_ptr<IResourceProvider> provider);
  static std::shared_ptr<IResourceProvider> GetProvider(const std::string& id);

  // ---- queries and loads ----
  // Succeeds with no locations for an unknown key; fails only when the catalogue failed.
  static AsyncOperationHandle<LocationList> LoadResourceLocationsAsync(const ContentKey& key,
                                                                      const std::string& type = "");
  // Bytes of the key's bundles that are not cached yet (0 when all are); fails for a key
  // with no locations.
  static AsyncOperationHandle<long long> GetDownloadSizeAsync(const ContentKey& key);
  static AsyncOperationHandle<long long> GetDownloadSizeAsync(const std::vector<ContentKey>& keys);
  // Loads every bundle the key needs (fetching what is missing). The handle keeps them
  // loaded until it is released; with `autoReleaseHandle` it lets go as soon as it ends.
  static AsyncOperationHandle<bool> DownloadDependenciesAsync(const ContentKey& key, bool autoReleaseHandle = false);
  static AsyncOperationHandle<bool> DownloadDependenciesAsync(const std::vector<ContentKey>& keys,
                                                             bool autoReleaseHandle = false);
  template <typename T>
  static AsyncOperationHandle<std::shared_ptr<T>> LoadAssetAsync(const ContentKey& key) {
    auto handle = AsyncOperationHandle<std::shared_ptr<T>>::Make();
    auto id = detail::LoadAsset(
        key, typeid(T),
        [handle](std::shared_ptr<void> asset, const std::string& error) {
          if (asset) handle.Succeed(std::static_pointer_cast<T>(asset));
          else handle.Fail(error);
        },
        [st = handle.state()](std::function<float()> p) { st->percentFn = std::move(p); });
    handle.state()->onRelease = [id] { detail::ReleaseLoad(id); };
    return handle;
  }
  static AsyncOperationHandle<GameObject*> InstantiateAsync(const ContentKey& key, Transform* parent = nullptr);
  // Destroys an instance made by InstantiateAsync; false (and nothing done) for others.
  static bool ReleaseInstance(GameObject* instance);
  static AsyncOperationHandle<SceneInstance> LoadSceneAsync(const ContentKey& key,
                                                           LoadSceneMode mode = LoadSceneMode::Single,
                                                           bool activateOnLoad = true);

  template <typename T>
  static void Release(const AsyncOperationHandle<T>& handle) {
    handle.Release();
  }
  // Gives back an asset that LoadAssetAsync loaded; false for anything else.
  template <typename T>
  static bool Release(const std::shared_ptr<T>& asset) {
    return detail::ReleaseAsset(asset.get());
  }

  // Removes the cached bundles of a key (every version of each bundle it needs).
  static AsyncOperationHandle<bool> ClearDependencyCacheAsync(const ContentKey& key);
  static AsyncOperationHandle<bool> ClearDependencyCacheAsync(const std::vector<ContentKey>& keys);
  // Removes every cached bundle.
  static bool ClearCache();

  // Bundles loaded right now (tests and the debug window).
  static std::vector<std::string> LoadedBundles();
  static int BundleReferenceCount(const std::string& bundleName);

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
    return Addressables::InstantiateAsync(ContentKey(*this), parent);
  }
  bool ReleaseInstance(GameObject* instance) const { return Addressables::ReleaseInstance(instance); }

 private:
  std::string _guid;
};

// A reference to every asset that carries a label.
class AssetLabelReference {
 public:
  AssetLabelReference() = default;
  explicit AssetLabelReference(std::string label) : _label(std::move(label)) {}
  const std::string& labelString() const { return _label; }
  const std::string& RuntimeKey() const { return _label; }
  bool RuntimeKeyIsValid() const { return !_label.empty(); }

 private:
  std::string _label;
};

inline ContentKey::ContentKey(const AssetReference& reference) : _text(reference.RuntimeKey()), _kind(Kind::Reference) {}
inline ContentKey::ContentKey(const AssetLabelReference& label) : _text(label.RuntimeKey()), _kind(Kind::Label) {}

}  // namespace engine::content
