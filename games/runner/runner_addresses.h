#pragma once
// The runner game's scenes and its content label, as the app registers and catalogues them;
// every way into the game (the globe's access, the help topic, the run's own buttons) uses
// these. The game scene starts with the tutorial run until the tutorial is done.
#include "screens/screen_addresses.h"

namespace ca::zepho::runner::addresses {

inline constexpr ui::ScreenAddress GAME_SCENE{"scene:Runner", "853490c145e82b5da22d982209c7380e"};
inline constexpr ui::ScreenAddress SCROLL_MAP_SCENE{"scene:ScrollMap", "240699529b6b954c3eb0671287ae60b7"};
// The content label of the game's bundle.
inline constexpr const char* LABEL = "game-runner";

}  // namespace ca::zepho::runner::addresses
