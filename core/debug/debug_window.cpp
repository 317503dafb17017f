/*
 * Builds the debug overlay in code and keeps its lines of text current. Template creates the
 * window and its texts; Start then launches a coroutine that fills in the environment details once
 * the build number is known. Update rewrites the running time on each call, and the frame rate and
 * loading priority on a timer. The device space line changes only when SetDeviceSpace is called.
 * Writes go through one helper that skips a text that is gone.
 */
#include "core/debug/debug_window.h"

#include <cmath>

#include "backend/appcms/app_environment.h"
#include "backend/appcms/native_system_locale.h"
#include "backend/update/ota.h"
#include "content/size_format.h"
#include "core/debug/cheat.h"
#include "framework/ui/canvas_group_animations.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "platform/engine/engine.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace ca::zepho {

using engine::Application;
using engine::GameObject;
using engine::Time;

namespace {
engine::ui::Text* AddText(GameObject& root, const char* name) {
  auto* o = GameObject::Create(name, root.transform());
  o->AddComponent<engine::ui::RectTransform>();
  return o->AddComponent<engine::ui::Text>();
}

void SetText(const engine::Ref<engine::ui::Text>& text, std::string value) {
  if (auto* t = text.get()) t->SetText(std::move(value));
}
}  // namespace

const ui::WindowPrefab& DebugWindow::Template() {
  // Built on first use and kept for the rest of the program, so the pointer handed to
  // OpenFromPrefab stays valid.
  static const ui::WindowPrefab prefab{TEMPLATE_NAME, [](GameObject& root) {
    root.AddComponent<engine::ui::RectTransform>();
    root.AddComponent<engine::ui::CanvasGroup>();
    root.AddComponent<ui::CanvasGroupAnimations>();
    auto* w = root.AddComponent<DebugWindow>();
    w->SetWindowLayer(ui::WindowLayers::Debug);
    w->SetBackBehaviour(ui::Window::BackBehaviour::Ignore);
    w->_fpsText = AddText(root, "Fps");
    w->_zorlekHostText = AddText(root, "Host");
    w->_assetBundleText = AddText(root, "AssetUrl");
    w->_environmentText = AddText(root, "Environment");
    w->_versionAndBuildText = AddText(root, "VersionAndBuild");
    w->_localetext = AddText(root, "Locale");
    w->_backgroundLoadingText = AddText(root, "BackgroundLoading");
    w->_deviceSpaceText = AddText(root, "DeviceSpace");
    w->_timeSpent = AddText(root, "TimeSpent");
  }};
  return prefab;
}

bool DebugWindow::ShouldOpen() {
  // Unlike Cheat::CheatsVisible, this leaves out the gesture's flag, so holding the hot spots does
  // not make this window available.
  bool partRule = Application::isEditor() || Application::isDebugBuild() || AppEnvironment::_dev();
  return partRule && AppEnvironment::_developmentToolsAllowed();
}

ui::WindowHandlePtr DebugWindow::OpenIfAllowed() {
  // Callers must expect a null handle when the window is not allowed.
  if (!ShouldOpen()) return nullptr;
  return ui::UI::OpenFromPrefab(&Template());
}

std::string DebugWindow::PriorityName(engine::ThreadPriority priority) {
  switch (priority) {
    case engine::ThreadPriority::Low:
      return "Low";
    case engine::ThreadPriority::BelowNormal:
      return "BelowNormal";
    case engine::ThreadPriority::Normal:
      return "Normal";
    case engine::ThreadPriority::High:
      return "High";
  }
  // Reached for a value outside the named ones, which is shown as its number.
  return std::to_string(static_cast<int>(priority));
}

void DebugWindow::Start() { StartCoroutine(ShowEnvironment()); }

engine::Routine DebugWindow::ShowEnvironment() {
  while (AppEnvironment::_BuildNumber().empty()) co_await engine::NextFrame();
  // Until the build number arrives, the loop above checks once a frame and these lines stay
  // unfilled.
  SetText(_environmentText, AppEnvironment::_environmentName());
  SetText(_versionAndBuildText, Application::version() + "_" + AppEnvironment::_BuildNumber());
  // Looked up, not asked for: asking would bring the backend client back after start-up
  // destroyed it.
  if (auto* ota = GameObject::FindObjectOfType<Zorlek::Ota>()) SetText(_zorlekHostText, ota->host());
  SetText(_assetBundleText, AppEnvironment::_assetUrl());
  SetText(_localetext, NativeSystemLocale::GetNativeSystemLocale());
}

void DebugWindow::Update() {
  float now = Time::unscaledTime();
  if (now > _timer) {
    // The rate comes from this single frame, not from an average: a frame of 0.02 seconds shows as
    // 50. A zero frame time gives 0 instead of a division by zero.
    double frame = Time::unscaledDeltaTime();
    // The frame time is a float: at 30 frames a second 1 / dt lands a hair under 30, which
    // must still count as 30.
    _fps = frame > 0 ? static_cast<int>(1.0 / frame + 1e-3) : 0;
    // The next refresh is counted from now and not from the missed deadline, so a long stall
    // causes one refresh, not a burst.
    _timer = now + REFRESH_RATE;
    SetText(_fpsText, "FPS: " + std::to_string(_fps));
    SetText(_backgroundLoadingText, PriorityName(Application::backgroundLoadingPriority()));
  }
  // The cast drops the fraction, so 75.9 seconds shows as "TimeSpent75".
  SetText(_timeSpent, "TimeSpent" + std::to_string(static_cast<std::int64_t>(Time::realtimeSinceStartup())));
}

void DebugWindow::SetDeviceSpace(std::int64_t space) {
  // The value is scaled first, and only the _size part of the result is shown.
  SetText(_deviceSpaceText, "Space : " + std::to_string(addressables::SizeFormatMath::ConvertToMostCompactFormat(space)._size));
}

}  // namespace ca::zepho
