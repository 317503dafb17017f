/*
 * Looks a picture up in an atlas by its exact, case-sensitive name.
 */
#include "platform/sprites/sprite_renderer.h"

#include <algorithm>

namespace engine::sprites {

bool SpriteAtlas::Has(const std::string& name) const {
  return std::find(sprites.begin(), sprites.end(), name) != sprites.end();
}

}  // namespace engine::sprites
