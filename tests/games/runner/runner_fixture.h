#pragma once
// A runner game scene built in code with tiny templates, on a fresh engine with the window
// manager and the sample catalogue: the manager and every controller of a run wired as the
// game scene wires them, test windows for the run's windows, straight chunks of track, and
// the analytics facade recording into the test (its uploads go to a server on 127.0.0.1).
//
// Layers: obstacles 8 (the rider's ground probe sees only them), the bike 9, pick-ups 10.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/analytics/analytics.h"
#include "core/progress/game_progress.h"
#include "framework/ui/ui.h"
#include "framework/ui/window.h"
#include "framework/ui/window_layers.h"
#include "games/runner/basic_animation_controller.h"
#include "games/runner/chunk.h"
#include "games/runner/collectible.h"
#include "games/runner/collectible_controller.h"
#include "games/runner/currency_controller.h"
#include "games/runner/custom_swipe.h"
#include "games/runner/dino_power_up.h"
#include "games/runner/dino_view.h"
#include "games/runner/game_manager.h"
#include "games/runner/hud.h"
#include "games/runner/input_controller.h"
#include "games/runner/life_controller.h"
#include "games/runner/moto_audio_controller.h"
#include "games/runner/moto_collision.h"
#include "games/runner/moto_controller.h"
#include "games/runner/obstacle_collision.h"
#include "games/runner/particle_systems_controller.h"
#include "games/runner/pattern_controller.h"
#include "games/runner/pattern_layout.h"
#include "games/runner/runner_scene.h"
#include "games/runner/pickup_collisions.h"
#include "games/runner/player_camera_helper.h"
#include "games/runner/player_controller.h"
#include "games/runner/power_up.h"
#include "games/runner/power_up_controller.h"
#include "games/runner/powerup_spawn_timer.h"
#include "games/runner/ramp.h"
#include "games/runner/theme_controller.h"
#include "games/runner/timer.h"
#include "games/runner/track_controller.h"
#include "games/runner/tuto_controller.h"
#include "platform/audio/audio_manager.h"
#include "platform/content/addressables.h"
#include "platform/engine/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/ui/animator.h"
#include "platform/worldbend/curved_world_controller.h"
#include "scan/paddock/shadow_distance_switcher.h"
#include "screens/screen_templates.h"
#include "screens/templates/template_kit.h"
#include "tests/support/catalogue_fixture.h"
#include "tests/support/ingest_server.h"

namespace kuvo::testing {

namespace runner = ca::zepho::runner;
using ca::zepho::ui::UI;
using ca::zepho::ui::Window;
using ca::zepho::ui::WindowLayers;
using engine::GameObject;
using engine::Vector3;

inline constexpr int kObstacleLayer = 8;
inline constexpr int kBikeLayer = 9;
inline constexpr int kPickupLayer = 10;

// A run window: keeps the parameter it was opened with.
class RunWindow : public Window {
 public:
  void Init(const std::any& parameter) override { _parameter = parameter; }
  std::any _parameter;
};

// The template's name of the window a layer shows; "none" for none.
inline std::string Shown(WindowLayers layer) {
  Window* w = UI::GetWindow(layer);
  if (!w) return "none";
  const std::string& n = w->gameObject()->name();
  return n.substr(0, n.find('('));
}

inline ca::zepho::ui::WindowPrefab WindowTemplate(const std::string& name, WindowLayers layer) {
  return {
      name, [layer](GameObject& root) {
        ca::zepho::ui::templates::MakeWindowRoot<RunWindow>(root, {layer, Window::BackBehaviour::Ignore, false, false});
      }};
}

using runner::AddRiderAnimator;
using runner::PickupTemplate;
using runner::ChunkTemplate;
using runner::TokenTemplate;
inline GameObject* Child(GameObject& parent, const std::string& name, Vector3 local = {0, 0, 0}) {
  return runner::RunnerChild(parent, name, local);
}
inline engine::BoxCollider* AddBox(GameObject& o, Vector3 size, bool trigger, int layer) {
  return runner::RunnerBox(o, size, trigger, layer);
}
inline engine::ui::Animator* AddAnimator(GameObject& parent, const std::string& name = "Model") {
  return AddRiderAnimator(parent, name);
}

// A ramp on the lane at x, rising from startZ at the ramp slope up to `height`, `length` long.
inline ca::zepho::Ramp* AddRamp(float x, float startZ, float length, float height) {
  auto* o = GameObject::Create("Ramp");
  o->transform()->SetPosition({x, 0, startZ + length / 2});
  auto* box = AddBox(*o, {1.8f, height, length}, true, kObstacleLayer);
  box->SetCenter({0, height / 2, 0});
  auto* ramp = o->AddComponent<ca::zepho::Ramp>();
  ramp->_anchor = Child(*o, "Anchor", {0, 0, -length / 2})->transform();
  ramp->_height = height;
  ramp->_obstacle = ramp;
  ramp->_collider = box;
  ramp->_audioName = "RampSound";
  ramp->Init();
  return ramp;
}

// An obstacle on the lane at x centred at z, `height` high and `depth` long.
inline runner::ObstacleCollision* AddObstacle(float x, float z, float height, float depth, bool canWalkOver) {
  auto* o = GameObject::Create("Obstacle");
  o->transform()->SetPosition({x, 0, z});
  auto* box = AddBox(*o, {1.8f, height, depth}, true, kObstacleLayer);
  box->SetCenter({0, height / 2, 0});
  auto* obstacle = o->AddComponent<runner::ObstacleCollision>();
  obstacle->_collider = box;
  obstacle->_height = height;
  obstacle->_canWalkOver = canWalkOver;
  obstacle->_audioName = "ObstacleSound";
  obstacle->_model = Child(*o, "Model");
  obstacle->Init();
  return obstacle;
}

// A pattern layout read from an authored document.
inline runner::PatternLayout* Layout(const std::string& name, const nlohmann::json& doc) {
  nlohmann::json d = doc;
  d["name"] = name;
  return engine::Resources::LoadAssetFromJson<runner::PatternLayout>(d);
}

// A pattern with a token line on the lane at x and nothing to crash into.
inline runner::PatternLayout* TokenLine(const std::string& name, float x, float length = 30) {
  return Layout(name, {{"length", length},
                       {"variants",
                        {{{"name", name},
                          {"first", x},
                          {"last", x},
                          {"spawners", {{{"kind", "linear"}, {"count", 5}, {"points", {{x, 0, 2}, {x, 0, length - 2}}}}}}}}}});
}

inline runner::PatternSet TokenPatterns() {
  runner::PatternSet p;
  p.veryEasy = {TokenLine("VeryEasy", 0)};
  p.easy = {TokenLine("Easy", -2)};
  p.generic = {TokenLine("Generic", 2)};
  p.dino = {TokenLine("Rampage", 0)};
  for (int i = 0; i < 3; ++i) {
    auto* t = TokenLine("Tuto" + std::to_string(i), 0);
    t->_tutorial = true;
    p.tutorial.push_back(t);
  }
  return p;
}

// The scene's content; no patterns at all unless given: the road alone.
struct SceneOptions : runner::RunnerContent {
  SceneOptions() {
    tokens = 5;
    powerups = 2;
  }
};



using RunnerScene = runner::RunnerSceneParts;

class RunnerTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    ca::zepho::ui::RegisterScreenTemplates();
    ASSERT_NE(UI::Instance(), nullptr);
    for (int layer : {kObstacleLayer, kPickupLayer}) engine::physics::Physics::IgnoreLayerCollision(layer, layer);
    engine::physics::Physics::IgnoreLayerCollision(kObstacleLayer, kPickupLayer);
    ca::zepho::Analytics::_gameStr.clear();
    runner::MotoAudioController sounds;
    for (const std::string& name : {sounds._changeLane, sounds._collision, sounds._hitGround, sounds._slide,
                                    sounds._reaction, sounds._jump, sounds._idle})
      engine::audio::AudioManager::CreateSoundGroup(name, {name == sounds._idle ? 100.f : 0.5f}, "Sound");
    for (const char* name : {"RampSound", "ObstacleSound", "TokenSound", "PickSound"})
      engine::audio::AudioManager::CreateSoundGroup(name, {0.5f}, "Sound");
  }
  void TearDown() override {
    ca::zepho::Analytics::_gameStr.clear();
    CatalogueTest::TearDown();
    ingest.reset();
  }

  // The analytics facade initialised, recording into `records`.
  void StartAnalytics() {
    ingest = std::make_unique<IngestServer>();
    std::string url = ingest->url();
    ca::zepho::Analytics::SetClientConfiguration([url](engine::analytics::ClientSettings& s) { s.endpoint = url; });
    ca::zepho::Analytics::_onEventRecorded().Add([this](const nlohmann::ordered_json& r) { records.push_back(r); });
    ca::zepho::Analytics::StartTime();
    ca::zepho::Analytics::Instance()->Initialize();
  }
  // The recorded "game_end" events.
  std::vector<nlohmann::ordered_json> GameEnds() const {
    std::vector<nlohmann::ordered_json> out;
    for (const auto& r : records)
      if (r.dump().find("game_end") != std::string::npos) out.push_back(r);
    return out;
  }

  // Builds the game scene (its creation hooks run at once; the set-up runs over the next
  // frames).
  RunnerScene Build(const SceneOptions& options = {}) {
    RunnerScene s;
    GameObject::Instantiate("RunnerGame", [&](GameObject& root) { s = runner::BuildRunnerGame(root, options); });
    return s;
  }

  // Builds the scene and steps until the start window shows.
  RunnerScene Started(const SceneOptions& options = {}) {
    RunnerScene s = Build(options);
    int frames = StepUntil([] { return Shown(WindowLayers::Popup) == "GameStart"; }, 120);
    EXPECT_GT(frames, 0) << "the start window never opened";
    return s;
  }

  // Builds the scene, starts the run and steps until the game runs.
  RunnerScene Running(const SceneOptions& options = {}) {
    RunnerScene s = Started(options);
    s.manager->StartGame();
    int frames = StepUntil([&] { return !s.manager->_paused(); }, 60);
    EXPECT_GT(frames, 0) << "the run never started";
    return s;
  }

  static int Plays(const std::string& group) { return engine::audio::AudioManager::PlayCount(group); }

  std::unique_ptr<IngestServer> ingest;
  std::vector<nlohmann::ordered_json> records;
};

}  // namespace kuvo::testing
