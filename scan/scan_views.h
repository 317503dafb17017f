#pragma once
// The home scan view as the main scene carries it, and the scan window's template.
//
// Under the main scene's "Scan" set-up: the AR camera (the main camera while the view is
// shown, holding the camera picture), the controller with its AR start-up and marker
// observer on the set-up's own object, and the film line's scan animation with its DNA
// rig. The main scene's scan mode resets the animation before it shows the view.
//
// Object names under the set-up, for tests and the app host: "ARCamera", "ScanAnimation",
// "ScanAnimation/Pivot", "ScanAnimation/Pivot/DNA"; in the scan window: "Target".
//
// A mini-game's scan window carries its own scan view ("GameScan", with its AR camera and
// the film line's scan animation) over the target frame and a "Back" button: the game's
// set-up switches the view on by opening the window (its "Scan" button), and the view goes
// with the window.
#include "platform/engine/object.h"
#include "screens/screen_addresses.h"
#include "screens/templates/template_kit.h"

namespace ca::zepho {

class ScanAnimationOrvinet;

class Main;
class ScanGame;
class ScanHome;
class ScanAnimationEmberfall;
class ScanWindowGame;

struct ScanViews {
  static constexpr const char* AR_CAMERA_NAME = "ARCamera";
  static constexpr const char* ANIMATION_NAME = "ScanAnimation";
  static constexpr const char* TARGET_NAME = "Target";
  static constexpr const char* GAME_SCAN_NAME = "GameScan";
  static constexpr const char* SCAN_BUTTON_NAME = "Scan";

  // Where a game's scan leads: its loading window and the window it goes back to (the
  // game's set-up, or the soundscape's instructions); which success animation it plays.
  enum class ScanLine { Film, Vehicle };
  struct GameScan {
    ui::ScreenAddress loading;
    ui::ScreenAddress setup;
    bool soundscape = false;
    ScanLine animation = ScanLine::Film;
  };

  // Fills `scanRoot` (kept inactive while it is built, then left as it was) and hooks the
  // animation's reset into `main` (none: no hook).
  static ScanHome* BuildHomeScanView(engine::GameObject& scanRoot, Main* main);
  static ScanAnimationEmberfall* BuildEmberfallAnimation(engine::GameObject& parent);
  // The vehicle line's animation: a timeline of `seconds` whose signals gather the
  // particles, let them collide, blow them apart and flash the camera picture at its end.
  static ScanAnimationOrvinet* BuildOrvinetAnimation(engine::GameObject& parent, double seconds = 2.5);

  // The home scan window on the Loading layer, under the menu shell's scan address.
  static void RegisterScanTemplates();

  // A game's scan window on the Foreground layer (in place of the game's picker or
  // instructions) with its scan view.
  template <typename TWindow>
  static TWindow* BuildGameScanWindow(engine::GameObject& root, const GameScan& game) {
    auto* w = ui::templates::MakeWindowRoot<TWindow>(
        root, {ui::WindowLayers::Foreground, ui::Window::BackBehaviour::Custom, false, true});
    FillGameScanWindow(root, *w, game);
    return w;
  }
  static ScanGame* FillGameScanWindow(engine::GameObject& root, ScanWindowGame& window, const GameScan& game);
  // The set-up's "Scan" button: it opens the game's scan window.
  static engine::ui::Button* AddGameScanButton(engine::GameObject& parent, const ui::ScreenAddress& scanWindow,
                                               const ui::templates::Place& place);
};

}  // namespace ca::zepho
