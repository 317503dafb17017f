#pragma once
// Reading the authored fields of data assets from their JSON documents.
//
// A member that is absent keeps the field's default; a member of the wrong kind is a
// content error, reported as std::invalid_argument naming the field (the asset loader
// logs it and the asset does not load). Addressable references are written as their GUID
// text, or as {"guid": ..., "subObjectName": ...} for a sprite inside an atlas; links to
// other data assets as the linked asset's key.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/catalogue/asset_link.h"
#include "platform/engine/json_numbers.h"
#include "platform/engine/maths.h"

namespace ca::zepho::fields {

[[noreturn]] void Fail(const char* name, const std::string& why);

template <typename T>
void Read(const nlohmann::json& doc, const char* name, T& out) {
  auto it = doc.find(name);
  if (it == doc.end() || it->is_null()) return;
  try {
    out = engine::json::GetFitting<T>(*it);
  } catch (const std::out_of_range& e) {
    Fail(name, e.what());
  } catch (const nlohmann::json::exception& e) {
    Fail(name, e.what());
  }
}

void ReadVector2(const nlohmann::json& doc, const char* name, engine::Vector2& out);
void ReadVector3(const nlohmann::json& doc, const char* name, engine::Vector3& out);
// The GUID of a reference: a text, or the "guid" member of an object. `subObject` (when
// given) receives "subObjectName".
bool ReadGuid(const nlohmann::json& doc, const char* name, std::string& guid, std::string* subObject = nullptr);

template <typename T>
void ReadLink(const nlohmann::json& doc, const char* name, AssetLink<T>& out) {
  std::string key;
  Read(doc, name, key);
  if (!key.empty()) out = AssetLink<T>(key);
}

template <typename T>
void ReadLinks(const nlohmann::json& doc, const char* name, std::vector<AssetLink<T>>& out) {
  std::vector<std::string> keys;
  Read(doc, name, keys);
  if (doc.contains(name)) out.clear();
  for (auto& k : keys) out.emplace_back(std::move(k));
}

}  // namespace ca::zepho::fields
