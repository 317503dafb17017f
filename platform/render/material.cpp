/*
 * Numbers property names in one table shared by the whole process, and implements a material's
 * lookups by name. The id overloads in the header turn an id into its name here and then take the
 * same path as a call by name. Keywords are kept as a plain list without repeats.
 */
#include "platform/render/material.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace engine::render {
namespace {

struct PropertyIds {
  std::mutex lock;
  std::unordered_map<std::string, int> ids;
  std::vector<std::string> names;
};

PropertyIds& Ids() {
  static PropertyIds ids;
  return ids;
}

template <typename Map>
auto Lookup(const Map& map, const std::string& key, typename Map::mapped_type fallback) {
  // Unlike operator[], find adds no entry, so reading a missing property does not make HasProperty
  // true afterwards.
  auto it = map.find(key);
  return it == map.end() ? fallback : it->second;
}

}  // namespace

// Ids are never reset: they must stay the same for a name for the whole run, also across
// the engine's test resets, since static tables of the app keep them.
int Shader::PropertyToID(const std::string& name) {
  auto& p = Ids();
  std::lock_guard guard(p.lock);
  // The new id is the number of names so far, so ids run 0, 1, 2 and index names directly. For a
  // known name emplace changes nothing and gives back the old entry, and names must not grow
  // either.
  auto [it, added] = p.ids.emplace(name, static_cast<int>(p.names.size()));
  if (added) p.names.push_back(name);
  return it->second;
}

const std::string& Shader::IdToProperty(int id) {
  static const std::string none;
  auto& p = Ids();
  std::lock_guard guard(p.lock);
  if (id < 0 || static_cast<size_t>(id) >= p.names.size()) return none;
  return p.names[static_cast<size_t>(id)];
}

bool Material::HasProperty(const std::string& property) const {
  return _floats.count(property) || _colors.count(property) || _vectors.count(property) || _textures.count(property);
}

float Material::GetFloat(const std::string& property) const { return Lookup(_floats, property, 0.f); }
Color Material::GetColor(const std::string& property) const { return Lookup(_colors, property, Color::clear()); }
Vector4 Material::GetVector(const std::string& property) const { return Lookup(_vectors, property, Vector4::zero()); }
std::shared_ptr<Texture> Material::GetTexture(const std::string& property) const {
  return Lookup(_textures, property, nullptr);
}

void Material::EnableKeyword(const std::string& keyword) {
  if (!IsKeywordEnabled(keyword)) _keywords.push_back(keyword);
}

void Material::DisableKeyword(const std::string& keyword) { std::erase(_keywords, keyword); }

bool Material::IsKeywordEnabled(const std::string& keyword) const {
  return std::find(_keywords.begin(), _keywords.end(), keyword) != _keywords.end();
}

}  // namespace engine::render
