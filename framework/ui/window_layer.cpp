/*
 * Works through the window requests of one canvas. AddLast and AddFirst queue a handle and call
 * TryDequeueFirst, which makes the front one current and starts DequeueReoutine; that routine
 * awaits the handle's Dequeue and then calls TryDequeueFirst again, so the queue drains itself.
 * _current stays set after an open ends, because it also stands for the window on show, and is
 * cleared once its handle is Closed. Canvas scaling follows the current window and is refreshed
 * when a window starts opening and when the device turns.
 */
#include "framework/ui/window_layer.h"

#include <algorithm>

#include "framework/mobile/device_orientation.h"
#include "framework/ui/ui.h"
#include "framework/ui/ui_blocker.h"
#include "framework/ui/window_scaler.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"

namespace ca::zepho::ui {

using engine::GameObject;
using mobile::DeviceOrientation;
using mobile::Orientation;

WindowLayer::WindowLayer(UI* instance, int index, const std::string& name, int renderingLayer)
    : _instanceValue(instance), _name(name) {
  GameObject* o = GameObject::Create(name, instance->transform());
  auto* canvas = o->AddComponent<engine::ui::Canvas>();
  o->AddComponent<engine::ui::GraphicRaycaster>();
  auto* scaler = o->AddComponent<engine::ui::CanvasScaler>();

  GameObject* blocker = GameObject::Create(UI::UI_BLOCKER_NAME, o->transform());
  _blockerValue = blocker->AddComponent<UIBlocker>();

  o->SetLayer(renderingLayer);
  blocker->SetLayer(renderingLayer);
  IUIContent* content = instance->_uiContent();
  if (content && content->_CanvasInOverlay()) {
    canvas->SetRenderMode(engine::ui::RenderMode::ScreenSpaceOverlay);
  } else {
    canvas->SetRenderMode(engine::ui::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(UI::_Camera());
  }
  canvas->SetSortingOrder(index);

  _scalerValue = scaler;
  scaler->SetUiScaleMode(engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  _rectValue = canvas->rectTransform();

  RefreshScale(DeviceOrientation::_current());
  _orientationEvent = &DeviceOrientation::_onOrientationChanged();
  // The listener captures this, so the destructor has to remove it; otherwise a later orientation
  // change would call into a destroyed layer.
  _orientationListener = _orientationEvent->Add([this](Orientation o) { RefreshScale(o); });
}

WindowLayer::~WindowLayer() {
  if (_orientationEvent) _orientationEvent->Remove(_orientationListener);
}

UIBlocker* WindowLayer::_blocker() const { return _blockerValue.get(); }
Window* WindowLayer::_window() const { return _current ? _current->_window() : nullptr; }
std::string WindowLayer::_key() const { return _current ? _current->_key() : std::string(); }
bool WindowLayer::_isBusy() const { return _current && _current->_state() != WindowHandle::State::Active; }
bool WindowLayer::_isClosing() const { return _current && _current->_state() == WindowHandle::State::Closing; }
bool WindowLayer::_isBackValid() const {
  Window* w = _window();
  return w && w->_BackBehaviour() != Window::BackBehaviour::Ignore;
}

void WindowLayer::RefreshScale(Orientation orientation) {
  Window* w = _window();
  // The options depend on the window, so an empty layer, as during construction, leaves the scaler
  // alone until NewWindow runs.
  if (!w) return;
  bool landscape = orientation != Orientation::Portrait;
  const LayerOptions* options = nullptr;
  WindowScaler* ws = w->_Scaler();
  // A window's own override wins over the content's options.
  if (ws && ws->_OverrideCanvasScaler()) {
    options = &ws->GetCanvasScaler(orientation);
  } else if (IUIContent* content = _instanceValue->_uiContent()) {
    // The landscape options need both the per-orientation setting and a non-portrait device; in
    // every other case the default ones apply.
    options = content->_overrideScalerPerOrientation() && landscape ? &content->_Landscape() : &content->_Default();
  }
  if (options) options->ApplyTo(_scalerValue.get());
}

void WindowLayer::NewWindow() {
  Window* w = _window();
  _onWindowChangedEvent.Invoke(w);
  RefreshScale(DeviceOrientation::_current());
  if (auto* b = _blockerValue.get()) b->Set(w);
}

void WindowLayer::AddLast(WindowHandlePtr handle) {
  _queue.push_back(std::move(handle));
  TryDequeueFirst();
}

// Goes ahead of the waiting requests, but still waits for the one in process.
void WindowLayer::AddFirst(WindowHandlePtr handle) {
  _queue.push_front(std::move(handle));
  TryDequeueFirst();
}

void WindowLayer::TryDequeueFirst() {
  // One request at a time: the one in process takes the next when it ends.
  if (_queue.empty() || _processing) return;
  // With A on show and an open for B at the front, Close puts A's handle before B and starts it
  // through AddFirst, hence the return. When A is closed, _current is cleared and B starts on the
  // next pass.
  if (_queue.front()->_state() == WindowHandle::State::Opening && _window()) {
    Close(true, {}, false, false);
    return;
  }
  _current = _queue.front();
  _queue.pop_front();
  // Set before the routine starts, so a request arriving before its first step already finds the
  // layer occupied.
  _processing = true;
  _instanceValue->StartCoroutine(DequeueReoutine());
}

engine::Routine WindowLayer::DequeueReoutine() {
  _processing = true;
  WindowHandlePtr handle = _current;
  co_await handle->Dequeue();
  // Cleared before TryDequeueFirst, which would otherwise return at once and leave the queue
  // standing.
  _processing = false;
  if (_current && _current->_state() == WindowHandle::State::Closed) {
    _current = nullptr;
    _onWindowChangedEvent.Invoke(nullptr);
  }
  TryDequeueFirst();
}

WindowHandlePtr WindowLayer::Close(bool front, Action callback, bool setBlockerVisibility, bool instant) {
  if (!_window()) {
    if (callback) Callbacks(std::move(callback)).Invoke(_name);
    return nullptr;
  }
  // A window can only come from _current, so it is set here.
  return _current->Close(front, std::move(callback), setBlockerVisibility, instant);
}

void WindowLayer::SetBlockerVisibilityFalse() {
  if (auto* b = _blockerValue.get()) b->SetVisibility(false);
}

// For an Opening handle, false tells Close that the request has already left the queue.
bool WindowLayer::Remove(const WindowHandle* handle) {
  auto it = std::find_if(_queue.begin(), _queue.end(), [handle](const WindowHandlePtr& h) { return h.get() == handle; });
  if (it == _queue.end()) return false;
  _queue.erase(it);
  return true;
}

// The match may be a waiting close as well as an open, since closing queues the window's same
// handle again.
WindowHandlePtr WindowLayer::Queued(const Window* window) const {
  for (const auto& h : _queue)
    if (h->_window() == window) return h;
  return nullptr;
}

}  // namespace ca::zepho::ui
