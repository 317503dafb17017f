#pragma once
// Shortcuts into a mini-game: the game's content download, then its loading window and its
// scene (the base), or, on a dinosaur card, the game's instructions first, then the game's
// setup window in landscape with the menu's current section set to Games.
#include "framework/ui/window_reference.h"
#include "platform/content/addressables.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace ca::zepho {

class Instructions;

class GameShortcut : public engine::Behaviour {
 public:
  // The button's click.
  virtual void OpenGame();
  virtual engine::Routine OpenGameLoading();
  // For editor wiring: goes straight to the loading.
  void OnDownloadCompleted();

  engine::content::AssetLabelReference _label;
  ui::WindowReference _loadingWindow;
  ui::WindowReference _window;
  engine::content::AssetReference _scene;

 protected:
  // Downloads the label, then starts OpenGameLoading.
  void DownloadThenLoad();
  void StartLoading();
};

class GameShortcutDinoCard : public GameShortcut {
 public:
  // Subscribes to the first button among its children.
  void Start() override;
  void OpenGame() override;
  engine::Routine OpenGameLoading() override;

  const Instructions* _instructionsData = nullptr;
};

}  // namespace ca::zepho
