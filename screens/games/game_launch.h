#pragma once
// The launch every way into a mini-game shares (the globe's markers, the games tab): the
// game's content downloaded with the menu shell blocked, then the game's loading window
// and, for the games played sideways, landscape.
#include <functional>

#include "framework/ui/window_reference.h"
#include "platform/content/addressables.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace ca::zepho::game_launch {

// The analytics start kind of a game entered from the menus.
inline constexpr const char* NEW_GAME = "new";

// Blocks the menu shell and downloads the label (not abortable); on success starts `next`
// on `host`, otherwise (declined, failed, no download controller, `host` gone) lets the
// shell go.
void DownloadGame(engine::Behaviour& host, const engine::content::AssetLabelReference& gameLabel,
                  std::function<engine::Routine()> next);

// Raises the background loading priority, marks the start kind "new" and opens the loading
// window, waiting until it is open.
engine::Routine OpenLoading(ui::WindowReference loading);

// OpenLoading, then the screen locked to landscape.
engine::Routine OpenLoadingInLandscape(ui::WindowReference loading);

}  // namespace ca::zepho::game_launch
