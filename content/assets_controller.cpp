/*
 * Sizes a label's content and passes the size query to the base class's foreground flow, which
 * calls DownloadComplete here just before the success action.
 */
#include "content/assets_controller.h"

#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "platform/engine/engine.h"

namespace ca::zepho::assets {

namespace {
// Registers the reset hook during static initialisation; the comma expression yields true so that
// the call can initialise a constant.
const bool kResetHooked = (engine::Engine::onReset().Add([] { AssetsController::ResetForTests(); }), true);
}  // namespace

engine::Coroutine AssetsController::DownloadLabel(const engine::content::AssetLabelReference& label,
                                                  std::function<void(engine::content::AssetLabelReference)> onSuccess,
                                                  Action onFailure, bool abortableDownload) {
  (void)kResetHooked;
  return StartCoroutine(ForegroundRoutine<engine::content::AssetLabelReference>(
      AssetSizeHandle(label, false), label, std::move(onSuccess), std::move(onFailure), abortableDownload));
}

void AssetsController::DownloadComplete(const AssetSizeHandle&) { ui::UI::Close(ui::WindowLayers::Popup); }

}  // namespace ca::zepho::assets
