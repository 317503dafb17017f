/*
 * Carries a window through its open and its later close, using a state for the phase and a status
 * that is None while work is going on. An open builds the window from a template or the content
 * system; Instantiated then fits it to its layer and queues the handle, and the layer awaits
 * Dequeue, which acts on the state it finds. Closing an active window queues the same handle
 * again, so Dequeue runs a second time for it. Each ending sets the status before the callbacks
 * run, so a callback sees the finished result. Re-showing an open window bypasses the queue.
 */
#include "framework/ui/window_handle.h"

#include <exception>
#include <stdexcept>

#include "framework/kit/rect_transform_extensions.h"
#include "framework/ui/ui.h"
#include "framework/ui/ui_blocker.h"
#include "framework/ui/window.h"
#include "framework/ui/window_layer.h"
#include "platform/content/addressables.h"
#include "platform/engine/log.h"
#include "platform/ui/rect_transform.h"

namespace ca::zepho::ui {

using engine::Debug;
using engine::GameObject;
using engine::content::Addressables;

namespace {

// Waits for a transition that a window gave: to its end, or one frame when it gave none.
engine::Routine WaitFor(engine::Coroutine transition) {
  if (transition.IsRunning()) co_await transition;
  else co_await engine::NextFrame();
}

// Runs a window's Init; an error is reported with the window's name and does not stop the
// show. Gives whether it returned normally.
bool RunInit(Window* window, const std::any& parameter) {
  // Callers clear the stored parameter only on true, so after a failed Init the handle still holds
  // it.
  try {
    window->Init(parameter);
    return true;
  } catch (const std::exception& e) {
    Debug::LogError("Init of window '" + window->name() + "' failed: " + e.what());
  } catch (...) {
    Debug::LogError("Init of window '" + window->name() + "' failed");
  }
  return false;
}

}  // namespace

WindowHandle::WindowHandle(std::string key, std::any parameter, Action callback, bool show)
    : _keyValue(std::move(key)), _callback(std::move(callback)), _showValue(show), _parameterValue(std::move(parameter)) {}

Window* WindowHandle::_window() const { return _windowValue.get(); }

// The text handed to callbacks: the key stands in while there is no window, as before
// instantiation or after Discard.
std::string WindowHandle::Owner() const {
  if (Window* w = _windowValue.get()) return w->name();
  return _keyValue;
}

// Leaves the state untouched, so Close recognises a failed open by its status no longer being
// None.
void WindowHandle::Fail(Error error) {
  _statusValue = Status::Failed;
  _errorValue = error;
  _callback.Invoke(Owner());
}

void WindowHandle::KeyUnvalid() { Fail(Error::KeyInvalid); }

void WindowHandle::PrefabNull() { Fail(Error::PrefabNull); }

void WindowHandle::ShowExisting(Window* window) {
  _windowValue = window;
  // Marks that another handle owns this window; Close reads it to pass the request on instead of
  // closing through this handle.
  _reshow = true;
  if (UI* ui = UI::Instance()) _layerValue = ui->LayerOf(window)->weak_from_this();
  _stateValue = State::Opening;
  _statusValue = Status::None;
  if (RunInit(window, _parameterValue)) _parameterValue.reset();
  UI::Instance()->StartCoroutine(ShowExistingRoutine());
}

engine::Routine WindowHandle::ShowExistingRoutine() {
  // Keeps the handle alive across the wait, even when the caller has dropped its pointer.
  auto self = shared_from_this();
  engine::Coroutine transition;
  if (Window* w = _window()) transition = w->Show();
  co_await WaitFor(transition);
  _stateValue = State::Active;
  _statusValue = Status::Succeeded;
  _callback.Invoke(Owner());
}

// Destroys a window that will never show (through the content system when it made it).
void WindowHandle::Discard(bool viaContent) {
  if (Window* w = _window()) {
    GameObject* o = w->gameObject();
    // Content instances are offered to ReleaseInstance first; when it gives false, the object is
    // destroyed directly, so it goes either way.
    if (!viaContent || !Addressables::ReleaseInstance(o)) engine::Object::Destroy(o);
  }
  // From here _window() gives none at once, however the engine times the destruction.
  _windowValue = nullptr;
}

void WindowHandle::InstantiateFromPrefab(const WindowPrefab& prefab) {
  GameObject* copy = nullptr;
  try {
    // A standard exception from the build leaves copy null, so it ends in the same PrefabNull
    // failure as a template that carries no Window.
    copy = GameObject::Instantiate(prefab.name, prefab.build, nullptr);
  } catch (const std::exception& e) {
    Debug::LogError("The window template '" + prefab.name + "' failed to build: " + e.what());
  }
  Window* w = copy ? copy->GetComponent<Window>() : nullptr;
  if (!w) {
    if (copy) {
      Debug::LogError("The window template '" + prefab.name + "' carries no Window; it cannot be opened");
      engine::Object::Destroy(copy);
    }
    Fail(Error::PrefabNull);
    return;
  }
  _windowValue = w;
  try {
    Instantiated();
  } catch (...) {
    // False because this copy came from GameObject::Instantiate and not from the content system.
    Discard(false);
    throw;
  }
}

engine::Routine WindowHandle::InstantiateFromAddressable() {
  auto self = shared_from_this();
  // The later Discard calls in Close and Dequeue read this to give the instance back to the
  // content system.
  _fromContent = true;
  auto op = Addressables::InstantiateAsync(_keyValue, nullptr);
  co_await op;
  if (op.Status() != engine::content::AsyncOperationStatus::Succeeded) {
    Debug::LogWarning("The window '" + _keyValue + "' could not be instantiated: " + op.OperationException());
    Fail(Error::AsyncOperationFailed);
    co_return;
  }
  GameObject* o = op.Result();
  Window* w = o ? o->GetComponent<Window>() : nullptr;
  if (!w) {
    Debug::LogError("The window template '" + _keyValue + "' carries no Window; it cannot be opened");
    if (o && !Addressables::ReleaseInstance(o)) engine::Object::Destroy(o);
    Fail(Error::AsyncOperationFailed);
    co_return;
  }
  _windowValue = w;
  if (_pendingClose) {  // closed before it existed: it never shows
    Discard(true);
    _stateValue = State::Closed;
    _statusValue = Status::Succeeded;
    // Joining the close's actions to the open's lets the single Invoke below run both. They
    // receive the key, since the window and its name are already gone.
    _callback.Add(std::move(_pendingCloseCallback));
    _pendingClose = false;
    _callback.Invoke(_keyValue);
    co_return;
  }
  // Unlike the template path, which rethrows, a standard exception here is logged and becomes a
  // failed status.
  try {
    Instantiated();
  } catch (const std::exception& e) {
    Debug::LogError("The window '" + w->name() + "' cannot be opened: " + e.what());
    Discard(true);
    Fail(Error::AsyncOperationFailed);
  }
}

void WindowHandle::Instantiated() {
  UI* ui = UI::Instance();
  if (!ui) throw std::runtime_error("the window manager is gone");
  Window* w = _window();
  WindowLayer* layer = ui->LayerOf(w);
  // Held weakly, so a handle kept by a caller does not keep the layer alive.
  _layerValue = layer->weak_from_this();
  auto* rect = w->GetComponent<engine::ui::RectTransform>();
  // Stretching the window over its layer needs a RectTransform, so a template without one gets it
  // here.
  if (!rect) rect = w->gameObject()->AddComponent<engine::ui::RectTransform>();
  RectTransformExtensions::SetAndStretchToParentSize(rect, layer->_rect());
  // Must come before AddLast: the layer may take the request at once, and both its queue and
  // Dequeue read the state to tell an open from a close.
  _stateValue = State::Opening;
  layer->AddLast(shared_from_this());
}

engine::Routine WindowHandle::Dequeue() {
  auto self = shared_from_this();
  // A strong reference for the whole routine, so the raw layer pointer stays valid across the
  // waits below.
  auto keepLayer = _layerValue.lock();
  WindowLayer* layer = keepLayer.get();
  UI* ui = layer ? layer->_instance() : nullptr;
  if (_stateValue == State::Closing) {
    if (ui) ui->SetVisibleBlocker();
    if (_closeSetBlockerVisibility && layer) layer->SetBlockerVisibilityFalse();
    // The transition is taken before the wait: a conditional inside co_await is not safe
    // with every compiler.
    engine::Coroutine transition;
    if (Window* w = _window()) transition = _closeInstant ? w->Hide(0) : w->Hide();
    co_await WaitFor(transition);
    // Destroyed only after the hide transition has ended, since the transition plays on this
    // window.
    Discard(_fromContent);
    _stateValue = State::Closed;
    _statusValue = Status::Succeeded;
    _callback.Invoke(_keyValue);
  } else if (_stateValue == State::Opening) {
    Window* w = _window();
    // The layer has already made this handle current, so NewWindow finds the window through it.
    // Running it before Init and Show means the scale and blocker are set for the window by then.
    if (layer) layer->NewWindow();
    if (w && RunInit(w, _parameterValue)) _parameterValue.reset();
    if (layer && layer->_blocker()) layer->_blocker()->SetClosing(false);
    if (ui) ui->SetVisibleBlocker();
    engine::Coroutine transition;
    // Looked up again because Init runs the window's own code, which may have destroyed it. With
    // _showValue false the window is hidden here and still becomes Active.
    if ((w = _window())) transition = _showValue ? w->Show() : w->Hide(0);
    co_await WaitFor(transition);
    _stateValue = State::Active;
    _statusValue = Status::Succeeded;
    _callback.Invoke(Owner());
    // Has to follow the change to Active: while Opening, Close would only record the request as
    // pending again.
    if (_pendingClose) ApplyPendingClose();
  } else {
    _statusValue = Status::Succeeded;
    _callback.Invoke(Owner());
  }
}

void WindowHandle::ApplyPendingClose() {
  _pendingClose = false;
  Callbacks pending = std::move(_pendingCloseCallback);
  _pendingCloseCallback = Callbacks();
  // Close replaces _callback, so the kept actions are added after it; added earlier they would be
  // dropped. The layer is still processing this handle, so the close can only queue here and
  // cannot end before the Add.
  Close(true, {}, _pendingSetBlockerVisibility, _pendingInstant);
  _callback.Add(std::move(pending));
}

WindowHandlePtr WindowHandle::Close(bool front, Action callback, bool setBlockerVisibility, bool instant) {
  auto self = shared_from_this();
  WindowLayer* layer = _layer();
  if (_reshow) {
    // This handle never owned the window: close the window through the request that does.
    if (layer && layer->_handle() && layer->_handle().get() != this && layer->_window() && layer->_window() == _window())
      return layer->_handle()->Close(front, std::move(callback), setBlockerVisibility, instant);
    Callbacks(std::move(callback)).Invoke(_keyValue);
    return nullptr;
  }
  switch (_stateValue) {
    case State::Closed:
      Callbacks(std::move(callback)).Invoke(_keyValue);
      return self;
    case State::Closing:
      // A repeated close joins the one under way; its front, blocker and instant arguments have no
      // effect.
      _callback.Add(std::move(callback));
      return self;
    case State::Active:
      if (!layer) {  // the window manager is gone, and its windows with it
        Callbacks(std::move(callback)).Invoke(_keyValue);
        return self;
      }
      // The open's actions ran when the window became Active; replacing them keeps them from
      // running again when the close ends.
      _callback.Replace(std::move(callback));
      _closeSetBlockerVisibility = setBlockerVisibility;
      _closeInstant = instant;
      _errorValue = Error::None;
      // State and status change before queueing, because the layer may start Dequeue from within
      // AddFirst or AddLast. The status going back to None also makes the handle awaitable again.
      _stateValue = State::Closing;
      _statusValue = Status::None;
      if (front) layer->AddFirst(self);
      else layer->AddLast(self);
      return self;
    case State::Opening:
      // Remove succeeds only while the request still waits. Once the layer has taken it for
      // processing it is no longer in the queue, and the close falls through to be kept as
      // pending.
      if (layer && layer->Remove(this)) {
        // Still waiting in the queue: it never shows.
        Discard(_fromContent);
        _stateValue = State::Closed;
        _statusValue = Status::Succeeded;
        _callback.Add(std::move(callback));
        _callback.Invoke(_keyValue);
        return self;
      }
      [[fallthrough]];
    case State::Empty:
      if (_statusValue != Status::None) {  // a failed open: nothing to close
        Callbacks(std::move(callback)).Invoke(_keyValue);
        return self;
      }
      // Opening now, or still being instantiated: closed as soon as that is over.
      if (!_pendingClose) {
        // The first close settles the blocker and instant choices; further ones only add their
        // action.
        _pendingClose = true;
        _pendingSetBlockerVisibility = setBlockerVisibility;
        _pendingInstant = instant;
      }
      _pendingCloseCallback.Add(std::move(callback));
      return self;
  }
  return self;
}

}  // namespace ca::zepho::ui
