#pragma once
// Steps the card's shortcuts share: a content download through the scene's download
// controller (no failure action, not abortable), the portrait instructions window whose
// first button goes on, and opening a window and waiting for it.
#include <functional>

#include "framework/ui/window_reference.h"
#include "platform/content/addressables.h"
#include "platform/engine/routine.h"

namespace ca::zepho {

class Instructions;

namespace card_flow {

// `onSuccess` runs once the label's content is there; a declined or failed download (or no
// download controller) runs `onFailure` when given.
void DownloadLabel(const engine::content::AssetLabelReference& label, std::function<void()> onSuccess,
                   std::function<void()> onFailure = {});
// Opens the portrait instructions window with `data`; its first button runs `onFirst`.
// Without the window, `onFirst` runs at once so the shortcut still works.
void OpenInstructions(const Instructions* data, std::function<void()> onFirst);
// Opens a window (shown, reusing an open copy) and waits for the request; none: no wait.
engine::Routine OpenAndWait(const ui::WindowReference* window);

}  // namespace card_flow
}  // namespace ca::zepho
