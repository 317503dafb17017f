#pragma once
// Data assets and built-in resources.
//
// A data asset (ScriptableObject) is authored as a JSON document under the resources
// folder ("data/"): {"type": "<registered type name>", "name": "...", ...fields}. Its
// type reads its own fields in FromJson. Assets are owned by the asset store; code keeps
// plain pointers for the run or Ref<T> handles.
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "platform/engine/object.h"

namespace engine {

class ScriptableObject : public Object {
 public:
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Reads the authored fields; fields missing from the document keep their defaults.
  virtual void FromJson(const nlohmann::json& /*doc*/) {}

  // A new in-memory asset with default fields; its OnEnable runs before this returns.
  template <typename T>
  static T* CreateInstance() {
    static_assert(std::is_base_of_v<ScriptableObject, T>);
    auto asset = std::make_shared<T>();
    return static_cast<T*>(Adopt(asset));
  }
  // Takes an asset into the store and enables it.
  static ScriptableObject* Adopt(std::shared_ptr<ScriptableObject> asset);

 protected:
  void DestroyNow() override;
};

class Resources {
 public:
  using Factory = std::function<std::shared_ptr<Object>()>;
  using AssetFactory = std::function<std::shared_ptr<ScriptableObject>()>;

  // The folder JSON data assets are read from.
  static void SetFolder(std::filesystem::path folder);
  static const std::filesystem::path& folder();

  // A built-in resource made in code, created on its first load.
  static void Register(const std::string& path, Factory factory);
  // A data asset type that JSON documents can name in their "type" member.
  template <typename T>
  static void RegisterType(const std::string& typeName) {
    RegisterAssetType(typeName, [] { return std::make_shared<T>(); });
  }
  static void RegisterAssetType(const std::string& typeName, AssetFactory factory);

  // Loads a resource by path (without extension): a registered built-in first, else the
  // data asset "<folder>/<path>.json". Loaded once and kept; none when missing or of
  // another type.
  template <typename T>
  static T* Load(const std::string& path) {
    return dynamic_cast<T*>(LoadObject(path));
  }
  static Object* LoadObject(const std::string& path);

  // Reads a data asset from a JSON document (its "type" picks the class, or T itself).
  template <typename T>
  static T* LoadAssetFromJson(const nlohmann::json& doc) {
    auto asset = std::make_shared<T>();
    if (doc.contains("name") && doc["name"].is_string()) asset->SetName(doc["name"].get<std::string>());
    asset->FromJson(doc);
    return static_cast<T*>(ScriptableObject::Adopt(asset));
  }
  static ScriptableObject* LoadAssetFile(const std::filesystem::path& file);

  static void ResetForTests();
};

}  // namespace engine
