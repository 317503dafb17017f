#pragma once
// The fun-facts page of a dinosaur card of the current lines; the current-dinosaur
// selection closes it when the user moves to another dinosaur.
#include "framework/ui/window.h"

namespace ca::zepho::ui {

class FunFactsUpdated : public Window {};

}  // namespace ca::zepho::ui
