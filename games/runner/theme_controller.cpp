/*
 * Picks the theme by list position alone, so reordering the list changes the road.
 */
#include "games/runner/theme_controller.h"

namespace ca::zepho::runner {

ThemeData* ThemeController::GetThemes() const { return _themes.empty() ? nullptr : _themes.front(); }

}  // namespace ca::zepho::runner
