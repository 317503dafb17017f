/*
 * Manages the layers and the requests to open and close windows on them. Awake loads the content
 * asset, sets up a camera unless the canvases are overlays, and makes one layer per name. Opening
 * first builds a handle that carries the parameter and callback, then fails it, attaches it to a
 * window already open, or starts an instantiation. Closing finds the window's layer and passes the
 * work to the handle that owns the window. The static functions fetch the instance and cope with
 * there being none, as when the application quits.
 */
#include "framework/ui/ui.h"

#include <stdexcept>

#include "framework/kit/component_extensions.h"
#include "framework/ui/ui_blocker.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"

namespace ca::zepho::ui {

using engine::Debug;
using State = WindowHandle::State;

namespace {
// Keeps prefab keys apart from addressable ones: a prefab named Shop gets the key "prefab:Shop",
// so an open window with the runtime key "Shop" is not taken for it.
const std::string kPrefabKey = "prefab:";
}  // namespace

// ---- creation ----

void UI::Awake() {
  Singleton<UI>::Awake();
  if (IsDestroyed()) return;  // a second manager removed itself
  SetEnabled(true);
  engine::Object* asset = engine::Resources::Load<engine::Object>(UI_CONTENT_PATH);
  _content = dynamic_cast<IUIContent*>(asset);
  // The cast gives null both for a missing asset and for one that is not UI content, so both end
  // here.
  if (!_content) throw NullReferenceException(std::string("UICONTENT WRONG : ") + UI_CONTENT_PATH);
  if (!_content->_CanvasInOverlay()) SetUpCamera();
  std::vector<std::string> names = _content->GetWindowLayers();
  int renderingLayer = engine::LayerMask::NameToLayer(UI_LAYER_NAME);
  for (size_t i = 0; i < names.size(); ++i) {
    // The map is keyed by the enumeration's value, while the layer receives its position in the
    // name list; the two may differ.
    int key = _content->GetEnumValueFromName(names[i]);
    _layers[key] = std::make_shared<WindowLayer>(this, static_cast<int>(i), names[i], renderingLayer);
  }
}

void UI::SetUpCamera() {
  auto* camera = ComponentExtensions::GetOrAddComponent<engine::Camera>(gameObject());
  int uiLayer = engine::LayerMask::NameToLayer(UI_LAYER_NAME);
  // An unknown layer name gives a negative index, which must not be used as a shift; the camera
  // then draws nothing. Layer 5 gives the mask 32.
  camera->SetCullingMask(uiLayer >= 0 ? (1 << uiLayer) : 0);
  camera->SetOrthographic(true);
  camera->SetClearFlags(engine::Camera::ClearFlags::Nothing);
  camera->SetDepth(UI_CAMERA_DEPTH);
  camera->SetUseOcclusionCulling(false);
  // The orthographic size is half the view's height, so a reference height of 1920 gives 960 and
  // one world unit matches one reference unit.
  camera->SetOrthographicSize(_content->_Default()._refResolutionOverride.y / 2.f);
  camera->SetFarClipPlane(CAMERA_FAR_PLANE);
  camera->SetNearClipPlane(CAMERA_NEAR_PLANE);
  // The overlay settings apply only under a render pipeline; the main camera can then stack this
  // one.
  if (!engine::GraphicsSettings::renderPipeline().empty()) {
    auto* data = ComponentExtensions::GetOrAddComponent<engine::PipelineCameraData>(gameObject());
    if (!data) throw std::runtime_error("The UI camera has no render pipeline settings");
    data->SetRenderType(engine::PipelineCameraData::RenderType::Overlay);
    data->SetRenderShadows(false);
  }
  // Stays unset for overlay canvases, and _Camera then returns null.
  _camera = camera;
}

void UI::OnDestroy() { _layers.clear(); }

engine::Camera* UI::_Camera() {
  UI* ui = Instance();
  return ui ? ui->_camera.get() : nullptr;
}

// ---- look-ups ----

void UI::CheckLayerType(const Enum& layer) const {
  if (!_content) return;
  // Values of two enumerations can share a number, so looking up the number alone could find an
  // unrelated layer.
  if (layer.type() != _content->GetLayersEnumType())
    throw ArrayTypeMismatchException("The layer value is not of the layer enumeration of the UI content");
}

// Throws for a window whose layer does not exist, where the look-ups by layer value return null.
UI::WindowLayer* UI::LayerOf(const Window* window) const {
  auto it = _layers.find(window->_Layer());
  if (it == _layers.end())
    throw std::out_of_range("The window '" + window->name() + "' names the layer " + std::to_string(window->_Layer()) +
                            ", which does not exist");
  return it->second.get();
}

UI::WindowLayer* UI::GetWindowLayer(Enum layer) {
  CheckLayerType(layer);
  auto it = _layers.find(layer.value());
  return it == _layers.end() ? nullptr : it->second.get();
}

UI::WindowLayer* UI::GetLayer(Enum layer) {
  UI* ui = Instance();
  return ui ? ui->GetWindowLayer(layer) : nullptr;
}

// Takes a bare number and so cannot check the enumeration; the Enum overload checks the type and
// then calls this one.
Window* UI::GetWindow(int layer) {
  UI* ui = Instance();
  if (!ui) return nullptr;
  auto it = ui->_layers.find(layer);
  if (it == ui->_layers.end()) return nullptr;
  return it->second->_window();
}

Window* UI::GetWindow(Enum layer) {
  UI* ui = Instance();
  if (!ui) return nullptr;
  ui->CheckLayerType(layer);
  return GetWindow(layer.value());
}

// False means no window is there; a value of the wrong enumeration still throws when a manager
// exists.
bool UI::TryGetWindow(Enum layer, Window*& window) {
  window = GetWindow(layer);
  return window != nullptr;
}

// ---- opening ----

bool UI::ShowIfOpen(const WindowHandlePtr& handle) {
  for (auto& [value, layer] : _layers) {
    const WindowHandlePtr& cur = layer->_handle();
    // Only a layer's current handle is compared, and only once it is active, so a window that is
    // queued or still opening does not match. On a match the new handle takes over the existing
    // window and no second one is made.
    if (cur && cur->_state() == State::Active && cur->_window() && cur->_key() == handle->_key()) {
      handle->ShowExisting(cur->_window());
      return true;
    }
  }
  return false;
}

WindowHandlePtr UI::OpenReference(const engine::content::AssetReference& ref, std::any parameter, Action callback,
                                  bool showOnOpen, bool overrideIfAlreadyOpen) {
  // The handle is made before the checks, so the caller gets one on every path and failures are
  // reported through it.
  auto handle = std::make_shared<WindowHandle>(ref.RuntimeKey(), std::move(parameter), std::move(callback), showOnOpen);
  if (!ref.RuntimeKeyIsValid()) {
    handle->KeyUnvalid();
    return handle;
  }
  UI* ui = Instance();
  if (!ui) {
    Debug::LogWarning("No window manager to open '" + ref.RuntimeKey() + "' (the application is quitting)");
    handle->Fail(WindowHandle::Error::AsyncOperationFailed);
    return handle;
  }
  if (!overrideIfAlreadyOpen && ui->ShowIfOpen(handle)) return handle;
  // Runs as a coroutine on the manager, so the handle may be returned before its window exists.
  ui->StartCoroutine(handle->InstantiateFromAddressable());
  return handle;
}

WindowHandlePtr UI::OpenFromPrefab(const WindowPrefab* prefab, std::any parameter, Action callback, bool showOnOpen,
                                   bool overrideIfAlreadyOpen) {
  // The prefab is tested here as well because its name is read before the null check below.
  auto handle = std::make_shared<WindowHandle>(prefab ? kPrefabKey + prefab->name : std::string(), std::move(parameter),
                                               std::move(callback), showOnOpen);
  if (!prefab) {
    handle->PrefabNull();
    return handle;
  }
  UI* ui = Instance();
  if (!ui) {
    Debug::LogWarning("No window manager to open '" + prefab->name + "' (the application is quitting)");
    handle->Fail(WindowHandle::Error::AsyncOperationFailed);
    return handle;
  }
  if (!overrideIfAlreadyOpen && ui->ShowIfOpen(handle)) return handle;
  handle->InstantiateFromPrefab(*prefab);
  return handle;
}

// ---- closing ----

WindowHandlePtr UI::CloseRoutine(Window* window, Action callback, bool setBlockerVisibility, bool instant) {
  // There are three cases: the window is showing, it waits in the queue, or the layer does not
  // have it. In the last the callback still runs, at once, and no handle is returned.
  WindowLayer* layer = LayerOf(window);
  if (layer->_handle() && layer->_window() == window)
    return layer->_handle()->Close(false, std::move(callback), setBlockerVisibility, instant);
  // Never the other window that is showing: a window still waiting in the queue is taken out.
  if (WindowHandlePtr queued = layer->Queued(window))
    return queued->Close(false, std::move(callback), setBlockerVisibility, instant);
  Callbacks(std::move(callback)).Invoke(window->name());
  return nullptr;
}

WindowHandlePtr UI::Close(Window* window, Action callback, bool instant) {
  // The window is tested through the reference before any of its members are read. A caller still
  // gets its callback when there is nothing to close.
  engine::Ref<Window> alive(window);
  UI* ui = Instance();
  if (!alive || !ui) {
    Callbacks(std::move(callback)).Invoke("none");
    return nullptr;
  }
  return ui->CloseRoutine(window, std::move(callback), true, instant);
}

WindowHandlePtr UI::Close(Enum layer, Action callback) { return Close(GetWindow(layer), std::move(callback), false); }

WindowHandlePtr UI::CloseInstant(Enum layer, Action callback) {
  return Close(GetWindow(layer), std::move(callback), true);
}

WindowHandlePtr UI::CloseInstant(Window* window, Action callback) { return Close(window, std::move(callback), true); }

WindowHandlePtr UI::CloseFirst(Window* window, Action callback, bool instant) {
  if (!window) {
    Callbacks(std::move(callback)).Invoke("none");
    return nullptr;
  }
  return Close(window, std::move(callback), instant);
}

engine::Coroutine UI::CloseInstant(Action callback, const std::vector<Enum>& layers) {
  std::vector<Window*> windows;
  // Layers are resolved to windows now, so a window that arrives on one of them later is not
  // closed. An empty layer adds null, which CloseAll skips.
  for (const Enum& l : layers) windows.push_back(GetWindow(l));
  return CloseInstant(std::move(callback), windows);
}

engine::Coroutine UI::CloseInstant(Action callback, const std::vector<Window*>& windows) {
  UI* ui = Instance();
  if (!ui) {
    Callbacks(std::move(callback)).Invoke("none");
    return {};
  }
  // The coroutine can outlive the caller's vector, so it gets a list of its own.
  std::vector<Window*> copy = windows;
  return ui->StartCoroutine(ui->CloseAll(std::move(callback), std::move(copy)));
}

engine::Routine UI::CloseAll(Action callback, std::vector<Window*> windows) {
  std::vector<WindowHandlePtr> handles;
  // Every close is started before the first is awaited, so they overlap and the wait is not the
  // sum of them all.
  for (Window* w : windows) handles.push_back(w ? CloseInstant(w) : nullptr);
  co_await WaitAll(std::move(callback), std::move(handles));
}

engine::Coroutine UI::YieldMany(Action callback, std::vector<WindowHandlePtr> handles) {
  UI* ui = Instance();
  if (!ui) {
    Callbacks(std::move(callback)).Invoke("none");
    return {};
  }
  return ui->StartCoroutine(ui->WaitAll(std::move(callback), std::move(handles)));
}

engine::Routine UI::WaitAll(Action callback, std::vector<WindowHandlePtr> handles) {
  // Awaiting the handles one after another suffices: the callback runs once, after the last of
  // them.
  for (const auto& h : handles) co_await h;
  Callbacks(std::move(callback)).Invoke("several windows");
}

// ---- blockers and the back key ----

void UI::SetBlockers() {
  if (UI* ui = Instance()) ui->SetVisibleBlocker();
}

void UI::SetVisibleBlocker() {
  // Walking back from the last layer, the first one that qualifies shows its blocker and those
  // after it hide theirs. If the last layer is closing, its blocker is hidden and the next
  // qualifying layer gets the visible one. A locked blocker is left as it is and does not use up
  // the turn.
  bool visible = true;
  for (auto it = _layers.rbegin(); it != _layers.rend(); ++it) {
    WindowLayer& layer = *it->second;
    UIBlocker* blocker = layer._blocker();
    if (!blocker) continue;
    if (layer._isClosing()) {
      blocker->SetClosing(true);
      blocker->SetVisibility(false);
    } else if (Window* w = layer._window(); w && w->attachBlocker() && !blocker->_Locked()) {
      blocker->SetVisibility(visible);
      visible = false;
    }
  }
}

void UI::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnBackKey();
}

void UI::OnBackKey() {
  for (auto it = _layers.rbegin(); it != _layers.rend(); ++it) {
    WindowLayer& layer = *it->second;
    // A busy layer swallows the key, so a press during a transition does not reach the layers that
    // come after it in this walk.
    if (layer._isBusy()) return;  // a window is opening or closing there
    // Layers that do not accept the key are passed over; the first that does handles it alone, so
    // one press acts on one window.
    if (layer._isBackValid()) {
      layer._window()->BackButton();
      return;
    }
  }
}

std::string UI::LogCurrentWindows(const std::string& key) const {
  std::string text;
  // The failure line appears only with a key; without one the text is just the list of current
  // windows.
  if (!key.empty()) text += "UI FAILED LOAD " + key + ".\n";
  text += "WINDOWS : ";
  for (const auto& [value, layer] : _layers)
    if (Window* w = layer->_window()) text += "\n" + w->gameObject()->name();
  Debug::Log(text);
  return text;
}

}  // namespace ca::zepho::ui
