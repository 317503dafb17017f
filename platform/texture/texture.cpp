/*
 * Builds each built-in texture on its first request and returns that same shared object from then
 * on.
 */
#include "platform/texture/texture.h"

namespace engine::render {

const std::shared_ptr<Texture>& Texture::whiteTexture() {
  static const auto white = std::make_shared<Texture>("white", 4, 4);
  return white;
}

const std::shared_ptr<Texture>& Texture::blackTexture() {
  static const auto black = std::make_shared<Texture>("black", 4, 4);
  return black;
}

}  // namespace engine::render
