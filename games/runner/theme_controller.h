#pragma once
// Chooses the road's theme for a run: the first of the scene's themes.
#include <vector>

#include "games/runner/theme_data.h"
#include "platform/engine/object.h"

namespace ca::zepho::runner {

class ThemeController : public engine::Behaviour {
 public:
  std::vector<ThemeData*> _themes;

  // The first theme; none when the list is empty.
  ThemeData* GetThemes() const;
};

}  // namespace ca::zepho::runner
