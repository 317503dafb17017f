/*
 * Looks up the enclosing window at each click; without one, the click does nothing.
 */
#include "framework/ui/back_button.h"

#include "framework/ui/window.h"

namespace ca::zepho::ui {

void BackButton::Awake() {
  Button::Awake();
  onClick().Add([this] {
    if (Window* w = GetComponentInParent<Window>(true)) w->BackButton();
  });
}

}  // namespace ca::zepho::ui
