#pragma once
// The soundscape game's content: its instruction window (the set-up the games tab opens,
// whose last page holds the theme buttons, with a "Scan" button to the game's scan window),
// its loading window, the scan window, the game window for phones and tablets, the record
// and quit popups and one sample theme ("Jungle", three sound buttons), under
// the addresses below. The host and the tests register it through Register(). GUIDs are the
// MD5 of the address.
#include "screens/screen_addresses.h"

namespace ca::zepho::soundscape {

namespace addresses {
inline constexpr ui::ScreenAddress SETUP{"window:SoundScapeInstruction", "f04719bb200e240a173f22b34ea3f65e"};
inline constexpr ui::ScreenAddress LOADING{"window:SoundScapeLoading", "6c1f68b35cb164d6aaffa757574c7d69"};
inline constexpr ui::ScreenAddress GAME{"window:SoundScape", "35be5bc52cd138066b421b8ce3a10a54"};
inline constexpr ui::ScreenAddress GAME_TABLET{"window:SoundScapeTablet", "8e65cd858b0e3c21a273377cbb3d1815"};
inline constexpr ui::ScreenAddress RECORD_POPUP{"window:SoundScapeRecord", "fb0ced93dceedb3518fd316532527151"};
// The scan window the instructions' "Scan" button opens, and the game window's quit popup.
inline constexpr ui::ScreenAddress SCAN{"window:SoundScapeScan", "5f79c98ad46409acf19705397e24545f"};
inline constexpr ui::ScreenAddress QUIT_POPUP{"window:SoundScapeQuit", "a1b3584160cfd426b96ea26eca140188"};
inline constexpr ui::ScreenAddress JUNGLE_THEME{"soundscape:Jungle", "cbca7eb52170167d45854128ae4bb456"};
// The game's content label.
inline constexpr const char* LABEL = "game-soundscape";
}  // namespace addresses

// The sample theme's title term and its sound groups, one per button.
inline constexpr const char* JUNGLE_TITLE = "Games/SoundScape/Jungle";
inline constexpr const char* REPLACE_TERM = "Games/SoundScape/Replace";

class SoundscapeContent {
 public:
  static void Register();
};

}  // namespace ca::zepho::soundscape
