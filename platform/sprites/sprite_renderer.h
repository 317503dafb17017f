#pragma once
// Sprites in the world as state: a renderer that shows one picture of an atlas, tinted and
// optionally mirrored, and the atlas asset that content loads pictures from.
#include <string>
#include <vector>

#include "platform/engine/object.h"

namespace engine::sprites {

// A set of named pictures loaded together.
class SpriteAtlas {
 public:
  std::vector<std::string> sprites;
  bool Has(const std::string& name) const;
};

class SpriteRenderer : public Behaviour {
 public:
  // The picture shown (its name in its atlas); empty for none.
  std::string sprite;
  Color color = Color::white();
  bool flipX = false;
};

}  // namespace engine::sprites
