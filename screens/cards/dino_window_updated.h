#pragma once
// The card of a dinosaur of the current toy lines: the AR shortcuts and the video button for
// an owned dinosaur, the scan shortcut and the wishlist star for one still to be found, and
// an idle hint for either.
#include <vector>

#include "framework/ui/window_reference.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "screens/cards/dino_window_base.h"

namespace ca::zepho {

class CallToAction;
class WishlistButton;

namespace ui {
class MenuHUD;
}

class DinoWindowUpdated : public ui::DinoWindowBase {
 public:
  void Init(const std::any& parameter) override;
  void UpdateVisual() override;
  void SetVideoButton(bool active) override;
  // The scan shortcut (also the fun-facts page's). The routine runs on the menu shell: the
  // scene change removes the card.
  void OpenScan();
  engine::Routine OpenScanRoutine();

  engine::Ref<CallToAction> _movingHand;
  ui::WindowReference _scanRef;
  engine::Ref<engine::GameObject> _videoButton;
  // May be unset on this card; the Orvinet card needs it.
  engine::Ref<engine::GameObject> _arLabButton;
  engine::Ref<engine::GameObject> _scanButton;
  engine::Ref<WishlistButton> _wishlist;
  engine::Ref<CallToAction> _flare;

  ui::MenuHUD* _Hud() const;

 protected:
  engine::Ref<ui::MenuHUD> _hud;
};

}  // namespace ca::zepho
