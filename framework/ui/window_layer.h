#pragma once
// One layer of the window manager (UI::WindowLayer): a full-screen canvas with its blocker,
// its canvas scaler, the request in process (or the window on show) and a first-in,
// first-out queue of waiting requests.
//
// The layer works through its requests strictly one at a time: while one is in process
// (opening or closing) no other starts, whatever arrives meanwhile waits in the queue in
// arrival order, and the queue moves on as soon as the request in process ends. An open
// that becomes due while a window shows first closes that window (its close jumps the
// queue).
#include <deque>
#include <memory>
#include <string>

#include "framework/mobile/orientation.h"
#include "framework/ui/callbacks.h"
#include "framework/ui/window_handle.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"

namespace ca::zepho::ui {

class UI;
class UIBlocker;
class Window;

class WindowLayer : public std::enable_shared_from_this<WindowLayer> {
 public:
  WindowLayer(UI* instance, int index, const std::string& name, int renderingLayer);
  ~WindowLayer();
  WindowLayer(const WindowLayer&) = delete;
  WindowLayer& operator=(const WindowLayer&) = delete;

  // Raised with the new window when a window starts opening, with none when the layer empties.
  engine::Event<Window*>& _onWindowChanged() { return _onWindowChangedEvent; }

  const WindowHandlePtr& _handle() const { return _current; }
  engine::ui::RectTransform* _rect() const { return _rectValue.get(); }
  UIBlocker* _blocker() const;
  UI* _instance() const { return _instanceValue; }
  engine::ui::CanvasScaler* _scaler() const { return _scalerValue.get(); }
  const std::deque<WindowHandlePtr>& _handles() const { return _queue; }
  const std::string& name() const { return _name; }

  Window* _window() const;
  std::string _key() const;
  bool _isBusy() const;
  bool _isClosing() const;
  bool _isBackValid() const;
  // True while a request of this layer is being processed.
  bool _isProcessing() const { return _processing; }

  void RefreshScale(mobile::Orientation orientation);
  void NewWindow();

  void AddLast(WindowHandlePtr handle);
  void AddFirst(WindowHandlePtr handle);
  void TryDequeueFirst();
  engine::Routine DequeueReoutine();
  // Closes the current window (none, and the action run at once, when there is none).
  WindowHandlePtr Close(bool front, Action callback, bool setBlockerVisibility, bool instant);
  void SetBlockerVisibilityFalse();
  // Takes a waiting request out of the queue; false when it is not there.
  bool Remove(const WindowHandle* handle);
  // The waiting request of a window (none when it is not queued).
  WindowHandlePtr Queued(const Window* window) const;

 private:
  engine::Event<Window*> _onWindowChangedEvent;
  WindowHandlePtr _current;
  engine::Ref<engine::ui::RectTransform> _rectValue;
  engine::Ref<UIBlocker> _blockerValue;
  UI* _instanceValue;
  engine::Ref<engine::ui::CanvasScaler> _scalerValue;
  std::deque<WindowHandlePtr> _queue;
  std::string _name;
  bool _processing = false;
  engine::Event<mobile::Orientation>* _orientationEvent = nullptr;
  engine::ListenerId _orientationListener = 0;
};

}  // namespace ca::zepho::ui
