/*
 * Sets up enough of the app to open paddocks and games without a device, and gives tests short
 * texts to compare. SetUp() loads the catalogue and registers content under the keys that the
 * catalogue refers to. A test then starts an action, calls Settle() to run frames until the window
 * layers are idle, and reads SceneName(), ModelName(), Shown() or Opened(). The Opened() log is
 * filled by LoggingWindow and shared by the whole test program, so it is cleared both before and
 * after a test.
 */
#pragma once
// The sample catalogue with a window manager, the sample paddock scenes and dinosaur models
// as built-in content, the download controller on its kept-alive object, and window
// templates for the cards, the behind-HUD loading window and the toys' windows that log
// what they are opened with.
#include <any>
#include <string>
#include <vector>

#include "content/assets_controller.h"
#include "content/assets_controllers_holder.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/selection/dino_selection.h"
#include "core/selection/paddock_opening.h"
#include "framework/ui/canvas_group_animations.h"
#include "framework/ui/kuvo_ui_content.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "platform/content/addressables.h"
#include "platform/engine/scene.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "scan/paddock/dinosaur_prefab.h"
#include "scan/paddock/paddock_initializer.h"
#include "scan/paddock/paddock_sample_content.h"
#include "tests/support/catalogue_fixture.h"

namespace kuvo::testing {

using ca::zepho::ui::UI;
using ca::zepho::ui::WindowLayers;
using ca::zepho::ui::WindowReference;

// What the test windows were opened with, in order: "<name> <parameter>".
inline std::vector<std::string>& Opened() {
  // A static inside an inline function is one object for the whole program, so the windows and the
  // tests in different sources see the same log.
  static std::vector<std::string> opened;
  return opened;
}

class LoggingWindow : public ca::zepho::ui::Window {
 public:
  // A bool parameter is logged as "true" or "false", and an empty one or another type as "-". The
  // name is cut at the first bracket: "ToyStart(Clone)" opened with true gives "ToyStart true".
  void Init(const std::any& parameter) override {
    std::string text = "-";
    if (auto* b = std::any_cast<bool>(&parameter)) text = *b ? "true" : "false";
    const std::string& n = gameObject()->name();
    Opened().push_back(n.substr(0, n.find('(')) + " " + text);
  }
};

class SelectionTest : public CatalogueTest {
 protected:
  void SetUp() override {
    // The base part runs first. A failed ASSERT in this method ends the set-up and keeps the test
    // body from running on half-built state.
    CatalogueTest::SetUp();
    Opened().clear();
    ca::zepho::ui::KuvoUIContent::RegisterBuiltIn();
    ASSERT_NE(UI::Instance(), nullptr);
    ASSERT_TRUE(LoadSample(Date("20/01/2024 12:00:00")));
    ASSERT_GT(ca::zepho::PaddockSampleContent::Register(
                  nlohmann::json::parse(ReadSourceFile("data/catalogue/content_catalog.json"))),
              0);
    // The keys come from the loaded series, so this has to follow LoadSample(). Legacy series are
    // kept in their own list and need a second loop.
    for (auto& [key, serie] : ca::zepho::DinosaurDatabase::_allSeries)
      Template(serie->_dinoWindowRef.RuntimeKey(), "Card_" + serie->name(), WindowLayers::Middleground);
    for (auto* serie : ca::zepho::DinosaurDatabase::_legacySeries)
      Template(serie->_dinoWindowRef.RuntimeKey(), "Card_" + serie->name(), WindowLayers::Middleground);
    UI::GetContent<ca::zepho::ui::KuvoUIContent>()->SetLoading(
        Template("0fa28332d647ec07b7888a3a8b6e0346", "BehindHUDLoading", WindowLayers::Foreground));

    auto* holder = engine::GameObject::Create("AssetsControllers");
    holder->AddComponent<ca::zepho::assets::AssetsControllersHolder>();
    controller = holder->AddComponent<ca::zepho::assets::AssetsController>();
  }
  void TearDown() override {
    Opened().clear();
    CatalogueTest::TearDown();
  }

  // Registers a builder that makes a window with the parts below, and returns a reference with the
  // same key. The layer is captured by value because the builder runs after this call has
  // returned.
  static WindowReference Template(const std::string& key, const std::string& name, WindowLayers layer) {
    engine::content::Addressables::RegisterTemplate(key, name, [layer](engine::GameObject& root) {
      root.AddComponent<engine::ui::RectTransform>();
      root.AddComponent<engine::ui::CanvasGroup>();
      root.AddComponent<ca::zepho::ui::CanvasGroupAnimations>();
      root.AddComponent<LoggingWindow>()->SetWindowLayer(layer);
    });
    return WindowReference(key);
  }

  static std::string SceneName() {
    auto* s = engine::SceneManager::GetActiveScene();
    return s ? s->name() : "";
  }
  static std::string ModelName() {
    auto models = engine::GameObject::FindObjectsOfType<ca::zepho::DinosaurPrefab>();
    // A count other than one is returned as text, such as "models: 2", so an old model left beside
    // the new one fails a name comparison.
    if (models.size() != 1) return "models: " + std::to_string(models.size());
    return models[0]->gameObject()->name();
  }
  static std::string Shown(WindowLayers layer) {
    auto* w = UI::GetWindow(layer);
    // An empty text stands for no window on that layer.
    if (!w) return "";
    const std::string& n = w->gameObject()->name();
    return n.substr(0, n.find('('));
  }
  // Steps until nothing is opening, closing or queued on any layer, for a few frames.
  int Settle(int maxFrames = 400) {
    // Counts idle frames in a row; one busy frame starts the count again, which bridges short gaps
    // between two windows. If the layers are busy up to frame 30, the result is 90. A limit below
    // 60 can never succeed, and -1 means that the limit ran out.
    int idle = 0;
    for (int i = 1; i <= maxFrames; ++i) {
      Step();
      bool busy = false;
      for (const auto& [value, layer] : UI::Instance()->_windowLayers())
        if (layer->_isBusy() || !layer->_handles().empty()) busy = true;
      idle = busy ? 0 : idle + 1;
      if (idle >= 60) return i;
    }
    return -1;
  }

  // A dinosaur's paddock opened the way a mini-game returns to it, settled.
  void OpenPaddock(const std::string& line, const std::string& name) {
    ca::zepho::PaddockOpening::OpenPaddockFromGame(Dino(name, line));
    // A failed ASSERT leaves only this helper; the calling test goes on unless it checks for the
    // failure itself.
    ASSERT_GT(Settle(), 0);
  }

  ca::zepho::assets::AssetsController* controller = nullptr;
};

}  // namespace kuvo::testing
