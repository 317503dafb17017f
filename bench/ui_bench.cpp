// The window manager's cost per open-and-close, and the hit test of a tap through a full
// interface.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "framework/ui/canvas_group_animations.h"
#include "framework/ui/kuvo_ui_content.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "framework/ui/window_prefab.h"
#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

using ca::zepho::ui::UI;
using ca::zepho::ui::Window;
using ca::zepho::ui::WindowHandle;
using ca::zepho::ui::WindowLayers;
using ca::zepho::ui::WindowPrefab;
using engine::GameObject;

constexpr double kFrame = 1.0 / 30.0;

void StartEngine() {
  engine::EngineConfig config;
  config.dataFolder = std::filesystem::temp_directory_path() / "kuvo-ui-bench";
  std::filesystem::create_directories(config.dataFolder);
  engine::Engine::Initialize(config);
  ca::zepho::ui::KuvoUIContent::RegisterBuiltIn();
  UI::Instance();
}

// A window of `widgets` buttons in a grid over the whole screen.
WindowPrefab Grid(const std::string& name, WindowLayers layer, int widgets) {
  return WindowPrefab{name, [layer, widgets](GameObject& root) {
                        root.AddComponent<engine::ui::RectTransform>();
                        root.AddComponent<engine::ui::CanvasGroup>();
                        root.AddComponent<ca::zepho::ui::CanvasGroupAnimations>();
                        root.AddComponent<Window>()->SetWindowLayer(layer);
                        const int columns = 10;
                        int rows = (widgets + columns - 1) / columns;
                        for (int i = 0; i < widgets; ++i) {
                          GameObject* cell = GameObject::Create("Cell" + std::to_string(i), root.transform());
                          auto* r = cell->AddComponent<engine::ui::RectTransform>();
                          float u = (i % columns + 0.5f) / columns, v = (i / columns + 0.5f) / static_cast<float>(rows);
                          r->SetAnchorMin({u, v});
                          r->SetAnchorMax({u, v});
                          r->SetSizeDelta({90, 80});
                          cell->AddComponent<engine::ui::Image>();
                          cell->AddComponent<engine::ui::Button>();
                        }
                      }};
}

void StepUntil(const std::function<bool()>& done) {
  for (int i = 0; i < 100 && !done(); ++i) engine::Engine::Step(kFrame);
}

// One open and one close of a window on one layer, each run to its end (instant windows:
// a frame each, as the manager waits on a transition that gave none).
void BM_OpenAndCloseOneWindow(benchmark::State& state) {
  StartEngine();
  WindowPrefab prefab = Grid("Panel", WindowLayers::Popup, 10);
  for (auto _ : state) {
    auto h = UI::OpenFromPrefab(&prefab);
    StepUntil([&] { return h->_state() == WindowHandle::State::Active; });
    UI::Close(h->_window());
    StepUntil([&] { return h->_state() == WindowHandle::State::Closed; });
    engine::Engine::Step(kFrame);  // the closed window's object goes at the frame's end
  }
  state.SetItemsProcessed(state.iterations());
  engine::Engine::ResetForTests();
}
BENCHMARK(BM_OpenAndCloseOneWindow)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// The hit test of one tap through eight layers of 200 widgets each (1,600 graphics).
void BM_HitTestThroughEightLayers(benchmark::State& state) {
  StartEngine();
  const WindowLayers layers[] = {WindowLayers::Background, WindowLayers::Middleground, WindowLayers::Foreground,
                                 WindowLayers::HUD,        WindowLayers::Popup,        WindowLayers::Loading,
                                 WindowLayers::OverLoading, WindowLayers::Debug};
  std::vector<WindowPrefab> prefabs;
  for (WindowLayers l : layers) prefabs.push_back(Grid("Grid" + std::to_string(static_cast<int>(l)), l, 200));
  for (auto& p : prefabs) UI::OpenFromPrefab(&p);
  for (int i = 0; i < 5; ++i) engine::Engine::Step(kFrame);
  auto* es = engine::ui::EventSystem::EnsureExists();
  engine::Vector2 point(540 + 30, 960 + 20);
  std::string hit;
  for (auto _ : state) {
    auto top = es->RaycastTop(point);
    benchmark::DoNotOptimize(top);
  }
  auto top = es->RaycastTop(point);
  state.SetLabel(top.isValid() ? top.gameObject->Path() : "no hit");
  state.SetItemsProcessed(state.iterations());
  engine::Engine::ResetForTests();
}
BENCHMARK(BM_HitTestThroughEightLayers)->Unit(benchmark::kMicrosecond);

}  // namespace
