/*
 * Looks up a number by name in a list of pairs read from JSON.
 */
#include "scan/paddock/paddock_init_shadow_data.h"

#include "core/catalogue/asset_fields.h"

namespace ca::zepho {

void PaddockInitShadowData::RegisterType() { engine::Resources::RegisterType<PaddockInitShadowData>(TYPE_NAME); }

float PaddockInitShadowData::Get(const std::string& str) const {
  for (const auto& pair : _pairs)
    if (pair.String == str) return pair.Float;
  return 0.f;
}

void PaddockInitShadowData::FromJson(const nlohmann::json& doc) {
  auto it = doc.find("_pairs");
  // A missing or null list leaves the present pairs untouched; a list that is there replaces them
  // all, even when it is empty.
  if (it == doc.end() || it->is_null()) return;
  if (!it->is_array()) fields::Fail("_pairs", "not a list");
  _pairs.clear();
  for (const auto& entry : *it) {
    if (!entry.is_object()) fields::Fail("_pairs", "an entry is not an object");
    StringFloatPair pair;
    fields::Read(entry, "String", pair.String);
    fields::Read(entry, "Float", pair.Float);
    _pairs.push_back(pair);
  }
}

}  // namespace ca::zepho
