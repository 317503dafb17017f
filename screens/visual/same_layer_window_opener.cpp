/*
 * Runs the swap as one coroutine that awaits each window step before the next, so the loading
 * window is up before the old one goes.
 */
#include "screens/visual/same_layer_window_opener.h"

#include "framework/ui/ui.h"
#include "framework/ui/window.h"
#include "framework/ui/window_handle.h"

namespace ca::zepho {

using ui::UI;
using ui::WindowHandlePtr;

void SameLayerWindowOpener::Open(ui::Window* toClose, ui::WindowReference loading, ui::WindowReference toOpen) {
  // A call during a swap is dropped, not queued.
  if (_Running()) return;
  _routine = StartCoroutine(Swap(engine::Ref<ui::Window>(toClose), std::move(loading), std::move(toOpen)));
}

engine::Routine SameLayerWindowOpener::Swap(engine::Ref<ui::Window> toClose, ui::WindowReference loading,
                                            ui::WindowReference toOpen) {
  WindowHandlePtr loadingHandle = UI::Open<ui::Window>(loading);
  co_await loadingHandle;
  // Looked up only after the wait, as the old window may have gone meanwhile; the swap then goes
  // straight on to the new one.
  if (auto* window = toClose.get()) {
    WindowHandlePtr closing = UI::Close(window);
    co_await closing;
  }
  WindowHandlePtr opening = UI::Open<ui::Window>(toOpen);
  co_await opening;
  if (auto* window = loadingHandle->_window()) {
    WindowHandlePtr closing = UI::Close(window);
    co_await closing;
  }
  engine::Object::Destroy(gameObject());
}

}  // namespace ca::zepho
