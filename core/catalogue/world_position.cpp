/*
 * Fills the country groups from JSON and answers position lookups by scanning them from the front.
 * The globe lookups move the group they used to the back, so each call changes the order the next
 * one sees, while the map-position and name queries are const and leave it alone. OnEnable
 * shuffles whatever groups are held at that moment, so groups read later keep the order of the
 * document until a lookup moves them.
 */
#include "core/catalogue/world_position.h"

#include <algorithm>

#include "core/catalogue/asset_fields.h"
#include "core/catalogue/text_order.h"
#include "framework/kit/collection_extensions.h"

namespace ca::zepho {
namespace {

// A missing or null member counts as an empty list; any other type goes to fields::Fail. The empty
// array is static because the function returns a reference, which must outlive the call.
const nlohmann::json& ListMember(const nlohmann::json& doc, const char* name) {
  static const nlohmann::json empty = nlohmann::json::array();
  auto it = doc.find(name);
  if (it == doc.end() || it->is_null()) return empty;
  if (!it->is_array()) fields::Fail(name, "not a list");
  return *it;
}

}  // namespace

void WorldPosition::FromJson(const nlohmann::json& doc) {
  fields::ReadVector2(doc, "_nurturingLongitudeLatitude", _nurturingLongitudeLatitude);
  // Without the key, the groups already held stay as they are. A key holding null passes this
  // check and leaves the list empty.
  if (!doc.contains("_countries")) return;
  _countries.clear();
  for (const auto& g : ListMember(doc, "_countries")) {
    FunFactAndOrvinet group;
    fields::Read(g, "_name", group._name);
    for (const auto& c : ListMember(g, "_funFactCountry")) {
      FunFactCountry country;
      fields::Read(c, "_name", country._name);
      fields::ReadVector2(c, "_longitudeLattitude", country._longitudeLattitude);
      fields::ReadVector2(c, "_funFactPos", country._funFactPos);
      group._funFactCountry.push_back(std::move(country));
    }
    for (const auto& c : ListMember(g, "_orvinetCountry")) {
      Country country;
      fields::Read(c, "_name", country._name);
      fields::ReadVector2(c, "_longitudeLattitude", country._longitudeLattitude);
      group._orvinetCountry.push_back(std::move(country));
    }
    _countries.push_back(std::move(group));
  }
}

void WorldPosition::OnEnable() { CollectionExtensions::Shuffle(_countries); }

engine::Vector2 WorldPosition::GetLongLat(const std::string& CountryName) {
  for (size_t i = 0; i < _countries.size(); ++i) {
    for (const auto& c : _countries[i]._funFactCountry) {
      if (c._name == CountryName) {
        engine::Vector2 pos = c._longitudeLattitude;
        // The return right after the move also ends both loops, because slot i may now hold a
        // different group.
        MoveToEndList(static_cast<int>(i));
        return pos;
      }
    }
  }
  return engine::Vector2::zero();
}

// Takes the first group, in the current order, that has a place other than the excluded one; null
// excludes nothing. Shuffling within the group makes the place random. With groups A, B, C where A
// holds just the excluded place, B supplies the result and the order becomes A, C, B.
engine::Vector2 WorldPosition::FindOrvinet(const std::string* excluded) {
  for (size_t i = 0; i < _countries.size(); ++i) {
    auto& list = _countries[i]._orvinetCountry;
    CollectionExtensions::Shuffle(list);
    for (const auto& c : list) {
      if (excluded && c._name == *excluded) continue;
      engine::Vector2 pos = c._longitudeLattitude;
      MoveToEndList(static_cast<int>(i));
      return pos;
    }
  }
  return engine::Vector2::zero();
}

engine::Vector2 WorldPosition::GetOrvinetPos(const std::string& paddockName) { return FindOrvinet(&paddockName); }
engine::Vector2 WorldPosition::GetOrvinetPos() { return FindOrvinet(nullptr); }

engine::Vector2 WorldPosition::GetMercatorPos(const std::string& CountryName) const {
  for (const auto& group : _countries) {
    for (const auto& c : group._funFactCountry) {
      if (c._name == CountryName) return c._funFactPos;
    }
  }
  return engine::Vector2::zero();
}

std::vector<std::string> WorldPosition::GetCountryOptions() const {
  std::vector<std::string> names;
  for (const auto& group : _countries) {
    for (const auto& c : group._funFactCountry) names.push_back(c._name);
  }
  // Duplicate names are kept, and names that compare equal stay in group order.
  std::stable_sort(names.begin(), names.end(), InvariantLess{});
  return names;
}

void WorldPosition::MoveToEndList(int index) {
  if (index < 0 || static_cast<size_t>(index) >= _countries.size()) return;
  // The group is taken out before the erase, which shifts the later groups down over its slot: A,
  // B, C with index 0 becomes B, C, A.
  auto group = std::move(_countries[static_cast<size_t>(index)]);
  _countries.erase(_countries.begin() + index);
  _countries.push_back(std::move(group));
}

}  // namespace ca::zepho
