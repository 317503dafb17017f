#pragma once
// Swaps one window for another on the same layer behind a loading window, once: the
// loading window opens, the old window closes, the new one opens, the loading window
// closes, and the opener's object goes away.
#include "framework/ui/window.h"
#include "framework/ui/window_reference.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace ca::zepho {

class SameLayerWindowOpener : public engine::Behaviour {
 public:
  // Nothing while a swap runs.
  void Open(ui::Window* toClose, const ui::WindowReference& loading, const ui::WindowReference& toOpen);

  bool running() const { return _routine.IsRunning(); }

 private:
  engine::Routine Swap(engine::Ref<ui::Window> toClose, ui::WindowReference loading, ui::WindowReference toOpen);

  engine::Coroutine _routine;
};

}  // namespace ca::zepho
