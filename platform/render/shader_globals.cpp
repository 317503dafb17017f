/*
 * Stores shader values in one process-wide set of maps, one per value type, plus a set of enabled
 * keywords. Every access goes through G(), which on its first call registers a handler that
 * empties the containers on engine reset.
 */
#include "platform/render/shader_globals.h"

#include <map>
#include <set>

#include "platform/engine/engine.h"

namespace engine::render {
namespace {

struct Globals {
  // The maps are independent: setting a float and a colour under the same id keeps both.
  std::map<int, float> floats;
  std::map<int, Vector4> vectors;
  std::map<int, Color> colors;
  std::set<std::string> keywords;
  bool hooked = false;
};

Globals& G() {
  static Globals g;
  // The flag survives a reset, so the handler is not registered again.
  if (!g.hooked) {
    g.hooked = true;
    Engine::onReset().Add([] {
      auto& s = G();
      s.floats.clear();
      s.vectors.clear();
      s.colors.clear();
      s.keywords.clear();
    });
  }
  return g;
}

template <typename Map>
typename Map::mapped_type Lookup(const Map& map, int id, typename Map::mapped_type fallback) {
  // Using find instead of operator[] keeps reads from inserting an entry, which would make Has()
  // report an id that was never set.
  auto it = map.find(id);
  return it == map.end() ? fallback : it->second;
}

}  // namespace

void ShaderGlobals::SetFloat(int id, float value) { G().floats[id] = value; }
void ShaderGlobals::SetVector(int id, Vector4 value) { G().vectors[id] = value; }
void ShaderGlobals::SetColor(int id, Color value) { G().colors[id] = value; }
float ShaderGlobals::GetFloat(int id) { return Lookup(G().floats, id, 0.f); }
Vector4 ShaderGlobals::GetVector(int id) { return Lookup(G().vectors, id, Vector4::zero()); }
Color ShaderGlobals::GetColor(int id) { return Lookup(G().colors, id, Color::clear()); }

bool ShaderGlobals::Has(int id) {
  auto& g = G();
  return g.floats.contains(id) || g.vectors.contains(id) || g.colors.contains(id);
}

void ShaderGlobals::EnableKeyword(const std::string& keyword) { G().keywords.insert(keyword); }
void ShaderGlobals::DisableKeyword(const std::string& keyword) { G().keywords.erase(keyword); }
bool ShaderGlobals::IsKeywordEnabled(const std::string& keyword) { return G().keywords.contains(keyword); }

}  // namespace engine::render
