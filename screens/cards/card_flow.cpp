/*
 * Helpers that carry a shortcut from one step to the next through callbacks or an awaited routine.
 * Each copes with a missing controller or window itself: the download reports failure, the
 * instructions are skipped and the wait ends at once.
 */
#include "screens/cards/card_flow.h"

#include <any>
#include <vector>

#include "content/assets_controller.h"
#include "framework/ui/kuvo_ui_content.h"
#include "framework/ui/ui.h"
#include "platform/engine/log.h"
#include "screens/windows/instructions.h"

namespace ca::zepho::card_flow {

using engine::operator co_await;

void DownloadLabel(const engine::content::AssetLabelReference& label, std::function<void()> onSuccess,
                   std::function<void()> onFailure) {
  auto* controller = engine::GameObject::FindObjectOfType<assets::AssetsController>();
  if (!controller) {
    engine::Debug::LogError("No download controller in the scene for the content '" + label.labelString() + "'");
    if (onFailure) onFailure();
    return;
  }
  // The wrapper drops the label the controller passes, which onSuccess doesn't take, and allows
  // for an empty onSuccess.
  controller->DownloadLabel(
      label, [onSuccess = std::move(onSuccess)](engine::content::AssetLabelReference) {
        if (onSuccess) onSuccess();
      },
      std::move(onFailure), false);
}

void OpenInstructions(const Instructions* data, std::function<void()> onFirst) {
  const ui::WindowReference* window = ui::KuvoUIContent::GetInstructionsWindow();
  if (!window) {
    engine::Debug::LogWarning("No instructions window: the shortcut goes on without its instructions");
    if (onFirst) onFirst();
    return;
  }
  // The callbacks are a list by button; this one has a single entry, for the first button.
  std::vector<Instructions::Action> callbacks{std::move(onFirst)};
  ui::UI::Open(*window, std::any(Instructions::Options(data, {}, std::move(callbacks))));
}

engine::Routine OpenAndWait(const ui::WindowReference* window) {
  // Ending here lets a caller await the routine without testing its window first.
  if (!window) co_return;
  ui::WindowHandlePtr opened = ui::UI::Open(*window, {}, {}, true, false);
  co_await opened;
}

}  // namespace ca::zepho::card_flow
