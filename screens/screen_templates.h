#pragma once
// The window templates of the screens, built in code and registered as addressable content
// under their addresses and GUIDs (screen_addresses.h): the menu shell, the behind-HUD
// loading window, the instructions window in its three placements and the
// download-size window in its two orientations. Also registered: the empty scene, the
// Instructions data type, and the shared windows' references in the layer content (where
// its document leaves them out).
//
// Object names inside the templates, for tests and the app host to tap and read:
//   MenuHUD: "Footer/Home", "Footer/Collection", "Footer/Scan", "Footer/Video", "Footer/Games",
//            "Header/Settings", "Header/Wishlist", "Blocked", "Footer/DownloadInProgress"
//   BootstrapUI: "Bar", "Percent", "Step", "Version"
//   Instructions: "Panel/Title", "Panel/Body", "Panel/Next", "Panel/Previous",
//                 "Panel/Buttons/Button0".."Button2", "Panel/Close", "Panel/PageIndicator"
//   DownloadSize: "Panel/Size", "Panel/Decline", "Panel/Accept", "Panel/Close"
// The app calls RegisterScreenTemplates at start (and again after an engine reset).
//
// The start-up window is opened before the content system is initialised, so it is a
// template the start-up component holds directly: BootstrapUITemplate().
#include "framework/ui/window_prefab.h"

namespace ca::zepho::ui {

struct ScreenTerms {
  static constexpr const char* DOWNLOAD_SIZE_TITLE = "Download/Size/Title";
  static constexpr const char* DOWNLOAD_SIZE_TEXT = "Download/Size/Size";
  static constexpr const char* ACCEPT = "Download/Button/Accept";
  static constexpr const char* DECLINE = "Download/Button/Decline";
};

void RegisterScreenTemplates();

const WindowPrefab& BootstrapUITemplate();

// Fills the shared windows' references the layer content does not name (the window manager
// must exist; RegisterScreenTemplates does it).
void ConfigureLayerContent();

}  // namespace ca::zepho::ui
