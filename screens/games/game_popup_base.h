#pragma once
// The end and pause popups of the mini-games: the current dinosaur's icon, replay (the
// game's scene again, behind the loading window) and quit (back to the menu). The first
// replay or quit wins; later presses are ignored.
#include "framework/ui/window.h"
#include "framework/ui/window_reference.h"
#include "platform/content/addressables.h"
#include "platform/engine/routine.h"
#include "screens/collection/dino_icon_updated.h"

namespace ca::zepho {

class GamePopupBase : public ui::Window {
 public:
  // Shows the current dinosaur's icon (not clickable).
  void Start() override;

  void Replay();
  // Loads the game's scene again, then closes the popup at once.
  virtual engine::Routine ReplayRoutine();
  virtual void QuitGame();

  bool clicked() const { return _clicked; }

  // Template settings.
  engine::Ref<DinoIconUpdated> _dinoIcon;
  engine::content::AssetReference _gameScene;
  ui::WindowReference _loading;
  ui::WindowReference _setup;
  engine::content::AssetReference _mainSceneRef;

 protected:
  // Raises the background loading priority, opens the loading window and, once it is on
  // show, runs `next` to its end.
  engine::Routine LoadRoutine(engine::Routine next);

  bool _clicked = false;
};

}  // namespace ca::zepho
