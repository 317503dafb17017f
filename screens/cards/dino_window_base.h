#pragma once
// The base of every dinosaur card window: the window that shows over a dinosaur's paddock.
#include "framework/ui/window.h"

namespace ca::zepho::ui {

class DinoWindowBase : public Window {};

}  // namespace ca::zepho::ui
