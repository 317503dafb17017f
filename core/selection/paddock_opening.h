#pragma once
// How the catalogue meets the scenes: a dinosaur opens its paddock scene, and a toy opens
// its game once the game's content is downloaded.
//
// Opening a paddock makes the dinosaur current and runs the opening routine on the
// current-dinosaur manager, so the routine outlives the scene it replaces. The background
// loading priority is high from the moment the opening starts until the paddock's card is
// on show, which holds the background preloader back meanwhile.
#include <string>

#include "framework/ui/window_reference.h"
#include "platform/engine/routine.h"

namespace ca::zepho {

class DinosaurBase;
class Toy;

class PaddockOpening {
 public:
  // The scene load's priority (the content system does not take one per load yet).
  static constexpr int LOADING_PRIORITY = 100;

  // Behind the loading window: the loading window opens first, and once it is on show the
  // dinosaur becomes current and the routine starts.
  static void OpenPaddock(DinosaurBase* dino, bool fromScan);
  // The same without the loading window (a mini-game going back to the paddock).
  static void OpenPaddockFromGame(DinosaurBase* dino);
  static engine::Routine OpenPaddockRoutine(DinosaurBase* dino, bool fromScan);
};

// A toy's game: its labelled content is downloaded through the scene's download flow, then
// the game's loading window and first window open. A download given up or a window that
// cannot be made brings the user back to the scan view.
class ToyGameOpening {
 public:
  // `loading` and `window` are the toy's loading window and its game's first window.
  static void OpenGame(Toy* toy, ui::WindowReference loading, ui::WindowReference window);
  // What a vehicle or an outpost does once its content is present.
  static void OnGameDownloaded(Toy* toy, const ui::WindowReference& loading, const ui::WindowReference& window);
  // Marks the menu shell's Games button as current, resets and hides the shell (when open).
  static void CloseHud();
  // A game that cannot open is logged and the user is back on the scan view, the shell
  // usable again.
  static void GameFailed(const std::string& toyName, const std::string& why);

 private:
  static engine::Routine OpenGameRoutine(std::string toyName, bool outpost, ui::WindowReference loading,
                                         ui::WindowReference window);
};

}  // namespace ca::zepho
