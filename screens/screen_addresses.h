#pragma once
// The content addresses of the menu shell, the shared windows, the section screens the
// shell opens and the scenes it loads, with their GUIDs (the MD5 of the address, as
// everywhere in the content catalogue). References carry the GUID; the catalogue answers
// to both.
//
// A section screen that is not built yet has no template under its address: opening it
// fails through the window handle (logged) until its template is registered there.
namespace ca::zepho::ui {

struct ScreenAddress {
  const char* address;
  const char* guid;
};

namespace screens {
inline constexpr ScreenAddress MENU_HUD{"window:MenuHUD", "9670043778f0009e713390f0cf41dd35"};
inline constexpr ScreenAddress BEHIND_HUD_LOADING{"window:BehindHUDLoading", "0fa28332d647ec07b7888a3a8b6e0346"};
inline constexpr ScreenAddress INSTRUCTIONS{"window:Instructions", "c9daae33542b091db9d8dbc7dc18ffee"};
inline constexpr ScreenAddress INSTRUCTIONS_LOADING_LAYER{"window:InstructionsLoadingLayer",
                                                          "c430efd8634c36e8e6c69022abef57cf"};
inline constexpr ScreenAddress INSTRUCTIONS_LANDSCAPE{"window:InstructionsLandscape",
                                                      "c323def6e1c9704e17d044cb3de579b1"};
inline constexpr ScreenAddress DOWNLOAD_SIZE{"window:DownloadSize", "83724341a57787ae03a7d9628e65d912"};
inline constexpr ScreenAddress DOWNLOAD_SIZE_LANDSCAPE{"window:DownloadSizeLandscape",
                                                       "b638c9a73513bc374d67d255a0c8334f"};

// The section screens of the shell's buttons.
inline constexpr ScreenAddress HOME_WINDOW{"window:HomeWindow", "55f704ecdeeaa54eb317dca222de1120"};
inline constexpr ScreenAddress COLLECTION{"window:Collection", "02a81174172f0e34bf6610dd1af4334f"};
inline constexpr ScreenAddress SCAN_WINDOW{"window:ScanWindow", "14c57a60a3f63f0aa717f7ae32075e40"};
inline constexpr ScreenAddress VIDEO_PLAYER_PANEL{"window:VideoPlayerPanel", "5a079d908541957916f03868a57e55e9"};
inline constexpr ScreenAddress GAMES_WINDOW{"window:GamesWindow", "ebc0cf409857f9d3411966a6a54855de"};
inline constexpr ScreenAddress SETTINGS{"window:Settings", "23e6ec3d96922c46baf9731011c544e5"};
inline constexpr ScreenAddress WISHLIST{"window:Wishlist", "beff24da5faa2e9ea76cf32be583c355"};
// The windows the home's stats cards open: the series totals and the runner's cages.
inline constexpr ScreenAddress STATS_WINDOW{"window:StatsWindow", "15ff2725679bbd7045cb4ac92737358f"};
inline constexpr ScreenAddress STATS_RUNNER_WINDOW{"window:StasRunnerWindow", "d3c45df260f0aaf885df5542cee90082"};

// The scenes the shell loads: the main scene (engine scene "Main") and the empty scene
// loaded first when a reload of the main scene is forced.
inline constexpr ScreenAddress MAIN_SCENE{"scene:Main", "a06a0ce8acd425746fa4175f77cb380a"};
inline constexpr ScreenAddress EMPTY_SCENE{"scene:Empty", "9ea902fe2d66e33c9feeb168ff66b948"};
}  // namespace screens

}  // namespace ca::zepho::ui
