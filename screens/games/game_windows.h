#pragma once
// What every mini-game window does to leave the game for the menu, and the load priority
// of the game and main scenes.
#include "framework/ui/window.h"
#include "framework/ui/window_reference.h"
#include "platform/content/addressables.h"

namespace ca::zepho {

class GameWindows {
 public:
  static constexpr int SCENE_PRIORITY = 100;

  // Back to the menu: the current dinosaur is cleared and the loading window opens; once
  // it is on show the screen turns to portrait, the Foreground layer and `window` close
  // at once and the main scene loads in its place. `withInstructions`: the Middleground
  // layer, where a setup window keeps its game's instructions, closes too.
  static void BackToMenu(ui::Window* window, const ui::WindowReference& loading,
                         const engine::content::AssetReference& mainScene, bool withInstructions = false);
  // A game or main scene, alone and activated on load (the content system takes no
  // priority per load: SCENE_PRIORITY is the one the scenes are meant to load with).
  static engine::content::AsyncOperationHandle<engine::content::SceneInstance> LoadScene(
      const engine::content::AssetReference& scene);
};

}  // namespace ca::zepho
