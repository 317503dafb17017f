#pragma once
// Swaps one window for another on the same layer behind a loading window, once: open the
// loading window, close the old window, open the new one, close the loading window, then
// destroy itself.
#include "framework/ui/window_reference.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace ca::zepho {

namespace ui {
class Window;
}

class SameLayerWindowOpener : public engine::Behaviour {
 public:
  // Does nothing while a swap runs.
  void Open(ui::Window* toClose, ui::WindowReference loading, ui::WindowReference toOpen);
  bool _Running() const { return _routine.IsRunning(); }

 private:
  engine::Routine Swap(engine::Ref<ui::Window> toClose, ui::WindowReference loading, ui::WindowReference toOpen);
  engine::Coroutine _routine;
};

}  // namespace ca::zepho
