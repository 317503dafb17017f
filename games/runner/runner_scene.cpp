/*
 * Builds the playable runner scene in code, from the small helpers at the top through pooled
 * templates and window prefabs to the full object tree. RegisterRunnerScenes ties a build function
 * to the scene's address and guid; when that function runs, it loads the sample content and hands
 * it to BuildRunnerGame. That function creates the controllers, wires them to each other and
 * returns the main ones in RunnerSceneParts. The same struct is passed down to BuildPlayer and
 * BuildCameras, which read parts set earlier and add their own, so the build order matters. The
 * window prefabs only carry builder lambdas, which the game manager receives as templates.
 */
#include "games/runner/runner_scene.h"

#include "framework/ui/canvas_group_animations.h"
#include "framework/ui/window_layers.h"
#include "games/runner/ambient_effects.h"
#include "games/runner/basic_animation_controller.h"
#include "games/runner/camera_controller.h"
#include "games/runner/chunk.h"
#include "games/runner/collectible.h"
#include "games/runner/collectible_controller.h"
#include "games/runner/currency_controller.h"
#include "games/runner/custom_swipe.h"
#include "games/runner/dino_power_up.h"
#include "games/runner/dino_view.h"
#include "games/runner/game_manager.h"
#include "games/runner/horizon_controller.h"
#include "games/runner/hud.h"
#include "games/runner/input_controller.h"
#include "games/runner/life_controller.h"
#include "games/runner/moto_animation_receiver.h"
#include "games/runner/moto_audio_controller.h"
#include "games/runner/moto_collision.h"
#include "games/runner/moto_controller.h"
#include "games/runner/particle_systems_controller.h"
#include "games/runner/pattern.h"
#include "games/runner/pattern_controller.h"
#include "games/runner/runner_cheats.h"
#include "games/runner/pickup_collisions.h"
#include "games/runner/player_camera_helper.h"
#include "games/runner/player_controller.h"
#include "games/runner/runner_addresses.h"
#include "games/runner/power_up.h"
#include "games/runner/power_up_controller.h"
#include "games/runner/powerup_spawn_timer.h"
#include "games/runner/theme_controller.h"
#include "games/runner/theme_data.h"
#include "games/runner/timer.h"
#include "games/runner/tuto_controller.h"
#include "platform/audio/audio_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/physics/physics.h"
#include "platform/ui/canvas_group.h"
#include "platform/worldbend/curved_world_controller.h"
#include "screens/templates/template_kit.h"

namespace ca::zepho::runner {

using engine::GameObject;
using engine::Vector3;
using ui::WindowLayers;
using ui::templates::AddButton;
using ui::templates::AddImage;
using ui::templates::AddRect;
using ui::templates::AddText;
using ui::templates::MakeWindowRoot;
using ui::templates::Place;

// ---- building blocks ----

GameObject* RunnerChild(GameObject& parent, const std::string& name, Vector3 local) {
  // The child gets its parent before it is placed, so the position is measured from the parent:
  // {0, 0, 20} is 20 ahead of the parent wherever that stands.
  auto* o = GameObject::Create(name, parent.transform());
  o->transform()->SetLocalPosition(local);
  return o;
}

// The layer belongs to the whole object, not just to this box, so an object that needs boxes on
// two layers has to be split into children. The collider is returned so that callers can shift its
// centre.
engine::BoxCollider* RunnerBox(GameObject& o, Vector3 size, bool trigger, int layer) {
  auto* c = o.AddComponent<engine::BoxCollider>();
  c->SetSize(size);
  c->SetIsTrigger(trigger);
  o.SetLayer(layer);
  return c;
}

// Callers here loop the effects that last as long as a state does, such as wheel dust, slide
// debris and exhaust smoke, and leave bursts such as landing dust as a single pass.
engine::render::ParticleSystem* AddRunnerEffect(GameObject& o, bool loop) {
  auto* p = o.AddComponent<engine::render::ParticleSystem>();
  p->duration = 1.f;
  p->loop = loop;
  p->startLifetime = 0.f;
  return p;
}

// One common set of states and parameters for the bike, the dinosaur, the token and the dinosaur
// view. There are no transitions yet: AddStrafeClips and AddBikeClips add them for the models that
// move between lanes. "AnimSpeed" starts at 1 so that a state paced by it runs at normal speed
// until someone sets it.
std::shared_ptr<engine::ui::RuntimeAnimatorController> RiderAnimations() {
  using T = engine::ui::AnimatorControllerParameterType;
  auto c = std::make_shared<engine::ui::RuntimeAnimatorController>();
  // The order of the states matters: BuildRunnerGame reaches the roar clip by its index, 1, so a
  // state added before "Roar" would move the event it attaches there.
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
      .AddParameter("Active", T::Bool)
      .AddParameter("Unlocked", T::Bool)
      .AddParameter("IsAttacking", T::Bool);
  return c;
}

engine::ui::Animator* AddRiderAnimator(GameObject& parent, const std::string& name) {
  auto* o = GameObject::Create(name, parent.transform());
  auto* a = o->AddComponent<engine::ui::Animator>();
  // Every call makes a fresh controller instead of sharing one, because callers go on to change
  // it. With a shared one, the bike's slide and crash would also turn up on the dinosaur and the
  // tokens.
  a->SetRuntimeAnimatorController(RiderAnimations());
  return a;
}

// The bike model's clips: a lane change leans the bike and ends with "StrafeEnd", a slide
// (at the pace of "AnimSpeed") ends with "SlideEnd", a crash shakes it and ends with "HitEnd".
// A rider's lane changes: a lean each way that ends with "StrafeEnd".
void AddStrafeClips(engine::ui::RuntimeAnimatorController& c) {
  using Mode = engine::ui::AnimatorCondition::Mode;
  const std::string& strafe = BasicAnimationController::STRAFE;
  constexpr float kStrafe = 0.3f;
  // Idle is both the state the model starts in and the one a lean returns to, and it must already
  // exist in the controller, as it does in one made by RiderAnimations.
  c.defaultState = "Idle";
  c.AddState("StrafeLeft", kStrafe).AddState("StrafeRight", kStrafe);
  // The event sits at the clip's full length, so it fires when the lean is done: at 0.3 here. Call
  // this once per controller, since a second call would add a second "StrafeEnd" to the same
  // clips.
  for (auto& clip : c.animationClips)
    if (clip.name.starts_with("Strafe")) clip.events.push_back({"StrafeEnd", clip.length});
  // The sign of the strafe value picks the lean: -1 goes left, 1 goes right and 0 returns to idle.
  // Each lean can also go straight to the other, so a quick change from -1 to 1 moves from
  // StrafeLeft to StrafeRight without passing through Idle.
  for (const char* from : {"Idle", "StrafeRight"}) c.AddTransition(from, "StrafeLeft", {{Mode::Less, strafe, 0}});
  for (const char* from : {"Idle", "StrafeLeft"}) c.AddTransition(from, "StrafeRight", {{Mode::Greater, strafe, 0}});
  for (const char* from : {"StrafeLeft", "StrafeRight"}) c.AddTransition(from, "Idle", {{Mode::Equals, strafe, 0}});
}

void AddBikeClips(engine::ui::RuntimeAnimatorController& c) {
  using Mode = engine::ui::AnimatorCondition::Mode;
  const std::string& slide = BasicAnimationController::SLIDE;
  constexpr float kSlide = 0.8f, kHit = 0.6f;
  // The lane changes come first because the slide's transitions below start from the two strafe
  // states and go back to Idle.
  AddStrafeClips(c);
  c.AddState("Slide", kSlide).AddState("Hit", kHit);
  // The slide runs faster as the run speeds up.
  for (auto& state : c.states)
    if (state.name == "Slide") state.speedParameter = BasicAnimationController::ANIM_SPEED;
  // Clips are matched by name, so the strafe clips keep the single event they already have. As
  // with the leans, each event sits at the end of its clip: 0.8 for the slide and 0.6 for the
  // crash.
  for (auto& clip : c.animationClips) {
    if (clip.name == "Slide") clip.events.push_back({"SlideEnd", clip.length});
    if (clip.name == "Hit") clip.events.push_back({"HitEnd", clip.length});
  }
  c.AddTransition("", "Hit", {{Mode::If, BasicAnimationController::HIT, 0}});
  // The list of conditions is empty, so nothing has to be reset for the bike to leave the crash.
  // It goes to Idle, and from there a strafe or slide value that is still set takes effect.
  c.AddTransition("Hit", "Idle", {}, true, 1.f);
  // A slide can begin from idle or from either lean, but not from the crash. It ends only through
  // Idle once the flag is cleared, so a lane change asked for during the slide shows afterwards:
  // Slide, Idle, then StrafeRight.
  for (const char* from : {"Idle", "StrafeLeft", "StrafeRight"}) c.AddTransition(from, "Slide", {{Mode::If, slide, 0}});
  c.AddTransition("Slide", "Idle", {{Mode::IfNot, slide, 0}});
}

PoolTemplate ChunkTemplate(const std::string& name, float length) {
  // The length is captured by value because the template keeps this builder and may run it long
  // after ChunkTemplate has returned.
  return PoolTemplate::Of<Chunk>(name, [length](GameObject& o, Chunk& c) {
    c._entry = RunnerChild(o, "Entry")->transform();
    // Entry and Exit mark the two ends of the piece along z, and the path points below cover the
    // same stretch. With a length of 40, Exit and P2 are at 40 and P1 is at 20. Keep them in step
    // if the shape changes.
    c._exit = RunnerChild(o, "Exit", {0, 0, length})->transform();
    auto* points = RunnerChild(o, "Points");
    RunnerChild(*points, "P0", {0, 0, 0});
    RunnerChild(*points, "P1", {0, 0, length / 2});
    RunnerChild(*points, "P2", {0, 0, length});
    c._pathParent = points->transform();
    auto* decorations = RunnerChild(o, "Decorations");
    c._decorations = decorations->transform();
    // A roadside prop hovering and turning beside the road.
    auto* prop = RunnerChild(*decorations, "HoverProp", {5, 2, length / 2})->AddComponent<SimpleHoverRotate>();
    prop->_duration = 2.f;
    prop->_posEnabled = true;
    // The hover starts exactly where the prop was placed and rises by 0.5, from a height of 2 to
    // 2.5. Move the prop and both ends together, or it will jump when the hover begins.
    prop->_startPosition = {5, 2, length / 2};
    prop->_endPosition = {5, 2.5f, length / 2};
  });
}

PoolTemplate TokenTemplate() {
  return PoolTemplate::Of<Currency>("Token", [](GameObject& o, Currency& c) {
    c._model = RunnerChild(o, "Model");
    c._animator = AddRiderAnimator(*c._model);
    // The box is on the token's root, beside the collision component, and on the pickup layer. The
    // magnet's mask is built from that same layer, so a token on another layer would be out of its
    // reach.
    RunnerBox(o, {0.5f, 0.5f, 0.5f}, true, kRunnerPickupLayer);
    auto* collision = o.AddComponent<CurrencyCollision>();
    collision->_audioName = "TokenSound";
    collision->_takenParticlePlayer = AddRunnerEffect(*RunnerChild(o, "TakenByBike"));
    collision->_takenParticleDino = AddRunnerEffect(*RunnerChild(o, "TakenByDino"));
    // The link is needed so that the pooled token can reach its own collision part, which sits on
    // the same object but is a separate component.
    c._objectCollision = collision;
  });
}

namespace {

// Null layouts are skipped, so the result can be shorter than the input and an index into one list
// need not match the other. The remaining templates keep their order.
std::vector<PoolTemplate> Templates(const std::vector<PatternLayout*>& layouts) {
  std::vector<PoolTemplate> out;
  for (auto* l : layouts)
    if (l) out.push_back(PatternTemplate(*l));
  return out;
}

// The tutorial's swipe detectors by direction, and the moves they make.
struct TutoSwipes {
  CustomSwipe* up = nullptr;
  CustomSwipe* right = nullptr;
  CustomSwipe* down = nullptr;
  CustomSwipe* left = nullptr;
  // Any name other than "up", "down" or "left" gives the right swipe, including an empty or
  // misspelt one, so a typing mistake in a layout shows up as a wrong direction and not as an
  // error.
  CustomSwipe* Named(const std::string& n) const {
    if (n == "up") return up;
    if (n == "down") return down;
    if (n == "left") return left;
    return right;
  }
};

// Four swipe detectors under `parent`, each making its move through `input`.
TutoSwipes AddSwipes(GameObject& parent, InputControllerBase* input) {
  // Called twice per scene, once for the tutorial and once for normal input. Each call makes its
  // own four detectors, and each set drives only the controller it was given.
  TutoSwipes s;
  engine::Ref<InputControllerBase> ref(input);
  auto make = [&](const char* name, float angle, InputControllerBase::InputSwipe move) {
    auto* sw = RunnerChild(parent, name)->AddComponent<CustomSwipe>();
    sw->_requiredAngle = angle;
    // The handler holds a Ref and looks it up at each swipe, so a swipe that arrives once the
    // controller is gone does nothing. It copies the ref and the move because it outlives this
    // function, while the outer lambda may capture by reference as it only runs here.
    sw->_onValidate().Add([ref, move] {
      if (auto* i = ref.get()) i->Swipe(move);
    });
    return sw;
  };
  // Angles run clockwise from straight up: 0 is up, 90 right, 180 down and 270 left. The angle and
  // the move must agree, since the detector knows only the angle and the controller only the move.
  s.up = make("SwipeUp", 0, InputControllerBase::InputSwipe::Up);
  s.right = make("SwipeRight", 90, InputControllerBase::InputSwipe::Right);
  s.down = make("SwipeDown", 180, InputControllerBase::InputSwipe::Down);
  s.left = make("SwipeLeft", 270, InputControllerBase::InputSwipe::Left);
  return s;
}

// The trigger volumes of a tutorial pattern, read from its layout document: each
// {"kind": "swipe"|"anim"|"dino", "step": n, "z": z, "swipe": "up"|..., "forceToGround": b}.
void AddTutoTriggers(GameObject& pattern, const PatternLayout& layout, const TutoSwipes& swipes, MotoController* moto) {
  int i = 0;
  for (const auto& t : layout._triggers) {
    auto* o = RunnerChild(pattern, "Trigger" + std::to_string(i++), {0, 0, t.z});
    // The box is 3 high with its centre raised by 1.5, so it stands on the road and reaches from 0
    // to 3. It is 6 wide, 3 to each side of the middle, and 1 deep around the trigger's z.
    RunnerBox(*o, {6.f, 3.f, 1.f}, true, kRunnerPickupLayer)->SetCenter({0, 1.5f, 0});
    TutoTrigger* trigger = nullptr;
    if (t.kind == "swipe") {
      auto* s = o->AddComponent<SwipeTrigger>();
      // The trigger refers to one of the shared detectors instead of making its own, so several
      // steps that ask for the same direction use the same detector.
      s->_customSwipe = swipes.Named(t.swipe);
      s->_forceToGround = t.forceToGround;
      s->_moto = moto;
      trigger = s;
    } else if (t.kind == "dino") {
      trigger = o->AddComponent<DinoTrigger>();
    } else {
      // Every kind other than "swipe" and "dino" ends up here, so an unknown kind in a layout
      // becomes an animation step without any message.
      trigger = o->AddComponent<AnimTrigger>();
    }
    trigger->_stepIndex = t.step;
  }
}

// Expects the player, the bike and the dinosaur's animation to be in `s` already, as it copies
// them into the helpers. Called earlier, it would wire those helpers to nothing.
void BuildCameras(GameObject& root, RunnerSceneParts& s, GameObject& cameraAnchor) {
  auto* rig = RunnerChild(root, "Cameras");
  auto* controller = rig->AddComponent<CameraController>();
  s.cameras = controller;
  auto* game = RunnerChild(*rig, "GameCamera");
  game->SetTag("MainCamera");
  controller->_gameCamera = game->AddComponent<engine::Camera>();
  game->AddComponent<engine::cameras::CameraBrain>();
  auto* dinoCam = RunnerChild(*rig, "DinoCamera");
  controller->_dinoCamera = dinoCam->AddComponent<engine::Camera>();
  dinoCam->AddComponent<engine::cameras::CameraBrain>();
  // The rig has two output cameras, and the dinosaur's starts switched off so that only the game
  // camera draws at first.
  dinoCam->SetActive(false);
  s.shake = rig->AddComponent<ShakeController>();
  controller->_shakeControllerRef = s.shake;

  // The rider's camera follows the anchor that the rider eases along.
  auto* playerVC = RunnerChild(*rig, "PlayerVC");
  auto* vc = playerVC->AddComponent<engine::cameras::VirtualCamera>();
  // The three virtual cameras are ranked: 10 for the rider, 15 for the rampage chase and 20 for
  // the roar. The two higher ones start disabled, so the rider's view holds until one of them is
  // enabled, and the roar outranks the chase if both are on.
  vc->priority = 10;
  auto* transposer = playerVC->AddComponent<engine::cameras::Transposer>();
  transposer->SetFollow(cameraAnchor.transform());
  transposer->followOffset = {0, 2.5f, -6};
  playerVC->AddComponent<engine::cameras::Lens>();
  auto* offset = playerVC->AddComponent<engine::cameras::CameraOffset>();
  auto* helper = playerVC->AddComponent<PlayerCameraHelper>();
  helper->_transposerRef = transposer;
  helper->_cinemachineCameraOffset = offset;
  helper->_player = s.player;
  helper->_motoController = s.moto;
  // The limits sit on their own object under the rig and not on the camera they act on, so they
  // don't move along with it.
  auto* limits = RunnerChild(*rig, "Limits")->AddComponent<CameraLimits>();
  limits->_playerCam = playerVC->transform();
  helper->_limits = limits;
  s.cameraHelper = helper;

  // The roar close-up flies along its dolly track.
  auto* path = RunnerChild(*rig, "RoarPath")->AddComponent<engine::cameras::SmoothPath>();
  path->SetWaypoints({{3, 2, 4}, {2, 1.5f, 6}, {0, 1.5f, 7}});
  auto* roarVC = RunnerChild(*rig, "RoarVC");
  auto* roar = roarVC->AddComponent<engine::cameras::VirtualCamera>();
  roar->priority = 20;
  roar->SetEnabled(false);
  auto* dolly = roarVC->AddComponent<engine::cameras::TrackedDolly>();
  dolly->SetPath(path);
  controller->_pathPlayer = roarVC->AddComponent<PathPlayer>();
  controller->_roarDinoVC = roar;
  auto* roarHelper = roarVC->AddComponent<DinoCameraRoarHelper>();
  roarHelper->_backgroundParticle = RunnerChild(*roarVC, "RoarBackdrop");
  // The path player calls the roar at its 0.5 mark, while the camera is on its way. The event
  // keeps a Ref and checks it, so it does nothing if the helper has been destroyed.
  controller->_pathPlayer->_events.push_back({0.5f, [h = engine::Ref<DinoCameraRoarHelper>(roarHelper)] {
                                                if (auto* r = h.get()) r->Roar();
                                              }});
  controller->_dinoRoarCameraHelper = roarHelper;

  // The chase camera of the rampage.
  auto* dinoVCObject = RunnerChild(*rig, "DinoVC");
  auto* dinoVC = dinoVCObject->AddComponent<engine::cameras::VirtualCamera>();
  dinoVC->priority = 15;
  dinoVC->SetEnabled(false);
  auto* chase = dinoVCObject->AddComponent<engine::cameras::Transposer>();
  chase->SetFollow(cameraAnchor.transform());
  // Compared with the rider's camera, which follows the same anchor from 2.5 up and 6 behind, the
  // chase sits a little higher and further back.
  chase->followOffset = {0, 3, -7};
  dinoVCObject->AddComponent<engine::cameras::Lens>();
  auto* chaseHelper = dinoVCObject->AddComponent<DinoCameraHelper>();
  // The animator is on the same object as the dinosaur's animation controller, which is why it can
  // be looked up from there. Without a dinosaur the helper is left with no animator.
  chaseHelper->_dinoAnimator = s.dinoAnimation ? s.dinoAnimation->GetComponent<engine::ui::Animator>() : nullptr;
  chaseHelper->_speedlinesParticle = AddRunnerEffect(*RunnerChild(*dinoVCObject, "Speedlines"));
  controller->_dinoVC = dinoVC;
  controller->_dinoCameraHelperRef = chaseHelper;
}

// The exhaust's backfires with their smoke, the landing dust, the wheel dust and the slide debris.
void BuildBikeEffects(GameObject& motoObject, MotoController& moto, PlayerController& player, RunnerSceneParts& s) {
  auto* exhaust = RunnerChild(motoObject, "Exhaust", {0, 0.4f, -0.9f});
  // The exhaust has a small controller of its own, so firing it never disturbs the state the
  // bike's model is in.
  auto clips = std::make_shared<engine::ui::RuntimeAnimatorController>();
  clips->AddState("Idle", 1.f, true).AddState(BackfireHelper::FIRING_STATE, 0.6f);
  for (auto& clip : clips->animationClips)
    if (clip.name == BackfireHelper::FIRING_STATE)
      clip.events = {{BackfireHelper::TOGGLE_SMOKE, 0.05f}, {BackfireHelper::TOGGLE_SMOKE, 0.5f}};
  auto* animator = exhaust->AddComponent<engine::ui::Animator>();
  animator->SetRuntimeAnimatorController(clips);
  auto* backfire = exhaust->AddComponent<BackfireHelper>();
  s.backfire = backfire;
  backfire->_animator = animator;
  auto* smoke = AddRunnerEffect(*RunnerChild(*exhaust, "Smoke"), true);
  backfire->_smokeSystem = smoke;

  auto* dust = motoObject.AddComponent<LandingDustHelper>();
  s.landingDust = dust;
  // Makes LandingDust0 and LandingDust1 and fills the helper's slots 0 and 1 with them. These are
  // single bursts, unlike the looping wheel dust and slide debris below.
  for (int i = 0; i < 2; ++i)
    dust->_landingDustParticles[static_cast<size_t>(i)] =
        AddRunnerEffect(*RunnerChild(motoObject, "LandingDust" + std::to_string(i)));
  dust->_wheelDustParticle = AddRunnerEffect(*RunnerChild(motoObject, "WheelDust"), true);
  dust->_slideDebrisParticle = AddRunnerEffect(*RunnerChild(motoObject, "SlideDebris"), true);
  dust->_motoController = &moto;
  dust->_playerController = &player;
}

// Needs `s.lives` and `s.dino` to be set, so the life controller and the powers must be built
// first. The tree is Player, then Rider, then Moto with its model and Jump; the collider hangs
// under Jump so that raising Jump lifts it while the Moto object stays put.
void BuildPlayer(GameObject& root, RunnerSceneParts& s) {
  auto* playerObject = RunnerChild(root, "Player");
  s.motoAudio = playerObject->AddComponent<MotoAudioController>();
  auto* rider = RunnerChild(*playerObject, "Rider");
  auto* motoObject = RunnerChild(*rider, "Moto");
  auto* bikeModel = AddRiderAnimator(*motoObject);
  // Changes the controller that AddRiderAnimator has just made for this model, so the slide and
  // crash exist on the bike alone.
  AddBikeClips(*bikeModel->runtimeAnimatorController());
  auto* moto = motoObject->AddComponent<MotoController>();
  // On the model's own object, beside the animator, because the clip events such as "SlideEnd" and
  // "HitEnd" are raised there.
  bikeModel->gameObject()->AddComponent<MotoAnimationReceiver>();
  auto* jump = RunnerChild(*motoObject, "Jump");
  auto* colliderObject = RunnerChild(*jump, "Collider");
  // The box is 2 long, so its ends lie at z 1 and -1, exactly where Front and Back are placed
  // below. Change the length and those two markers have to move with it.
  s.bikeCollider = RunnerBox(*colliderObject, {1, 1, 2}, true, kRunnerBikeLayer);
  auto* front = RunnerChild(*colliderObject, "Front", {0, 0.3f, 1});
  auto* back = RunnerChild(*colliderObject, "Back", {0, 0.3f, -1});
  auto* collision = colliderObject->AddComponent<MotoCollision>();
  collision->_front = front->transform();
  moto->_jump = jump->transform();
  moto->_collider = colliderObject->transform();
  moto->_jumpHeight = 1.5f;
  moto->_jumpStrength = 10.f;
  moto->_gravity = 20.f;
  s.moto = moto;
  s.jump = jump->transform();
  s.motoCollision = collision;

  // A sibling of the rider, not a child, so the cameras that follow it don't copy each sideways
  // move of the rider at once.
  auto* camera = RunnerChild(*playerObject, "CameraAnchor");
  // The rampage dinosaur: its body smashes obstacles and takes tokens.
  auto* dinoObject = RunnerChild(*rider, "DinoRider");
  auto* dinoModel = AddRiderAnimator(*dinoObject);
  AddStrafeClips(*dinoModel->runtimeAnimatorController());
  // Beside its animator, so that the model's clips reach it.
  s.dinoAnimation = dinoModel->gameObject()->AddComponent<BasicAnimationController>();
  // The body is part of the model, so it meets obstacles only while the dinosaur is out.
  auto* body = RunnerChild(*dinoModel->gameObject(), "Body");
  RunnerBox(*body, {1.8f, 2.f, 2.5f}, true, kRunnerBikeLayer)->SetCenter({0, 1, 0.5f});
  body->AddComponent<DinoCollisionObstacle>();
  body->AddComponent<DinoCollisionCollectible>();
  body->AddComponent<DinoCollisionAnimation>()->_dinoAnimator = dinoModel;

  auto* player = playerObject->AddComponent<PlayerController>();
  player->_playerTransform = rider->transform();
  player->_front = front->transform();
  player->_back = back->transform();
  player->_collisionDetectionLength = 2.f;
  // This is a mask with one bit per layer, not the layer's number as SetLayer takes it: layer 8
  // would be written as 256. The magnet's token mask is built the same way.
  player->_obstacleLayer = 1 << kRunnerObstacleLayer;
  player->_startSpeed = 10;
  player->_maxSpeed = 20;
  player->_acceleration = 3;
  player->_distanceBeforeAcceleration = 100;
  player->_distanceBeforeReset = 200;
  player->_speedOnCrash = 5;
  player->_backToLastSpeedDuration = 2;
  player->_cameraTransform = camera->transform();
  player->_lifeController = s.lives;
  player->_motoController = moto;
  player->_dinoAnimation = s.dinoAnimation;
  // Set before BuildBikeEffects and BuildCameras so that the camera helper finds the player in
  // `s`.
  s.player = player;
  BuildBikeEffects(*motoObject, *moto, *player, s);
  if (auto* d = s.dino.get()) {
    d->_player = bikeModel->gameObject();
    d->_dino = dinoModel->gameObject();
    // Only the model is hidden, with the body and its collision parts under it. The DinoRider
    // object above it stays active, so showing the model again is enough to bring all of them
    // back.
    dinoModel->gameObject()->SetActive(false);
  }
  BuildCameras(root, s, *camera);
  // This link has to wait until here: the camera helper needs the player, and the player needs the
  // helper, so one of the two can only be set after both exist.
  player->_playerCameraHelper = s.cameraHelper;
}

}  // namespace

// ---- windows ----

ui::WindowPrefab HUDTemplate() {
  return {"HUD", [](GameObject& w) {
            auto* hud = MakeWindowRoot<HUD>(w, {WindowLayers::HUD, ui::Window::BackBehaviour::Custom, false, false});
            // Speed lines flicker over the whole screen, under the HUD, letting touches through.
            auto* speedlines = AddImage(w, "Speedlines", Place::Fill());
            speedlines->SetRaycastTarget(false);
            auto* lines = speedlines->gameObject()->AddComponent<SpeedlinesPlayer>();
            lines->_speedlinesSprites = {"Speedlines0", "Speedlines1", "Speedlines2"};
            lines->_speed = 0.1f;
            lines->_maxAlpha = 0.5f;
            hud->_distance = AddText(w, "Distance", Place::At({0.5f, 0.95f}, {300, 60}), "0 m");
            hud->_currencyTxt = AddText(w, "Tokens", Place::At({0.15f, 0.95f}, {200, 60}), "0");
            auto* dino = AddButton(w, "DinoButton", Place::At({0.85f, 0.1f}, {160, 160}), "Dino");
            hud->_cooldownBtn = dino;
            hud->_dinoCooldownImg = AddImage(*dino->gameObject(), "Charge", Place::Fill());
            hud->_rageBar = AddRect(w, "RageBar", Place::At({0.5f, 0.85f}, {400, 30}));
            // The fill is a child of the bar, so hiding the bar hides the fill as well.
            hud->_dinoRampageBar = AddImage(*hud->_rageBar, "Fill", Place::Fill());
            hud->_tutoAnchor = RunnerChild(*dino->gameObject(), "TutoAnchor")->transform();
            hud->_pauseBtn = AddButton(w, "PauseButton", Place::At({0.9f, 0.95f}, {100, 100}), "Pause");
            auto flash = std::make_shared<engine::ui::RuntimeAnimatorController>();
            // The state names come from HUD's own constants, so the code that plays a flash and
            // the controller built here can't drift apart.
            flash->AddState("Idle", 1.f, true).AddState(HUD::FLASH_IN_STATE, 0.3f).AddState(HUD::FLASH_OUT_STATE, 0.3f);
            auto* flashObject = AddRect(w, "Flash", Place::Fill());
            hud->_flashAnimator = flashObject->AddComponent<engine::ui::Animator>();
            hud->_flashAnimator->SetRuntimeAnimatorController(flash);
            auto* sliders = AddRect(w, "Sliders", Place::At({0.15f, 0.8f}, {200, 200}));
            hud->_slidersLayout = sliders->transform();
            for (int i = 0; i < 2; ++i) {
              auto* so = AddRect(*sliders, "Slider" + std::to_string(i), Place::Fill());
              auto* slider = so->AddComponent<PowerUpSlider>();
              slider->_fillRectImage = AddImage(*so, "Fill", Place::Fill());
              slider->_icon = AddImage(*so, "Icon", Place::Fill());
              // The two power-up sliders start hidden and wait to be switched on. They are
              // ready-made slots, so this count limits how many running powers can be shown at
              // once.
              so->SetActive(false);
            }
            auto* bar = AddRect(w, "LifeBar", Place::At({0.5f, 0.9f}, {300, 60}));
            bar->AddComponent<RunnerLifeBar>();
            // The number of icons is fixed here, while the starting lives come from the content
            // through LifeController. Changing one does not change the other.
            for (int i = 0; i < 3; ++i) {
              auto* icon = AddImage(*bar, "Life" + std::to_string(i), Place::Fill())->gameObject();
              icon->AddComponent<engine::ui::CanvasGroup>();
              hud->_life.emplace_back(icon->AddComponent<ui::CanvasGroupAnimations>());
            }
            // The testers' panel (it hides itself where cheats are not allowed).
            auto* cheats = AddRect(w, "Cheats", Place::At({0.08f, 0.6f}, {120, 120}));
            auto* cheat = cheats->AddComponent<CheatRunner>();
            auto* toggle = RunnerChild(*cheats, "Enable")->AddComponent<engine::ui::Toggle>();
            toggle->SetIsOnWithoutNotify(false);
            cheat->_enableCheat = toggle;
            cheat->_buttons = AddRect(*cheats, "Buttons", Place::Fill());
            cheat->_currentSpeed = AddText(*cheat->_buttons, "Speed", Place::Fill());
            cheat->_patternName = AddText(*cheat->_buttons, "Pattern", Place::Fill());
            cheat->_invincbleText = AddText(*cheat->_buttons, "Invincible", Place::Fill());
            // The lost-life hearts rise over the lanes; they never catch a touch.
            auto* hearts = AddRect(w, "LostLife", Place::Band(0.2f, 0.4f));
            auto* lose = hearts->AddComponent<RunnerLoseHeartAnimation>();
            // The three hearts are spread evenly over the width, at 0.25, 0.5 and 0.75, and are
            // added from left to right, so index 0 is the left lane and index 2 the right.
            float x = 0.25f;
            for (const char* lane : {"Left", "Centre", "Right"}) {
              auto* image = AddImage(*hearts, lane, Place::At({x, 0.5f}, {80, 80}));
              image->SetRaycastTarget(false);
              lose->_heartImages.emplace_back(image->gameObject()->AddComponent<engine::ui::CanvasGroup>());
              x += 0.25f;
            }
          }};
}

ui::WindowPrefab EndTemplate() {
  return {"End", [](GameObject& w) {
            auto* end = MakeWindowRoot<End>(w, {WindowLayers::Popup, ui::Window::BackBehaviour::Custom, true, false});
            end->_meter = AddText(w, "Meter", Place::At({0.5f, 0.6f}, {300, 60}));
            end->_currency = AddText(w, "Currency", Place::At({0.5f, 0.5f}, {300, 60}));
            end->_scrollMap = AddButton(w, "ScrollMap", Place::At({0.3f, 0.3f}, {200, 100}), "Map");
            end->_replay = AddButton(w, "Replay", Place::At({0.7f, 0.3f}, {200, 100}), "Replay");
          }};
}

ui::WindowPrefab PauseTemplate() {
  return {"Pause", [](GameObject& w) {
            auto* p = MakeWindowRoot<Pause>(w, {WindowLayers::Popup, ui::Window::BackBehaviour::Custom, true, false});
            p->_resume = AddButton(w, "Resume", Place::At({0.5f, 0.55f}, {240, 100}), "Resume");
            p->_quit = AddButton(w, "Quit", Place::At({0.5f, 0.4f}, {240, 100}), "Quit");
          }};
}

ui::WindowPrefab GameStartTemplate() {
  return {"GameStart", [](GameObject& w) {
            auto* g = MakeWindowRoot<GameStart>(w, {WindowLayers::Popup, ui::Window::BackBehaviour::Ignore, true, false});
            g->_start = AddButton(w, "Start", Place::At({0.5f, 0.5f}, {300, 120}), "Start");
          }};
}

ui::WindowPrefab TutoTemplate() {
  return {"Tuto", [](GameObject& w) {
            auto* t = MakeWindowRoot<TutoWindow>(w, {WindowLayers::Foreground, ui::Window::BackBehaviour::Ignore, false, false});
            using P = engine::ui::AnimatorControllerParameterType;
            auto c = std::make_shared<engine::ui::RuntimeAnimatorController>();
            // Idle is the only state, but all three parameters have to be declared because
            // TutoWindow drives the animator through them. Their names are taken from its
            // constants.
            c->AddState("Idle", 1.f, true)
                .AddParameter(TutoWindow::PLAY_CTA, P::Trigger)
                .AddParameter(TutoWindow::CURRENT_STATE, P::Int)
                .AddParameter(TutoWindow::RIGHT_SWIPE_DONE, P::Bool);
            auto* animObject = AddRect(w, "Steps", Place::Fill());
            t->_tuto = animObject->AddComponent<engine::ui::Animator>();
            t->_tuto->SetRuntimeAnimatorController(c);
            AddRect(*animObject, "Hand", Place::Fill());
            AddRect(*animObject, "Pointer", Place::Fill());
            t->_lastStepPos = AddRect(w, "LastStep", Place::Fill())->transform();
            t->_goToScrollMap = AddRect(w, "GoToScrollMap", Place::Fill())->transform();
            t->_scrollMap = AddRect(w, "ScrollMapAnchor", Place::Fill())->transform();
            for (int i = 0; i < 6; ++i) t->_vignette.emplace_back(AddRect(w, "Highlight" + std::to_string(i), Place::Fill()));
          }};
}

ui::WindowPrefab RunnerLoadingTemplate() {
  return {"Loading", [](GameObject& w) {
            MakeWindowRoot<ui::Window>(w, {WindowLayers::Loading, ui::Window::BackBehaviour::Ignore, false, false});
          }};
}

// ---- the scene ----

RunnerSceneParts BuildRunnerGame(GameObject& root, const RunnerContent& content) {
  RunnerSceneParts s;
  s.root = &root;
  s.theme = engine::ScriptableObject::CreateInstance<ThemeData>();
  s.theme->_chunks = {ChunkTemplate("Chunk", content.chunkLength)};
  // After these calls pickups and obstacles ignore themselves and each other, and bike boxes
  // ignore bike boxes. What remains is the bike layer meeting obstacles or pickups. The dinosaur's
  // body shares the bike's layer, so it doesn't collide with the bike it stands in for.
  for (int layer : {kRunnerObstacleLayer, kRunnerPickupLayer}) engine::physics::Physics::IgnoreLayerCollision(layer, layer);
  engine::physics::Physics::IgnoreLayerCollision(kRunnerObstacleLayer, kRunnerPickupLayer);
  engine::physics::Physics::IgnoreLayerCollision(kRunnerBikeLayer, kRunnerBikeLayer);

  // The game's sound groups, for a scene built without its sound template.
  MotoAudioController bikeSounds;
  for (const std::string& name :
       {bikeSounds._changeLane, bikeSounds._collision, bikeSounds._hitGround, bikeSounds._slide, bikeSounds._reaction,
        bikeSounds._jump, bikeSounds._idle, std::string("RampSound"), std::string("ObstacleSound"),
        std::string("TokenSound"), std::string("PickSound"), std::string("DinoPowerReady"),
        std::string("DinoPowerStart"), std::string("DinoPowerEnd")})
    if (!engine::audio::AudioManager::HasSoundGroup(name))
      engine::audio::AudioManager::CreateSoundGroup(name, {name == bikeSounds._idle ? 100.f : 0.5f}, "Sound");

  auto* gm = root.AddComponent<GameManager>();
  s.manager = gm;
  gm->_HUD = HUDTemplate();
  gm->_END = EndTemplate();
  gm->_loading = RunnerLoadingTemplate();
  gm->_pause = PauseTemplate();
  gm->_gameStart = GameStartTemplate();
  gm->_tuto = TutoTemplate();
  // The scene is referred to by guid, which works because RegisterRunnerScenes registers the game
  // scene under its guid as well as its address.
  gm->_gameScene = engine::content::AssetReference(addresses::GAME_SCENE.guid);
  gm->_mainScene = engine::content::AssetReference("scene:Main");
  gm->_scrollMapScene = engine::content::AssetReference(addresses::SCROLL_MAP_SCENE.guid);
  gm->_shadowDistance = 42.f;
  gm->_shadowCascade = 3;

  auto* world = RunnerChild(root, "World");
  s.world = world->AddComponent<engine::worldbend::CurvedWorldController>();
  gm->_curvedWorldController = s.world;
  s.shaderClock = world->AddComponent<TimeFeederRunner>();
  auto* horizon = world->AddComponent<HorizonController>();
  horizon->_curvedWorldController = s.world;
  s.horizon = horizon;

  // The powers, with the token counter over the double-token power.
  auto* powers = RunnerChild(root, "Powers");
  s.currency = powers->AddComponent<CurrencyController>();
  s.powers = powers->AddComponent<PowerUpController>();
  s.magnet = RunnerChild(*powers, "Magnet")->AddComponent<MagnetPowerup>();
  // The mask covers the pickup layer, which tokens share with the tutorial's trigger boxes.
  s.magnet->_token = 1 << kRunnerPickupLayer;
  s.magnet->_icon = "MagnetIcon";
  s.doubleTokens = RunnerChild(*powers, "Double")->AddComponent<DoubleCurrencyPowerup>();
  s.doubleTokens->_icon = "DoubleIcon";
  // Must be made before BuildPlayer, which gives it the bike and dinosaur models to swap between.
  s.dino = RunnerChild(*powers, "Dino")->AddComponent<DinoPowerUp>();
  s.dino->_duration = 8.f;
  s.spawnTimer = RunnerChild(*powers, "SpawnTimer")->AddComponent<PowerupSpawnTimer>();
  s.spawnTimer->_dinoPowerUp = s.dino;

  auto* lives = RunnerChild(root, "Lives")->AddComponent<LifeController>();
  lives->_startingLives = content.lives;
  s.lives = lives;

  BuildPlayer(root, s);
  // The powers travel with the rider (the magnet's reach is measured from them).
  powers->transform()->SetParent(s.player->_playerTransform.get(), false);
  s.spawnTimer->_distanceTransform = s.player;
  gm->_playerController = s.player;

  auto* trackObject = RunnerChild(root, "Track");
  s.track = trackObject->AddComponent<TrackController>();
  s.patterns = trackObject->AddComponent<PatternController>();
  s.patterns->_veryEasyPrefab = Templates(content.patterns.veryEasy);
  s.patterns->_easyPrefab = Templates(content.patterns.easy);
  s.patterns->_genericPrefab = Templates(content.patterns.generic);
  s.patterns->_dinoPrefab = Templates(content.patterns.dino);
  s.patterns->_collectiblesPrefab = {BridgeTemplate()};
  s.patterns->_lifeController = s.lives;

  auto* timer = RunnerChild(root, "Timer")->AddComponent<Timer>();
  timer->_dinoPower = s.dino;
  s.timer = timer;

  auto* tutoObject = RunnerChild(root, "Tuto");
  auto* tuto = tutoObject->AddComponent<TutoController>();
  tuto->_patternController = s.patterns;
  tuto->_timer = s.timer;
  tuto->_moto = s.moto;
  tuto->_player = s.player;
  TutoSwipes tutoSwipes = AddSwipes(*tutoObject, tuto);
  s.tuto = tuto;
  for (auto* layout : content.patterns.tutorial) {
    if (!layout) continue;
    // Tutorial patterns are built right away instead of being handed over as templates, because
    // their triggers need this scene's bike and swipe detectors, which a pooled copy could not
    // know.
    PoolObject* built = PatternTemplate(*layout).Instantiate(trackObject->transform());
    auto* t = dynamic_cast<TutoPattern*>(built);
    if (!t) {
      engine::Debug::LogError("The runner tutorial pattern '" + layout->name() + "' is not marked as a tutorial");
      continue;
    }
    AddTutoTriggers(*t->gameObject(), *layout, tutoSwipes, s.moto.get());
    // Kept hidden until the tutorial needs it. The list keeps the order of the layouts, and a
    // layout that was skipped leaves no gap, so later patterns move up by one.
    t->gameObject()->SetActive(false);
    s.patterns->_tutorialPattern.emplace_back(t);
  }

  auto* inputObject = RunnerChild(root, "Input");
  auto* input = inputObject->AddComponent<InputController>();
  input->_moto = s.moto;
  input->_player = s.player;
  input->_lifeController = s.lives;
  // The returned detectors aren't needed here: they live as children of the input object, and each
  // already has its move attached. The tutorial keeps its set because its triggers refer to single
  // detectors.
  AddSwipes(*inputObject, input);
  s.input = input;

  RunnerChild(root, "Theme")->AddComponent<ThemeController>()->_themes = {s.theme};

  auto* collectibles = RunnerChild(root, "Collectibles")->AddComponent<CollectibleController>();
  // Each entry pairs the settings from the content with the templates to spawn: one for tokens,
  // three for the powers.
  collectibles->_currencyInfo = {content.tokens, {TokenTemplate()}};
  collectibles->_powerupInfo = {content.powerups,
                                {PickupTemplate<Collectible, MagnetCollision>("Magnet"),
                                 PickupTemplate<Collectible, DoubleTokenCollision>("DoubleTokens"),
                                 PickupTemplate<DinoPowerUpCollectible, DinoPowerUpCollision>("DinoPick")}};
  s.collectibles = collectibles;
  // Set this late because the collectibles are built after the patterns.
  s.patterns->_collectibleController = collectibles;

  s.particles = RunnerChild(root, "Particles")->AddComponent<ParticleSystemsController>();
  gm->_particleSystemsController = s.particles;

  auto* view = RunnerChild(root, "DinoView");
  auto* viewAnimator = AddRiderAnimator(*view);
  // Index 1 is "Roar", the second state that RiderAnimations adds. The event comes at 0.5 in a
  // clip 2 long, so the view hears of the roar while it is still playing. It changes only this
  // view's controller, as each model has its own.
  viewAnimator->runtimeAnimatorController()->animationClips[1].events.push_back({"Roar", 0.5f});
  s.dinoView = view->AddComponent<DinoView>();
  s.dino->_dinoView = s.dinoView;
  return s;
}

// Fills in only the pattern lists; lives, chunk length, tokens and powers keep the defaults of
// RunnerContent. If the index is missing, the error is logged and the lists stay empty, and the
// scene is still built.
RunnerContent SampleRunnerContent() {
  RunnerContent c;
  auto* index = engine::Resources::Load<PatternIndex>("runner/runner_content");
  if (!index) {
    engine::Debug::LogError("The runner's sample content 'runner/runner_content' is missing");
    return c;
  }
  // A missing pattern is reported by its path and dropped, so the lists hold no nulls from here
  // and one bad path doesn't cost the rest of its group.
  auto load = [](const std::vector<std::string>& paths) {
    std::vector<PatternLayout*> out;
    for (const auto& p : paths) {
      if (auto* l = engine::Resources::Load<PatternLayout>(p)) {
        out.push_back(l);
      } else {
        engine::Debug::LogError("The runner pattern '" + p + "' is missing; it is left out");
      }
    }
    return out;
  };
  c.patterns.veryEasy = load(index->_veryEasy);
  c.patterns.easy = load(index->_easy);
  c.patterns.generic = load(index->_generic);
  c.patterns.dino = load(index->_dino);
  c.patterns.tutorial = load(index->_tutorial);
  return c;
}

void RegisterRunnerScenes() {
  // Both types are registered before the scenes, since building one loads the index and its
  // layouts as these types.
  PatternLayout::RegisterType();
  PatternIndex::RegisterType();
  auto build = [](engine::Scene&) {
    RunnerContent content = SampleRunnerContent();
    // The builder captures the content by reference although it is a local of this function, so it
    // relies on Instantiate running the builder before it returns. The content is loaded afresh
    // each time the scene is built.
    GameObject::Instantiate("RunnerGame", [&](GameObject& root) { BuildRunnerGame(root, content); });
  };
  // The same build function is registered under two keys, so the scene opens whether a caller
  // holds its address or, like the game manager, its guid. Both lines must change together.
  engine::content::Addressables::RegisterScene(addresses::GAME_SCENE.address, "Runner", build);
  engine::content::Addressables::RegisterScene(addresses::GAME_SCENE.guid, "Runner", build);
  RegisterScrollMapScene();
}

}  // namespace ca::zepho::runner
