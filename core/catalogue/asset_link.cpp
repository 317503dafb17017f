/*
 * Holds the app's one key resolver and falls back to the engine's resource loader while none is
 * set.
 */
#include "core/catalogue/asset_link.h"

namespace ca::zepho {
namespace {
// Built on first use, so static initialisers elsewhere may already call it.
AssetLinks::Resolver& Current() {
  static AssetLinks::Resolver resolver;
  return resolver;
}
}  // namespace

engine::Object* AssetLinks::Resolve(const std::string& key) {
  if (Current()) return Current()(key);
  return engine::Resources::LoadObject(key);
}

void AssetLinks::SetResolver(Resolver resolver) { Current() = std::move(resolver); }

}  // namespace ca::zepho
