/*
 * Awake picks one click listener from the behaviour setting, so that setting must be in place
 * before Awake. The target and the layer are read at each click, and may change later.
 */
#include "framework/ui/navigation_button.h"

#include "framework/ui/ui.h"

namespace ca::zepho::ui {

void NavigationButton::Awake() {
  Button::Awake();
  switch (_navigationBehaviour) {
    case NavigationBehaviour::DEPRECATEDOpen:
      onClick().Add([this] { UI::Open<Window>(_navigationTarget, {}, {}, true, false); });
      break;
    case NavigationBehaviour::DEPRECATEDCloseParent:
      // Without an enclosing window this passes null, which UI::Close answers by returning no
      // handle.
      onClick().Add([this] { UI::Close(GetComponentInParent<Window>(true), {}, false); });
      break;
    case NavigationBehaviour::DEPRECATEDCloseLayer:
      onClick().Add([this] { UI::Close(UI::GetWindow(_windowLayer), {}, false); });
      break;
    case NavigationBehaviour::BackButtonParent:
      onClick().Add([this] {
        if (Window* w = GetComponentInParent<Window>(true)) w->BackButton();
      });
      break;
  }
}

}  // namespace ca::zepho::ui
