#pragma once
// The Orvinet game's window addresses and content label, shared by its own content and by
// every way into the game (the games tab, the globe's markers, a card's shortcut). GUIDs are
// the MD5 of the address.
#include "screens/screen_addresses.h"

namespace ca::zepho::orvinet::addresses {
inline constexpr ui::ScreenAddress SETUP{"window:SetupOrvinet", "f2d9f72feb4765cceb4a598aa9e3c65d"};
inline constexpr ui::ScreenAddress PICKER{"window:OrvinetDinoSelection", "2d1044590df8222a2a0869a8c4ef5809"};
inline constexpr ui::ScreenAddress INSTRUCTIONS{"window:OrvinetInstructions", "8984873e89b6a8d331a360eb4e05100b"};
inline constexpr ui::ScreenAddress LOADING{"window:OrvinetLoading", "878e5283d93eef7477c1bade13e34027"};
// The scan window the picker's "Scan" button opens.
inline constexpr ui::ScreenAddress SCAN{"window:OrvinetScan", "9b26061e205028b156cacb73491d3a9e"};
// The popup of a mission dinosaur's globe marker.
inline constexpr ui::ScreenAddress SHORTCUT_POPUP{"window:OrvinetShortcutPopup", "6132bba56376822fbba06b074d0631ee"};
inline constexpr ui::ScreenAddress QTE{"window:OrvinetQTE", "719ccfd3ced6937b0f2f2c3d6a19d371"};
// The game's content label.
inline constexpr const char* LABEL = "game-vehicle";
}  // namespace ca::zepho::orvinet::addresses
