/*
 * Finds resources by path, creates them on first use and keeps them for later loads. LoadObject
 * tries the loaded map, then a registered factory, then a JSON file whose "type" picks a factory.
 * Data assets from either source pass through Adopt, which stores and enables them, and DestroyNow
 * takes them out again.
 */
#include "platform/engine/resources.h"

#include <map>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/files.h"
#include "platform/engine/log.h"

namespace engine {
namespace {
struct ResourceState {
  std::filesystem::path folder;
  std::map<std::string, Resources::Factory> factories;
  std::map<std::string, Resources::AssetFactory> types;
  std::map<std::string, std::shared_ptr<Object>> loaded;
  std::vector<std::shared_ptr<ScriptableObject>> assets;  // the asset store
};
ResourceState& S() {
  static ResourceState s;
  return s;
}
}  // namespace

ScriptableObject* ScriptableObject::Adopt(std::shared_ptr<ScriptableObject> asset) {
  S().assets.push_back(asset);
  Engine::InvokeHook(asset.get(), "OnEnable", [&asset] { asset->OnEnable(); });
  return asset.get();
}

void ScriptableObject::DestroyNow() {
  if (_destroyed) return;
  // The store and the loaded map may hold the last owners; this reference keeps the object alive
  // until the erasing below is done.
  auto keep = shared_from_this();
  Engine::InvokeHook(this, "OnDisable", [this] { OnDisable(); });
  Engine::InvokeHook(this, "OnDestroy", [this] { OnDestroy(); });
  _destroyed = true;
  auto& assets = S().assets;
  std::erase_if(assets, [this](auto& a) { return a.get() == this; });
  // The map is keyed by path, so finding each entry for this object takes a full walk.
  for (auto it = S().loaded.begin(); it != S().loaded.end();) {
    if (it->second.get() == this) it = S().loaded.erase(it);
    else ++it;
  }
}

void Resources::SetFolder(std::filesystem::path folder) { S().folder = std::move(folder); }
const std::filesystem::path& Resources::folder() { return S().folder; }

void Resources::Register(const std::string& path, Factory factory) {
  S().factories[path] = std::move(factory);
  // Forgets the object made by an earlier factory, so the next load uses the new one.
  S().loaded.erase(path);
}

void Resources::RegisterAssetType(const std::string& typeName, AssetFactory factory) {
  S().types[typeName] = std::move(factory);
}

ScriptableObject* Resources::LoadAssetFile(const std::filesystem::path& file) {
  auto text = files::TryReadAllText(file);
  if (!text) return nullptr;
  try {
    auto doc = nlohmann::json::parse(*text);
    std::string type = doc.value("type", "");
    auto it = S().types.find(type);
    if (it == S().types.end()) {
      Debug::LogError("The data asset " + file.string() + " names the unknown type '" + type + "'");
      return nullptr;
    }
    auto asset = it->second();
    // Name and fields are set before Adopt, so OnEnable sees them. If FromJson throws, the asset
    // never enters the store. Without a "name", "cards/fire.json" is named "fire".
    asset->SetName(doc.value("name", file.stem().string()));
    asset->FromJson(doc);
    return ScriptableObject::Adopt(asset);
  } catch (const std::exception& e) {
    Debug::LogError("The data asset " + file.string() + " is unreadable: " + e.what());
    return nullptr;
  }
}

Object* Resources::LoadObject(const std::string& path) {
  auto& s = S();
  // A destroyed object can still be in the map; it is passed over and made anew.
  if (auto it = s.loaded.find(path); it != s.loaded.end() && !it->second->IsDestroyed()) return it->second.get();
  if (auto f = s.factories.find(path); f != s.factories.end()) {
    auto obj = f->second();
    // Failures are not remembered: the next load of this path tries again.
    if (!obj) return nullptr;
    if (auto asset = std::dynamic_pointer_cast<ScriptableObject>(obj)) ScriptableObject::Adopt(asset);
    s.loaded[path] = obj;
    return obj.get();
  }
  if (s.folder.empty() || !files::IsSafeRelativePath(path)) return nullptr;
  ScriptableObject* asset = LoadAssetFile(s.folder / (path + ".json"));
  if (!asset) return nullptr;
  s.loaded[path] = asset->shared_from_this();
  return asset;
}

void Resources::ResetForTests() {
  // DestroyNow erases from the shared store, so the loop below walks a list moved out of it. The
  // folder setting is kept.
  auto assets = std::move(S().assets);
  S().assets.clear();
  S().loaded.clear();
  S().factories.clear();
  S().types.clear();
  for (auto& a : assets) Object::DestroyImmediate(a.get());
}

}  // namespace engine
