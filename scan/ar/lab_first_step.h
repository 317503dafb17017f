#pragma once
// The lab's first-step window: on into the lab window (behind the loading window), or
// back to the film line's dinosaur card.
#include "framework/ui/window.h"
#include "framework/ui/window_reference.h"

namespace ca::zepho {

class LabFirstStep : public ui::Window {
 public:
  ui::WindowReference _labWindow;
  ui::WindowReference _loadingRef;
  ui::WindowReference _emberfallDinoWindow;

  // Opens the loading window, and the lab window once it is open.
  void FirstStepDone();
  void OpenLabWindow();
  void BackToDino();
};

}  // namespace ca::zepho
