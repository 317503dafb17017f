/*
 * Asks for confirmation of a marker's game, downloads it and then runs the function received as
 * the window parameter. Continue blocks the menu and the close button; Cancel restores both when
 * there is no controller or the download does not go through. After a success, what follows is
 * left to that function.
 */
#include "screens/home/orvinet_shortcut_popup.h"

#include "content/assets_controller.h"
#include "core/catalogue/dinosaur.h"
#include "core/selection/dino_selection.h"
#include "platform/engine/log.h"
#include "screens/menu/menu_hud.h"

namespace ca::zepho {

void OrvinetShortcutPopup::Init(const std::any& parameter) {
  Window::Init(parameter);
  // The pointer form of any_cast yields null for another type instead of throwing, so callback
  // then keeps its value.
  if (const auto* action = std::any_cast<std::function<void()>>(&parameter)) callback = *action;
  _dinoRef = dynamic_cast<DinosaurOrvinet*>(DinoSelection::_current());
  if (auto* icon = _dinoIcon.get()) icon->Init(_dino(), {});
}

void OrvinetShortcutPopup::Cancel() {
  ui::MenuHUD::UnBlock();
  // Otherwise a declined download would leave the popup with no way to close it.
  if (auto* close = _closeButton.get()) close->SetInteractable(true);
}

void OrvinetShortcutPopup::Continue() {
  ui::MenuHUD::Block();
  if (auto* close = _closeButton.get()) close->SetInteractable(false);
  auto* controller = engine::GameObject::FindObjectOfType<assets::AssetsController>();
  if (!controller) {
    engine::Debug::LogError("The dinosaur popup found no download controller");
    Cancel();
    return;
  }
  engine::Ref<OrvinetShortcutPopup> self(this);
  // Copied so that the success handler does not need the popup to be alive.
  auto after = callback;
  controller->DownloadLabel(
      _label,
      [after](const engine::content::AssetLabelReference&) {
        if (after) after();
      },
      [self] {
        if (auto* me = self.get())
          me->Cancel();
        else
          ui::MenuHUD::UnBlock();
      },
      false);
}

}  // namespace ca::zepho
