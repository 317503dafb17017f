#pragma once
// The base of every dinosaur card window: the window that shows over a dinosaur's paddock.
#include "framework/ui/window.h"

namespace ca::zepho::ui {

class DinoWindowBase : public Window {
 public:
  // The card's video button: enabled when the dinosaur has videos, disabled when it has none
  // or they could not be fetched.
  virtual void SetVideoButton(bool /*active*/) {}
};

}  // namespace ca::zepho::ui
