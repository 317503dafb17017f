#pragma once
// The launch every way into a mini-game shares (the globe's markers, the games tab, the
// card's shortcuts, the runner's help topic, a toy's marker): the game's content downloaded
// with the menu shell blocked, then the game's loading window and, for the games played
// sideways, landscape. While a game runs the shell shows Games as its section, but the
// section saved before stays saved: leaving the game re-enters the one the user came from.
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

// The open menu shell's Games button becomes the toggled one, without being saved as the
// section to come back to.
void MarkGamesSection();

// The runner, played upright from its scene: OpenLoading, Games marked, then the tutorial
// scene while the tutorial is not done and the scroll map afterwards. Whether the scene
// loaded; when it did not, the loading window goes and the shell is let go, leaving the user
// where they were.
engine::Routine OpenRunner(ui::WindowReference loading, engine::content::AssetReference tuto,
                           engine::content::AssetReference scrollmap, bool* loaded = nullptr);

}  // namespace ca::zepho::game_launch
