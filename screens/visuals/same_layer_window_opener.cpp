/*
 * Runs the swap as one coroutine, awaiting each open and close so that the steps never overlap.
 * The running routine is what turns away a second call.
 */
#include "screens/visuals/same_layer_window_opener.h"

#include "framework/ui/ui.h"

namespace ca::zepho {

using engine::operator co_await;
using ui::UI;

void SameLayerWindowOpener::Open(ui::Window* toClose, const ui::WindowReference& loading,
                                 const ui::WindowReference& toOpen) {
  if (_routine.IsRunning()) return;
  _routine = StartCoroutine(Swap(toClose, loading, toOpen));
}

// The references are taken by value because the coroutine outlives the call to `Open` and its
// arguments.
engine::Routine SameLayerWindowOpener::Swap(engine::Ref<ui::Window> toClose, ui::WindowReference loading,
                                            ui::WindowReference toOpen) {
  ui::WindowHandlePtr loadingHandle = UI::Open(loading, {}, {}, true, false);
  co_await loadingHandle;
  ui::WindowHandlePtr closing = UI::Close(toClose.get());
  co_await closing;
  ui::WindowHandlePtr opening = UI::Open(toOpen, {}, {}, true, false);
  co_await opening;
  // Read only now, once the new window is open, since the loading window has to stay up until
  // then.
  ui::Window* loadingWindow = loadingHandle ? loadingHandle->_window() : nullptr;
  ui::WindowHandlePtr closeLoading = UI::Close(loadingWindow);
  co_await closeLoading;
  engine::Object::Destroy(gameObject());
}

}  // namespace ca::zepho
