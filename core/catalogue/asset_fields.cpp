/*
 * Turns members of an asset's JSON into vectors and reference GUIDs for the FromJson methods. An
 * absent or null member returns early and leaves the output as it was, so the default set in the
 * class survives. A value of the wrong shape ends in Fail, which throws and so abandons the read.
 */
#include "core/catalogue/asset_fields.h"

namespace ca::zepho::fields {

void Fail(const char* name, const std::string& why) {
  throw std::invalid_argument(std::string("the field '") + name + "' is malformed: " + why);
}

namespace {
// An axis missing from the object reads as 0, not as the field's earlier value: {"x": 2} read as a
// Vector3 gives (2, 0, 0).
float Component(const nlohmann::json& v, const char* axis, const char* name) {
  auto it = v.find(axis);
  if (it == v.end()) return 0.f;
  if (!it->is_number() || !engine::json::FitsIn<float>(*it))
    Fail(name, std::string("'") + axis + "' is not a number in range");
  return it->get<float>();
}

// Vectors are [x, y(, z)] arrays or {"x": .., "y": ..(, "z": ..)} objects.
std::vector<float> Components(const nlohmann::json& v, const char* name, size_t n) {
  // `n` must not exceed the three names here; the callers pass 2 and 3.
  static const char* const kAxes[] = {"x", "y", "z"};
  std::vector<float> out(n, 0.f);
  if (v.is_array()) {
    if (v.size() != n) Fail(name, "a vector of " + std::to_string(n) + " numbers was expected");
    for (size_t i = 0; i < n; ++i) {
      if (!v[i].is_number() || !engine::json::FitsIn<float>(v[i])) Fail(name, "a component is not a number in range");
      out[i] = v[i].get<float>();
    }
  } else if (v.is_object()) {
    for (size_t i = 0; i < n; ++i) out[i] = Component(v, kAxes[i], name);
  } else {
    Fail(name, "not a vector");
  }
  return out;
}

}  // namespace

void ReadVector2(const nlohmann::json& doc, const char* name, engine::Vector2& out) {
  auto it = doc.find(name);
  if (it == doc.end() || it->is_null()) return;
  auto c = Components(*it, name, 2);
  out = {c[0], c[1]};
}

void ReadVector3(const nlohmann::json& doc, const char* name, engine::Vector3& out) {
  auto it = doc.find(name);
  if (it == doc.end() || it->is_null()) return;
  auto c = Components(*it, name, 3);
  out = {c[0], c[1], c[2]};
}

// True means that the member was present, not that a GUID was found: an object without "guid"
// gives true and leaves `guid` as the caller passed it.
bool ReadGuid(const nlohmann::json& doc, const char* name, std::string& guid, std::string* subObject) {
  auto it = doc.find(name);
  if (it == doc.end() || it->is_null()) return false;
  if (it->is_string()) {
    guid = it->get<std::string>();
    return true;
  }
  if (!it->is_object()) Fail(name, "a reference is a GUID text or an object with a \"guid\"");
  Read(*it, "guid", guid);
  if (subObject) Read(*it, "subObjectName", *subObject);
  return true;
}

}  // namespace ca::zepho::fields
