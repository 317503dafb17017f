/*
 * Loads game and main scenes and takes a mini-game window back to the menu. The rotation, the
 * closing of windows and the scene load run in the loading window's callback, so the change
 * happens behind it.
 */
#include "screens/games/game_windows.h"

#include "core/selection/dino_selection.h"
#include "framework/mobile/device_orientation.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"

namespace ca::zepho {

using ui::UI;
using ui::WindowLayers;

engine::content::AsyncOperationHandle<engine::content::SceneInstance> GameWindows::LoadScene(
    const engine::content::AssetReference& scene) {
  return engine::content::Addressables::LoadSceneAsync(engine::content::ContentKey(scene),
                                                       engine::LoadSceneMode::Single, true);
}

void GameWindows::BackToMenu(ui::Window* window, const ui::WindowReference& loading,
                             const engine::content::AssetReference& mainScene, bool withInstructions) {
  DinoSelection::Cleanup();
  // The callback can run after this call has returned, so it owns a copy of the scene reference
  // and checks the window's Ref before closing it.
  engine::Ref<ui::Window> self(window);
  engine::content::AssetReference scene = mainScene;
  UI::Open(loading, {}, [self, scene, withInstructions] {
    mobile::DeviceOrientation::Lock(mobile::Orientation::Portrait, false);
    UI::CloseInstant(WindowLayers::Foreground);
    if (withInstructions) UI::CloseInstant(WindowLayers::Middleground);
    if (auto* w = self.get()) UI::CloseInstant(w);
    LoadScene(scene);
  });
}

}  // namespace ca::zepho
