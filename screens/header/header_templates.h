#pragma once
// The templates of the header pages and the pages they lead to: settings, the wishlist,
// languages, the help menu and the web page window, under their addresses (the settings page under the
// one the menu shell's Settings button names).
//
// Object names inside, for tests and the app host:
//   Settings: "Back", "Version", "TradeMark", "Music" (with "On", "Off"), "Sounds" (likewise),
//             "Help", "Languages", "Privacy", "Terms", "Ratings"
//   Languages: "Back", "Title", "List/<language name>" (each with "Selected")
//   HelpWindow: "Back", "Title", "Main/<topic>", "Games/<topic>" (the main page's "Main/Games"
//               opens the games page; "Games/Runner" ends on the runner's start)
//   WebViewWindow: "Back", "Title", "Page" (the web view)
//   Wishlist: "Back", "Title", "Rows/WishlistedDino(Clone)" (each with "IconHolder", "Toy",
//             "Name", "Delete"), the last wishlisted dinosaur first
// The help topics' dialogs are data assets under "help/" (Help_<topic>).
#include "games/runner/runner_addresses.h"
#include "screens/screen_addresses.h"

namespace ca::zepho::ui {

namespace screens {
inline constexpr ScreenAddress LANGUAGES{"window:Languages", "9afe008bf93fa7517ebb723669faec0b"};
inline constexpr ScreenAddress HELP_WINDOW{"window:HelpWindow", "cca1cc12a01d41856722abec398a0d47"};
inline constexpr ScreenAddress WEB_VIEW_WINDOW{"window:WebViewWindow", "4247f2ccf8c246b948b3f55f410e1ff2"};
}  // namespace screens

struct HeaderTerms {
  static constexpr const char* SETTINGS_TITLE = "Settings/Title";
  // Holds the parameter "{Year}".
  static constexpr const char* TRADEMARK = "Settings/TradeMark";
  static constexpr const char* MUSIC = "Settings/Music";
  static constexpr const char* SOUNDS = "Settings/Sounds";
  static constexpr const char* HELP = "Settings/Help";
  static constexpr const char* LANGUAGES = "Settings/Languages";
  static constexpr const char* PRIVACY = "Settings/Privacy";
  static constexpr const char* TERMS = "Settings/Terms";
  static constexpr const char* RATINGS = "Settings/Ratings";
  static constexpr const char* LANGUAGES_TITLE = "Languages/Title";
  static constexpr const char* HELP_TITLE = "Help/Title";
  static constexpr const char* HELP_GAMES_TITLE = "Help/Games/Title";
  static constexpr const char* WISHLIST_TITLE = "Wishlist/Title";
};

// The runner game's content label and scenes, as the game registers them.
struct RunnerLaunch {
  static constexpr const char* LABEL = runner::addresses::LABEL;
  static constexpr ScreenAddress TUTORIAL = runner::addresses::GAME_SCENE;
  static constexpr ScreenAddress SCROLL_MAP = runner::addresses::SCROLL_MAP_SCENE;
};

void RegisterHeaderTemplates();

}  // namespace ca::zepho::ui
