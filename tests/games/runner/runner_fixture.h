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

// An animator controller with the parameters the rider's animations use.
inline std::shared_ptr<engine::ui::RuntimeAnimatorController> RiderAnimations() {
  using T = engine::ui::AnimatorControllerParameterType;
  auto c = std::make_shared<engine::ui::RuntimeAnimatorController>();
  c->AddState("Idle", 1.f, true)
      .AddState("Roar", 2.f)
      .AddState("ExplosionBaseLeft", 1.f)
      .AddState("ExplosionBaseRight", 1.f)
      .AddParameter("Strafe", T::Int)
      .AddParameter("JumpState", T::Int)
      .AddParameter("Slide", T::Bool)
      .AddParameter("AnimSpeed", T::Float, 1)
      .AddParameter("RideUp", T::Bool)
      .AddParameter("Hit", T::Trigger)
      .AddParameter("Active", T::Bool);
  return c;
}

inline engine::ui::Animator* AddAnimator(GameObject& parent, const std::string& name = "Model") {
  auto* o = GameObject::Create(name, parent.transform());
  auto* a = o->AddComponent<engine::ui::Animator>();
  a->SetRuntimeAnimatorController(RiderAnimations());
  return a;
}

inline GameObject* Child(GameObject& parent, const std::string& name, Vector3 local = {0, 0, 0}) {
  auto* o = GameObject::Create(name, parent.transform());
  o->transform()->SetLocalPosition(local);
  return o;
}

inline engine::BoxCollider* AddBox(GameObject& o, Vector3 size, bool trigger, int layer) {
  o.SetLayer(layer);
  auto* c = o.AddComponent<engine::BoxCollider>();
  c->SetSize(size);
  c->SetIsTrigger(trigger);
  return c;
}

// A straight chunk `length` long: entry at its origin, exit `length` ahead, three centre-line
// points, a decoration group.
inline runner::PoolTemplate ChunkTemplate(const std::string& name, float length) {
  return runner::PoolTemplate::Of<runner::Chunk>(name, [length](GameObject& o, runner::Chunk& c) {
    c._entry = Child(o, "Entry")->transform();
    c._exit = Child(o, "Exit", {0, 0, length})->transform();
    auto* points = Child(o, "Points");
    Child(*points, "P0", {0, 0, 0});
    Child(*points, "P1", {0, 0, length / 2});
    Child(*points, "P2", {0, 0, length});
    c._pathParent = points->transform();
    c._decorations = Child(o, "Decorations")->transform();
  });
}

// A token: its model with an animator, its taken effects, a trigger box on the pick-ups'
// layer and its contact component.
inline runner::PoolTemplate TokenTemplate() {
  return runner::PoolTemplate::Of<runner::Currency>("Token", [](GameObject& o, runner::Currency& c) {
    c._model = Child(o, "Model");
    c._animator = AddAnimator(*c._model);
    AddBox(o, {0.5f, 0.5f, 0.5f}, true, kPickupLayer);
    auto* collision = o.AddComponent<runner::CurrencyCollision>();
    collision->_audioName = "TokenSound";
    collision->_takenParticlePlayer = Child(o, "TakenByBike")->AddComponent<engine::particles::ParticleSystem>();
    collision->_takenParticleDino = Child(o, "TakenByDino")->AddComponent<engine::particles::ParticleSystem>();
    c._objectCollision = collision;
  });
}

// A power-up pick-up of kind T with its contact component TCollision.
template <typename T, typename TCollision>
runner::PoolTemplate PickupTemplate(const std::string& name) {
  return runner::PoolTemplate::Of<T>(name, [](GameObject& o, T& c) {
    c._model = Child(o, "Model");
    AddBox(o, {0.5f, 0.5f, 0.5f}, true, kPickupLayer);
    auto* collision = o.AddComponent<TCollision>();
    collision->_audioName = "PickSound";
    c._objectCollision = collision;
  });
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

struct SceneOptions {
  int lives = 3;
  float chunkLength = 20;
  int tokens = 5;
  int powerups = 2;
};

// Everything of a built scene a test reaches.
struct RunnerScene {
  engine::Ref<GameObject> root;
  engine::Ref<runner::GameManager> manager;
  engine::Ref<runner::PlayerController> player;
  engine::Ref<runner::MotoController> moto;
  engine::Ref<runner::MotoAudioController> motoAudio;
  engine::Ref<ca::zepho::MotoCollision> motoCollision;
  engine::Ref<engine::physics::Collider> bikeCollider;
  engine::Ref<engine::Transform> jump;
  engine::Ref<runner::PlayerCameraHelper> cameraHelper;
  engine::Ref<runner::BasicAnimationController> dinoAnimation;
  engine::Ref<runner::LifeController> lives;
  engine::Ref<runner::TrackController> track;
  engine::Ref<runner::PatternController> patterns;
  engine::Ref<runner::Timer> timer;
  engine::Ref<runner::TutoController> tuto;
  engine::Ref<runner::InputController> input;
  engine::Ref<runner::DinoPowerUp> dino;
  engine::Ref<runner::PowerUpController> powers;
  engine::Ref<runner::PowerupSpawnTimer> spawnTimer;
  engine::Ref<runner::DoubleCurrencyPowerup> doubleTokens;
  engine::Ref<runner::CurrencyController> currency;
  engine::Ref<runner::CollectibleController> collectibles;
  engine::Ref<runner::ParticleSystemsController> particles;
  engine::Ref<runner::DinoView> dinoView;
  engine::Ref<engine::worldbend::CurvedWorldController> world;
  runner::ThemeData* theme = nullptr;
};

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
    s.theme = engine::ScriptableObject::CreateInstance<runner::ThemeData>();
    s.theme->_chunks = {ChunkTemplate("Chunk", options.chunkLength)};
    GameObject::Instantiate("RunnerGame", [&](GameObject& root) {
      s.root = &root;
      auto* gm = root.AddComponent<runner::GameManager>();
      s.manager = gm;
      gm->_HUD = {"HUD", [](GameObject& w) {
                    ca::zepho::ui::templates::MakeWindowRoot<runner::HUD>(
                        w, {WindowLayers::HUD, Window::BackBehaviour::Ignore, false, false});
                    Child(w, "LifeBar")->AddComponent<ca::zepho::RunnerLifeBar>();
                  }};
      gm->_END = WindowTemplate("End", WindowLayers::Popup);
      gm->_loading = WindowTemplate("Loading", WindowLayers::Loading);
      gm->_pause = WindowTemplate("Pause", WindowLayers::Popup);
      gm->_gameStart = WindowTemplate("GameStart", WindowLayers::Popup);
      gm->_tuto = WindowTemplate("Tuto", WindowLayers::Foreground);
      gm->_gameScene = engine::content::AssetReference("scene:Runner");
      gm->_mainScene = engine::content::AssetReference("scene:Main");
      gm->_scrollMapScene = engine::content::AssetReference("scene:ScrollMap");
      gm->_shadowDistance = 42.f;
      gm->_shadowCascade = 3;

      auto* world = Child(root, "World");
      s.world = world->AddComponent<engine::worldbend::CurvedWorldController>();
      gm->_curvedWorldController = s.world;

      // The powers, with the token counter over the double-token power.
      auto* powers = Child(root, "Powers");
      s.currency = powers->AddComponent<runner::CurrencyController>();
      s.powers = powers->AddComponent<runner::PowerUpController>();
      Child(*powers, "Magnet")->AddComponent<runner::MagnetPowerup>();
      s.doubleTokens = Child(*powers, "Double")->AddComponent<runner::DoubleCurrencyPowerup>();
      s.dino = Child(*powers, "Dino")->AddComponent<runner::DinoPowerUp>();
      s.spawnTimer = Child(*powers, "SpawnTimer")->AddComponent<runner::PowerupSpawnTimer>();
      s.spawnTimer->_dinoPowerUp = s.dino;

      auto* lives = Child(root, "Lives")->AddComponent<runner::LifeController>();
      lives->_startingLives = options.lives;
      s.lives = lives;

      BuildPlayer(root, s);
      s.spawnTimer->_distanceTransform = s.player;
      gm->_playerController = s.player;

      auto* trackObject = Child(root, "Track");
      s.track = trackObject->AddComponent<runner::TrackController>();
      s.patterns = trackObject->AddComponent<runner::PatternController>();

      auto* timer = Child(root, "Timer")->AddComponent<runner::Timer>();
      timer->_dinoPower = s.dino;
      s.timer = timer;

      auto* tuto = Child(root, "Tuto")->AddComponent<runner::TutoController>();
      tuto->_patternController = s.patterns;
      tuto->_timer = s.timer;
      tuto->_moto = s.moto;
      tuto->_player = s.player;
      Child(*tuto->gameObject(), "SwipeUp")->AddComponent<runner::CustomSwipe>();
      s.tuto = tuto;

      auto* input = Child(root, "Input")->AddComponent<runner::InputController>();
      input->_moto = s.moto;
      input->_player = s.player;
      input->_lifeController = s.lives;
      s.input = input;

      Child(root, "Theme")->AddComponent<runner::ThemeController>()->_themes = {s.theme};

      auto* collectibles = Child(root, "Collectibles")->AddComponent<runner::CollectibleController>();
      collectibles->_currencyInfo = {options.tokens, {TokenTemplate()}};
      collectibles->_powerupInfo = {
          options.powerups,
          {PickupTemplate<runner::Collectible, runner::MagnetCollision>("Magnet"),
           PickupTemplate<runner::DinoPowerUpCollectible, runner::DinoPowerUpCollision>("DinoPick")}};
      s.collectibles = collectibles;

      s.particles = Child(root, "Particles")->AddComponent<runner::ParticleSystemsController>();
      gm->_particleSystemsController = s.particles;

      auto* view = Child(root, "DinoView");
      auto* viewAnimator = AddAnimator(*view);
      viewAnimator->runtimeAnimatorController()->animationClips[1].events.push_back({"Roar", 0.5f});
      s.dinoView = view->AddComponent<runner::DinoView>();
    });
    return s;
  }

  // The rider: its controller and the bike's sounds on the player object; under it the
  // rider object with the bike (jump object, trigger collider with the front marker), the
  // back marker, the camera anchor and helper, and the rampage dinosaur's animation.
  static void BuildPlayer(GameObject& root, RunnerScene& s) {
    auto* playerObject = Child(root, "Player");
    s.motoAudio = playerObject->AddComponent<runner::MotoAudioController>();
    auto* rider = Child(*playerObject, "Rider");
    auto* motoObject = Child(*rider, "Moto");
    AddAnimator(*motoObject);
    auto* moto = motoObject->AddComponent<runner::MotoController>();
    auto* jump = Child(*motoObject, "Jump");
    auto* colliderObject = Child(*jump, "Collider");
    s.bikeCollider = AddBox(*colliderObject, {1, 1, 2}, true, kBikeLayer);
    auto* front = Child(*colliderObject, "Front", {0, 0.3f, 1});
    auto* back = Child(*colliderObject, "Back", {0, 0.3f, -1});
    auto* collision = colliderObject->AddComponent<ca::zepho::MotoCollision>();
    collision->_front = front->transform();
    moto->_jump = jump->transform();
    moto->_collider = colliderObject->transform();
    moto->_jumpHeight = 1.5f;
    moto->_jumpStrength = 10.f;
    moto->_gravity = 20.f;
    s.moto = moto;
    s.jump = jump->transform();
    s.motoCollision = collision;

    auto* camera = Child(*playerObject, "CameraAnchor");
    auto* helper = Child(*playerObject, "CameraHelper")->AddComponent<runner::PlayerCameraHelper>();
    s.cameraHelper = helper;
    auto* dinoObject = Child(*playerObject, "DinoRider");
    AddAnimator(*dinoObject);
    s.dinoAnimation = dinoObject->AddComponent<runner::BasicAnimationController>();

    auto* player = playerObject->AddComponent<runner::PlayerController>();
    player->_playerTransform = rider->transform();
    player->_front = front->transform();
    player->_back = back->transform();
    player->_collisionDetectionLength = 2.f;
    player->_obstacleLayer = 1 << kObstacleLayer;
    player->_startSpeed = 10;
    player->_maxSpeed = 20;
    player->_acceleration = 3;
    player->_distanceBeforeAcceleration = 100;
    player->_distanceBeforeReset = 200;
    player->_speedOnCrash = 5;
    player->_backToLastSpeedDuration = 2;
    player->_playerCameraHelper = helper;
    player->_cameraTransform = camera->transform();
    player->_lifeController = s.lives;
    player->_motoController = moto;
    player->_dinoAnimation = s.dinoAnimation;
    s.player = player;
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
