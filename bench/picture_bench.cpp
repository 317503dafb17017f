// The software picture of a full phone screen (1080 x 1920) with the menu shell and a
// dinosaur card open over the AR camera picture: the cost of one picture, drawn and
// encoded.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "framework/ui/kuvo_ui_content.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "platform/ar/ar_engine.h"
#include "platform/content/addressables.h"
#include "platform/device/screen.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/render/picture/screen_picture.h"
#include "platform/render/renderer.h"
#include "platform/ui/camera.h"
#include "screens/cards/card_templates.h"
#include "screens/screen_addresses.h"
#include "screens/screen_templates.h"

namespace {

using ca::zepho::ui::UI;
using ca::zepho::ui::WindowLayers;
using ca::zepho::ui::WindowReference;

constexpr double kFrame = 1.0 / 30.0;

void Steps(int n) {
  for (int i = 0; i < n; ++i) engine::Engine::Step(kFrame);
}

// The shell and a card on a portrait phone, the camera running behind them, a model in
// front of the camera.
void OpenScreen() {
  engine::EngineConfig config;
  config.dataFolder = std::filesystem::temp_directory_path() / "kuvo-picture-bench";
  std::filesystem::create_directories(config.dataFolder);
  engine::Engine::Initialize(config);
  engine::device::Screen::Simulate(1080, 1920, 420);
  ca::zepho::ui::KuvoUIContent::RegisterBuiltIn();
  ca::zepho::ui::RegisterScreenTemplates();
  // The shell loads the main scene when it opens.
  engine::content::Addressables::RegisterScene(ca::zepho::ui::screens::MAIN_SCENE.guid, "Main", [](engine::Scene&) {});
  auto* camera = engine::GameObject::Create("ARCamera");
  camera->SetTag("MainCamera");
  camera->AddComponent<engine::Camera>();
  engine::ar::ArEngine::Initialize();
  auto* model = engine::GameObject::Create("Model")->AddComponent<engine::render::SkinnedMeshRenderer>();
  model->transform()->SetPosition({0, -1, 4});
  model->SetLocalBounds(engine::render::Bounds({0, 1, 0}, {1.5f, 2, 3}));
  UI::Open(WindowReference(ca::zepho::ui::screens::MENU_HUD.guid), std::any(false));
  Steps(30);
  UI::Open(WindowReference(ca::zepho::ui::screens::CARD_EMBERFALL.guid));
  Steps(30);
}

void BM_PictureOfAFullScreen(benchmark::State& state) {
  OpenScreen();
  for (auto _ : state) {
    engine::render::ScreenImage picture = engine::render::ScreenPicture::Draw();
    benchmark::DoNotOptimize(picture.data());
  }
  state.SetLabel(UI::GetWindow(WindowLayers::HUD) && UI::GetWindow(WindowLayers::Middleground) ? "shell and card"
                                                                                                 : "windows missing");
  engine::Engine::ResetForTests();
}
BENCHMARK(BM_PictureOfAFullScreen)->Unit(benchmark::kMillisecond);

void BM_PictureOfAFullScreenAsPNG(benchmark::State& state) {
  OpenScreen();
  for (auto _ : state) benchmark::DoNotOptimize(engine::render::ScreenPicture::Draw().EncodeToPNG());
  engine::Engine::ResetForTests();
}
BENCHMARK(BM_PictureOfAFullScreenAsPNG)->Unit(benchmark::kMillisecond);

}  // namespace
