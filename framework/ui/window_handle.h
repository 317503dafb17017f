#pragma once
// One window's life on its layer, from the open request through its show to its close.
//
// The same handle serves the open and later the close of its window; a caller waits on it
// (co_await) until the current open or close has ended, successfully or not, and its
// completion actions run then. Handles are shared: the caller, the layer's queue and the
// manager's routines each hold one.
//
// Requests the window manager leaves open are settled here:
// - A close while the window is still opening is kept and applied as soon as the window
//   turns active (both completion actions run once; the close goes to the front of its
//   layer's queue, since nothing else on the layer can go on before it).
// - A close of a window still waiting in its layer's queue takes the request out of the
//   queue: the window never shows, it is destroyed, and the open's and the close's actions
//   run. A close while an addressable window is still being instantiated does the same
//   once the instance exists.
// - A handle that re-showed an open window closes that window (its layer's current
//   request) when it is still the one on show, and otherwise only runs the action.
#include <any>
#include <coroutine>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/ui/callbacks.h"
#include "framework/ui/window_prefab.h"
#include "platform/content/async_handle.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace ca::zepho::ui {

class UI;
class Window;
class WindowLayer;

class WindowHandle : public std::enable_shared_from_this<WindowHandle> {
 public:
  enum class State : std::int32_t { Empty = 0, Opening = 1, Active = 2, Closing = 3, Closed = 4 };
  enum class Error : std::int32_t { None = 0, KeyInvalid = 1, PrefabNull = 2, AsyncOperationFailed = 3 };
  using Status = engine::content::AsyncOperationStatus;

  WindowHandle() = default;
  WindowHandle(std::string key, std::any parameter, Action callback, bool show);

  State _state() const { return _stateValue; }
  Status _status() const { return _statusValue; }
  Error _error() const { return _errorValue; }
  const std::string& _key() const { return _keyValue; }
  Window* _window() const;
  bool _show() const { return _showValue; }
  const std::any& _parameter() const { return _parameterValue; }
  // The layer the window lives on (none once the window manager is gone).
  WindowLayer* _layer() const { return _layerValue.lock().get(); }

  // As an enumerator: still running while the status is None.
  bool MoveNext() const { return _statusValue == Status::None; }
  bool keepWaiting() const { return MoveNext(); }

  // The steps of a request (the window manager calls them).
  void KeyUnvalid();
  void PrefabNull();
  void ShowExisting(Window* window);
  // Builds a copy of the template and queues it. A window whose layer does not exist is
  // an error raised to the caller (std::out_of_range), after the copy is destroyed.
  void InstantiateFromPrefab(const WindowPrefab& prefab);
  engine::Routine InstantiateFromAddressable();
  void Instantiated();
  engine::Routine Dequeue();
  std::shared_ptr<WindowHandle> Close(bool front, Action callback, bool setBlockerVisibility, bool instant);

 private:
  friend class UI;
  friend class WindowLayer;
  void Fail(Error error);
  void Discard(bool viaContent);
  engine::Routine ShowExistingRoutine();
  void ApplyPendingClose();
  std::string Owner() const;

  State _stateValue = State::Empty;
  Status _statusValue = Status::None;
  Error _errorValue = Error::None;
  std::string _keyValue;
  engine::Ref<Window> _windowValue;
  Callbacks _callback;
  bool _showValue = true;
  std::any _parameterValue;
  bool _closeSetBlockerVisibility = false;
  bool _closeInstant = false;
  std::weak_ptr<WindowLayer> _layerValue;

  bool _reshow = false;
  bool _fromContent = false;
  bool _pendingClose = false;
  bool _pendingSetBlockerVisibility = false;
  bool _pendingInstant = false;
  Callbacks _pendingCloseCallback;
};

using WindowHandlePtr = std::shared_ptr<WindowHandle>;

// Waiting on a handle in a routine: resumes in the first frame in which its open or close
// has ended (at once when it already has); an absent handle waits one frame.
struct WindowHandleAwaiter {
  WindowHandlePtr handle;
  bool await_ready() const noexcept { return handle && !handle->keepWaiting(); }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> h) {
    engine::RoutineWait wait(handle ? engine::WaitKind::Until : engine::WaitKind::Frame, engine::CurrentFrame());
    if (handle) wait.keepWaiting = [p = handle] { return p->keepWaiting(); };
    engine::SuspendRoutine(h.promise().state, h, std::move(wait));
  }
  void await_resume() const noexcept {}
};

inline WindowHandleAwaiter operator co_await(const WindowHandlePtr& handle) { return WindowHandleAwaiter{handle}; }

}  // namespace ca::zepho::ui
