#pragma once
// The window manager: one layer per value of the app's layer enumeration, drawn one above
// the other, each with its canvas, dimming blocker and request queue; the static operations
// through which app code opens and closes windows; and the hardware back key.
//
// The layers and their scaling come from the layer content asset at "UI/UIContent". All of
// it runs on the main thread; its routines run on the manager's persistent object, so
// they go on across scene changes.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/kit/singleton.h"
#include "framework/ui/callbacks.h"
#include "framework/ui/enum.h"
#include "framework/ui/ui_content.h"
#include "framework/ui/window.h"
#include "framework/ui/window_handle.h"
#include "framework/ui/window_layer.h"
#include "framework/ui/window_prefab.h"
#include "framework/ui/window_reference.h"
#include "platform/engine/routine.h"
#include "platform/ui/camera.h"

namespace ca::zepho::ui {

class UI : public Singleton<UI> {
 public:
  using WindowLayer = ui::WindowLayer;

  static constexpr float DEFAULT_FADE_DURATION = 0.15f;
  static constexpr float CAMERA_NEAR_PLANE = 0.01f;
  static constexpr float CAMERA_FAR_PLANE = 1000.f;
  static constexpr const char* UI_CONTENT_PATH = "UI/UIContent";
  static constexpr const char* UI_LAYER_NAME = "UI";
  static constexpr const char* UI_BLOCKER_NAME = "Blocker";
  static constexpr float UI_CAMERA_DEPTH = 1000.f;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // ---- opening ----
  template <typename T>
  static WindowHandlePtr Open(const WindowReferenceBase<T>& windowRef, std::any parameter = {}, Action callback = {},
                              bool showOnOpen = true, bool overrideIfAlreadyOpen = false) {
    return OpenReference(windowRef, std::move(parameter), std::move(callback), showOnOpen, overrideIfAlreadyOpen);
  }
  // Opens a copy of a template the caller holds (none: the handle fails with PrefabNull).
  static WindowHandlePtr OpenFromPrefab(const WindowPrefab* prefab, std::any parameter = {}, Action callback = {},
                                        bool showOnOpen = true, bool overrideIfAlreadyOpen = false);

  // ---- closing ----
  static WindowHandlePtr Close(Window* window, Action callback = {}, bool instant = false);
  static WindowHandlePtr Close(Enum layer, Action callback = {});
  static WindowHandlePtr CloseInstant(Enum layer, Action callback = {});
  static WindowHandlePtr CloseInstant(Window* window, Action callback = {});
  // Closes each at once, all requests issued in list order; the action runs once all ended.
  static engine::Coroutine CloseInstant(Action callback, const std::vector<Enum>& layers);
  static engine::Coroutine CloseInstant(Action callback, const std::vector<Window*>& windows);
  template <typename T>
  static WindowHandlePtr Close(Action callback = {}) {
    return CloseFirst(GetWindow<T>(), std::move(callback), false);
  }
  template <typename T>
  static WindowHandlePtr CloseInstant(Action callback = {}) {
    return CloseFirst(GetWindow<T>(), std::move(callback), true);
  }
  template <typename T1, typename T2, typename... Rest>
  static engine::Coroutine CloseInstant(Action callback = {}) {
    std::vector<Window*> windows{GetWindow<T1>(), GetWindow<T2>(), GetWindow<Rest>()...};
    return CloseInstant(std::move(callback), windows);
  }

  // ---- finding ----
  static Window* GetWindow(Enum layer);
  static Window* GetWindow(int layer);
  static bool TryGetWindow(Enum layer, Window*& window);
  // The first window of type T on show (or in transition), from the back layer to the front.
  template <typename T>
  static T* GetWindow() {
    UI* ui = Instance();
    if (!ui) return nullptr;
    for (auto& [value, layer] : ui->_layers)
      if (auto* w = dynamic_cast<T*>(layer->_window())) return w;
    return nullptr;
  }
  template <typename T>
  static bool TryGetWindow(T*& window) {
    window = GetWindow<T>();
    return window != nullptr;
  }
  static WindowLayer* GetLayer(Enum layer);
  WindowLayer* GetWindowLayer(Enum layer);
  // The layer content as T (none when there is none; another type is an invalid cast).
  template <typename T>
  static T* GetContent() {
    UI* ui = Instance();
    if (!ui || !ui->_content) return nullptr;
    T* t = dynamic_cast<T*>(ui->_content);
    if (!t) throw std::bad_cast();
    return t;
  }
  // Waits for each handle in order (an absent one waits one frame), then runs the action.
  static engine::Coroutine YieldMany(Action callback, std::vector<WindowHandlePtr> handles);

  // ---- the manager itself ----
  // The UI camera; none in overlay mode.
  static engine::Camera* _Camera();
  const std::map<int, std::shared_ptr<WindowLayer>>& _windowLayers() const { return _layers; }
  IUIContent* _uiContent() const { return _content; }
  WindowHandlePtr CloseRoutine(Window* window, Action callback, bool setBlockerVisibility, bool instant);
  static void SetBlockers();
  void SetVisibleBlocker();
  // "UI FAILED LOAD <key>.\n" (when a key is given), then "WINDOWS : " and one line per
  // layer with a window, naming its object, back layer first.
  std::string LogCurrentWindows(const std::string& key) const;
  // The layer a window lives on (a missing layer is a std::out_of_range error).
  WindowLayer* LayerOf(const Window* window) const;
  // Throws ArrayTypeMismatchException when the value is not of the content's enumeration.
  void CheckLayerType(const Enum& layer) const;

 private:
  static WindowHandlePtr OpenReference(const engine::content::AssetReference& ref, std::any parameter,
                                       Action callback, bool showOnOpen, bool overrideIfAlreadyOpen);
  static WindowHandlePtr CloseFirst(Window* window, Action callback, bool instant);
  bool ShowIfOpen(const WindowHandlePtr& handle);
  void SetUpCamera();
  void OnBackKey();
  engine::Routine CloseAll(Action callback, std::vector<Window*> windows);
  engine::Routine WaitAll(Action callback, std::vector<WindowHandlePtr> handles);

  std::map<int, std::shared_ptr<WindowLayer>> _layers;
  IUIContent* _content = nullptr;
  engine::Ref<engine::Camera> _camera;
};

}  // namespace ca::zepho::ui
