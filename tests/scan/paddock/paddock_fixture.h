#pragma once
// The sample catalogue with the sample paddock scenes built by hand: a scene's initialiser
// and its parts, a model of the current dinosaur instantiated into it, and the music's
// "Theme" controller to hear which playlist plays.
#include <functional>
#include <string>
#include <utility>

#include "core/catalogue/dinosaur.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/selection/dino_selection.h"
#include "framework/ui/kuvo_ui_content.h"
#include "framework/ui/ui.h"
#include "platform/audio/audio_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/playlist_controller.h"
#include "platform/engine/scene.h"
#include "scan/paddock/dinosaur_prefab.h"
#include "scan/paddock/paddock_initializer.h"
#include "scan/paddock/paddock_sample_content.h"
#include "tests/support/catalogue_fixture.h"

namespace kuvo::testing {

// Runs an action in the update of the next frame, as calls from the app's own flow come.
struct InFrame : engine::Behaviour {
  std::function<void()> action;
  void Update() override {
    if (action) std::exchange(action, nullptr)();
  }
  static void Run(std::function<void()> action) {
    auto* runner = engine::GameObject::Create("InFrame")->AddComponent<InFrame>();
    runner->action = std::move(action);
    engine::Engine::Step(kFrame);
    engine::Object::Destroy(runner->gameObject());
  }
};

class PaddockTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    ASSERT_TRUE(LoadSample(Date("20/01/2024 12:00:00")));
    // The window manager: the intro effect waits on its loading layer.
    ca::zepho::ui::KuvoUIContent::RegisterBuiltIn();
    ASSERT_NE(ca::zepho::ui::UI::Instance(), nullptr);
    using engine::audio::AudioManager;
    AudioManager::CreatePlaylist("Paddock", {{"Forest", 40.f}});
    AudioManager::CreatePlaylist("PaddockLocked", {{"Gloom", 40.f}});
    auto* theme = engine::GameObject::Create("Theme");
    theme->AddComponent<engine::audio::AudioSource>();
    _theme = theme->AddComponent<engine::audio::PlaylistController>();
  }

  // The current dinosaur's model, made from the sample builders.
  static ca::zepho::DinosaurPrefab* MakeModel(const std::string& asset) {
    ca::zepho::DinosaurPrefab* made = nullptr;
    engine::GameObject::Instantiate(asset, [&](engine::GameObject& root) {
      made = ca::zepho::PaddockSampleContent::BuildModel(root, ca::zepho::PaddockSampleContent::KindOf(asset));
    });
    return made;
  }
  // Opens the sample paddock of `sceneName` for `dino` (made current) and lets it take the
  // dinosaur's model.
  ca::zepho::EmberfallPaddockInit* OpenPaddock(ca::zepho::DinosaurBase* dino, const std::string& sceneName,
                                               bool fromScan = false) {
    ca::zepho::DinoSelection::Set(dino);
    auto* init = ca::zepho::PaddockSampleContent::BuildEmberfallPaddock(sceneName);
    init->_fromScan = fromScan;
    Step();
    _model = MakeModel(dino->name());
    StepUntil([&] { return init->_initCount() > 0; }, 10);
    return init;
  }
  // Swaps the model inside the open paddock, as the in-paddock switch does.
  void SwitchTo(ca::zepho::PaddockInitializer* init, ca::zepho::DinosaurBase* dino) {
    ca::zepho::DinoSelection::Set(dino);
    if (auto* old = _model.get()) engine::Object::DestroyImmediate(old->gameObject());
    auto* model = MakeModel(dino->name());
    _model = model;
    InFrame::Run([init, model] { init->Init(model); });
  }

  engine::audio::PlaylistController* _theme = nullptr;
  engine::Ref<ca::zepho::DinosaurPrefab> _model;
};

}  // namespace kuvo::testing
