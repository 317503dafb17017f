#pragma once
// The runner game scene as the app builds it: the manager and every controller of a run,
// the rider with the bike and the rampage dinosaur, the cameras, the pattern pools with their
// tutorial patterns, the pick-up pools and the run's windows. The app registers it under
// "Runner" (tutorial or not, the saved progress decides at set-up) with the sample content
// under data/runner; tests build it with content of their own through the same function.
//
// Layers: obstacles 8 (the rider's ground probe sees only them), the bike 9, pick-ups and
// tutorial triggers 10.
#include <string>
#include <vector>

#include "framework/ui/window_prefab.h"
#include "games/runner/pattern_layout.h"
#include "games/runner/pool_object.h"
#include "platform/engine/object.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "platform/ui/animator.h"

#include "games/runner/ambient_effects.h"
#include "games/runner/basic_animation_controller.h"
#include "games/runner/camera_controller.h"
#include "games/runner/collectible_controller.h"
#include "games/runner/currency_controller.h"
#include "games/runner/custom_swipe.h"
#include "games/runner/dino_power_up.h"
#include "games/runner/dino_view.h"
#include "games/runner/game_manager.h"
#include "games/runner/horizon_controller.h"
#include "games/runner/input_controller.h"
#include "games/runner/life_controller.h"
#include "games/runner/moto_audio_controller.h"
#include "games/runner/moto_collision.h"
#include "games/runner/moto_controller.h"
#include "games/runner/particle_systems_controller.h"
#include "games/runner/pattern_controller.h"
#include "games/runner/pickup_collisions.h"
#include "games/runner/player_camera_helper.h"
#include "games/runner/player_controller.h"
#include "games/runner/power_up.h"
#include "games/runner/power_up_controller.h"
#include "games/runner/powerup_spawn_timer.h"
#include "games/runner/theme_data.h"
#include "games/runner/timer.h"
#include "games/runner/track_controller.h"
#include "games/runner/tuto_controller.h"
#include "platform/physics/collider.h"
#include "platform/worldbend/curved_world_controller.h"

namespace ca::zepho::runner {

// The pattern layouts of each pool.
struct PatternSet {
  std::vector<PatternLayout*> veryEasy, easy, generic, dino, tutorial;
};

struct RunnerContent {
  int lives = 3;
  float chunkLength = 20;
  int tokens = 40;
  int powerups = 4;
  PatternSet patterns;
};

// Everything of a built scene that callers reach.
struct RunnerSceneParts {
  engine::Ref<engine::GameObject> root;
  engine::Ref<GameManager> manager;
  engine::Ref<PlayerController> player;
  engine::Ref<MotoController> moto;
  engine::Ref<MotoAudioController> motoAudio;
  engine::Ref<MotoCollision> motoCollision;
  engine::Ref<engine::physics::Collider> bikeCollider;
  engine::Ref<engine::Transform> jump;
  engine::Ref<PlayerCameraHelper> cameraHelper;
  engine::Ref<BasicAnimationController> dinoAnimation;
  engine::Ref<LifeController> lives;
  engine::Ref<TrackController> track;
  engine::Ref<PatternController> patterns;
  engine::Ref<Timer> timer;
  engine::Ref<TutoController> tuto;
  engine::Ref<InputController> input;
  engine::Ref<DinoPowerUp> dino;
  engine::Ref<PowerUpController> powers;
  engine::Ref<PowerupSpawnTimer> spawnTimer;
  engine::Ref<DoubleCurrencyPowerup> doubleTokens;
  engine::Ref<MagnetPowerup> magnet;
  engine::Ref<CurrencyController> currency;
  engine::Ref<CollectibleController> collectibles;
  engine::Ref<ParticleSystemsController> particles;
  engine::Ref<DinoView> dinoView;
  engine::Ref<CameraController> cameras;
  engine::Ref<ShakeController> shake;
  engine::Ref<HorizonController> horizon;
  engine::Ref<engine::worldbend::CurvedWorldController> world;
  engine::Ref<BackfireHelper> backfire;
  engine::Ref<LandingDustHelper> landingDust;
  engine::Ref<TimeFeederRunner> shaderClock;
  ThemeData* theme = nullptr;
};

// Builds the game scene under `root` (its creation hooks run when the enclosing
// instantiation ends; the set-up runs over the next frames).
RunnerSceneParts BuildRunnerGame(engine::GameObject& root, const RunnerContent& content);

// The sample content of data/runner: "runner/runner_content" names the layouts of each pool.
RunnerContent SampleRunnerContent();

// Registers the "Runner" scene with the sample content, the layout asset types and the
// "ScrollMap" scene.
void RegisterRunnerScenes();

// ---- building blocks (tests build their own pieces with them) ----

engine::GameObject* RunnerChild(engine::GameObject& parent, const std::string& name, engine::Vector3 local = {0, 0, 0});
engine::BoxCollider* RunnerBox(engine::GameObject& o, engine::Vector3 size, bool trigger, int layer);
// A runner effect: cycles of one second (once, or looping), stopping at once when stopped.
engine::render::ParticleSystem* AddRunnerEffect(engine::GameObject& o, bool loop = false);
// An animator controller with the parameters the rider's animations use.
std::shared_ptr<engine::ui::RuntimeAnimatorController> RiderAnimations();
engine::ui::Animator* AddRiderAnimator(engine::GameObject& parent, const std::string& name = "Model");
PoolTemplate ChunkTemplate(const std::string& name, float length);
PoolTemplate TokenTemplate();
// A power-up pick-up of kind T with its contact component TCollision.
template <typename T, typename TCollision>
PoolTemplate PickupTemplate(const std::string& name) {
  return PoolTemplate::Of<T>(name, [](engine::GameObject& o, T& c) {
    c._model = RunnerChild(o, "Model");
    RunnerBox(o, {0.5f, 0.5f, 0.5f}, true, kRunnerPickupLayer);
    auto* collision = o.AddComponent<TCollision>();
    collision->_audioName = "PickSound";
    c._objectCollision = collision;
  });
}


// The run's window templates.
ui::WindowPrefab HUDTemplate();
ui::WindowPrefab EndTemplate();
ui::WindowPrefab PauseTemplate();
ui::WindowPrefab GameStartTemplate();
ui::WindowPrefab TutoTemplate();
ui::WindowPrefab RunnerLoadingTemplate();

}  // namespace ca::zepho::runner

namespace ca::zepho::runner {

class ScrollMapController;
class CageController;
class ScrollCamHelper;
class CageInputController;
class Cage;

// The scroll map scene: the controller and the cage order on the road's slots, the camera on
// its path with the drag, the cage taps, and its windows. Cage taps hit the closed cage's
// collider on layer 11.
inline constexpr int kScrollMapCageLayer = 11;

struct ScrollMapParts {
  engine::Ref<engine::GameObject> root;
  engine::Ref<ScrollMapController> controller;
  engine::Ref<CageController> cages;
  engine::Ref<ScrollCamHelper> camera;
  engine::Ref<CageInputController> input;
  std::vector<engine::Ref<Cage>> slots;
};

ScrollMapParts BuildScrollMap(engine::GameObject& root, int slotCount);
// Registers the "ScrollMap" scene (six slots).
void RegisterScrollMapScene();

ui::WindowPrefab ScrollMapHUDTemplate();
ui::WindowPrefab RewardUnlockTemplate();
ui::WindowPrefab RewardLockTemplate();
ui::WindowPrefab ScrollMapHelpTemplate();

}  // namespace ca::zepho::runner
