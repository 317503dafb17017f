/*
 * Builds the paddock scenes and dinosaur models in code and registers them with the content
 * system, so that asking for a GUID runs the matching builder. Register reads the catalogue, cuts
 * each usable key down to a scene or asset name, and lets that name decide between a legacy and a
 * current paddock or between the kinds of model. The scene builders join cameras, lighting, flare,
 * intro effect and touches through plain fields. Where a component needs its fields on waking, its
 * object is made inactive and activated last. Models are built apart from the scenes, so the
 * camera targets start empty.
 */
#include "scan/paddock/paddock_sample_content.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/audio/playlist_helper.h"
#include "core/catalogue/filters.h"
#include "games/nurturing/care_scene_content.h"
#include "platform/cameras/camera_brain.h"
#include "platform/cameras/camera_post_processing.h"
#include "platform/cameras/impulse_source.h"
#include "platform/cameras/noise.h"
#include "platform/cameras/target_group.h"
#include "platform/cameras/virtual_camera.h"
#include "platform/content/addressables.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/physics/collider.h"
#include "platform/render/lighting.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/render/volume.h"
#include "platform/touch/gesture_components.h"
#include "platform/ui/animator.h"
#include "platform/ui/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "scan/ar/vuforia_lab.h"
#include "scan/paddock/dinosaur_animator_blinks.h"
#include "scan/paddock/dinosaur_audio_events.h"
#include "scan/paddock/dinosaur_camera_shake.h"
#include "scan/paddock/dinosaur_idle_break.h"
#include "scan/paddock/dinosaur_prefab.h"
#include "scan/paddock/dinosaur_prefab_lab.h"
#include "scan/paddock/dinosaur_prefab_legacy.h"
#include "screens/legacy/legacy_templates.h"
#include "scan/paddock/flare_prefab.h"
#include "scan/paddock/lean_dino_swipe.h"
#include "scan/paddock/lighting_switcher.h"
#include "scan/paddock/paddock_camera_updated.h"
#include "scan/paddock/paddock_dino_moon_light.h"
#include "scan/paddock/paddock_init_shadow_data.h"
#include "scan/paddock/paddock_init_visual_anim.h"
#include "scan/paddock/paddock_initializer.h"
#include "scan/paddock/river_lighting_switch.h"
#include "scan/paddock/tap_dino_to_roar.h"

namespace ca::zepho {
namespace {

using engine::GameObject;
using engine::Vector3;

// The colon belongs to the prefix, so cutting the prefix off a key leaves the bare name:
// "model:Emb_003" becomes "Emb_003".
constexpr const char* kScenePrefix = "scene:";
constexpr const char* kModelPrefix = "model:";

// Searching backwards from position 0 can match only at the very start, so the rest of a long key
// is not scanned. A text shorter than the prefix gives npos and therefore false.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The offset is local to the parent, so a point made here keeps its place relative to the model
// wherever the model is put.
GameObject* Child(GameObject& parent, const std::string& name, Vector3 localPosition) {
  auto* child = GameObject::Create(name, parent.transform());
  child->transform()->SetLocalPosition(localPosition);
  return child;
}

// One controller layout serves both model families, so it carries the parameters of the updated
// and the legacy components alike. Each call makes a new controller, so no two models share one.
std::shared_ptr<engine::ui::RuntimeAnimatorController> ModelController() {
  auto controller = std::make_shared<engine::ui::RuntimeAnimatorController>();
  for (const char* clip : PaddockSampleContent::ModelClips()) {
    // A name that already has a state gets only a further clip entry. With Idle, Walk, Roar, Idle
    // the last pass adds a clip but no second Idle state.
    if (controller->FindState(clip))
      controller->animationClips.push_back(engine::ui::AnimationClip{clip, 1.f});
    else
      controller->AddState(clip, 1.f, true);
  }
  // The sounds the clips call on the model's relay.
  for (auto& clip : controller->animationClips) {
    // Events are matched by clip name, so renaming a clip in ModelClips silently drops its sound.
    // The clips have length 1, so footsteps at 0.25 and 0.75 stay half a length apart when the
    // walk repeats.
    if (clip.name == "Roar") clip.events.push_back({"PlaySound", 0.2f, "Play_Roar_short"});
    if (clip.name == "Walk")
      for (float at : {0.25f, 0.75f}) clip.events.push_back({"PlaySound", at, "Play_Footstep"});
  }
  using Type = engine::ui::AnimatorControllerParameterType;
  for (const auto& flag : {DinosaurPrefabUpdated::UNLOCKED, DinosaurPrefabLegacy::UNLOCKED})
    controller->AddParameter(flag, Type::Bool);
  for (const auto& trigger :
       {DinosaurPrefabUpdated::ACTION, DinosaurPrefabLegacy::ACTION, std::string("Roar"), std::string("Flare")})
    controller->AddParameter(trigger, Type::Trigger);
  controller->AddParameter(DinosaurIdleBreakState::IDLE_BREAK, Type::Int);
  // The unlocked model's action and the roar of a tap play once from the idle or the walk,
  // then the model goes back to its idle.
  using Mode = engine::ui::AnimatorCondition::Mode;
  // This state is not in the clip list, so it has to be added before the transitions below name
  // it; Roar already came from the list.
  controller->AddState(DinosaurPrefabUpdated::ACTION, 1.f);
  // The same string names both the state and its trigger, so setting Roar during Idle or Walk
  // leads to the state Roar. The way back has no condition and waits for the end of the clip (exit
  // time 1).
  for (const std::string& played : {DinosaurPrefabUpdated::ACTION, std::string("Roar")}) {
    for (const char* from : {"Idle", "Walk"}) controller->AddTransition(from, played, {{Mode::If, played}});
    controller->AddTransition(played, "Idle", {}, true, 1.f);
  }
  return controller;
}

// The renderer, animator and collider sit on a child, while the model component stays on the root.
// The controller is set first because the idle behaviour is attached by state name. The legacy
// flag changes only which idle break is attached.
engine::ui::Animator* BuildBody(GameObject& root, bool legacy) {
  auto* body = GameObject::Create("Body", root.transform());
  auto* animator = body->AddComponent<engine::ui::Animator>();
  animator->SetRuntimeAnimatorController(ModelController());
  if (legacy)
    animator->AddStateBehaviour("Idle", std::make_shared<DinosaurIdleBreakLegacy>());
  else
    animator->AddStateBehaviour("Idle", std::make_shared<DinosaurIdleBreakState>());
  auto* mesh = body->AddComponent<engine::render::SkinnedMeshRenderer>();
  auto shape = std::make_shared<engine::render::Mesh>("Body", std::vector<std::string>{"EyelidL", "EyelidR"});
  shape->bounds = engine::render::Bounds({0, 1, 0}, {1.5f, 2.f, 3.f});
  mesh->SetSharedMesh(shape);
  auto* collider = body->AddComponent<engine::BoxCollider>();
  // Taken from the mesh bounds rather than written out again, so the collider follows when the
  // shape is changed.
  collider->SetCenter(shape->bounds.center);
  collider->SetSize(shape->bounds.size());
  return animator;
}

// Beside the animator, whose clips call them.
void BuildSounds(GameObject& body) {
  body.AddComponent<DinosaurCameraShake>();
  body.AddComponent<DinosaurAudioEvents>()->_shakeNeeded = true;
  body.AddComponent<DinosaurAnimatorBlinks>();
}

// Common part of the current kinds. T must have the three camera point fields, and returning T
// instead of the base lets BuildModel fill the fields that only one kind has.
template <typename T>
T* BuildUpdated(GameObject& root) {
  auto* model = root.AddComponent<T>();
  auto* body = BuildBody(root, false);
  // These points hang on the root and not on the animated body, so playing a clip on the body does
  // not move them.
  model->_lookAtBody = Child(root, "LookAtBody", {0, 1, 0})->transform();
  model->_lookAtHead = Child(root, "LookAtHead", {0, 1.5f, 0.8f})->transform();
  model->_camStartPos = Child(root, "CamStart", {0, 1.5f, -4})->transform();
  BuildSounds(*body->gameObject());
  return model;
}

// This also adds a CamEnd child to the model, so it should run once per root; a second call would
// leave two children of that name.
DinosaurPrefabLegacy::CameraData LegacyCamera(GameObject& root) {
  DinosaurPrefabLegacy::CameraData data;
  data.SetFieldOfView(40.f);
  data.SetClippingPlanes({0.1f, 200.f});
  data.SetCamEndPos(Child(root, "CamEnd", {0, 2, -6})->transform());
  return data;
}

// The root is active from the start, unlike in BuildEmberfallPaddock, because no field of the
// initialiser is filled here. Its camera stays unset, and it makes one on first use.
void BuildLegacyPaddock(const std::string& sceneName) {
  GameObject* root = GameObject::Create(sceneName + "Root");
  root->AddComponent<LegacyPaddocksInit>();
  ui::LegacyTemplates::AddCageInstantiator(*root);
  PaddockSampleContent::BuildModelTouch(false);
}

}  // namespace

// Built on the first call and shared by reference afterwards. ModelController walks it in order
// and copes with the second Idle.
const std::vector<const char*>& PaddockSampleContent::ModelClips() {
  static const std::vector<const char*> clips = {"Idle", "Walk", "Roar", "Idle"};
  return clips;
}

// The two full names must be tested before the general "Leg_" prefix, which would otherwise
// swallow them: "Leg_007" gives LegacyCage, while "Leg_012" falls through to Legacy. Comparison is
// case-sensitive, and an unknown name is no error but gives Updated.
PaddockSampleContent::ModelKind PaddockSampleContent::KindOf(const std::string& asset) {
  if (StartsWith(asset, "Orv_")) return ModelKind::Orvinet;
  if (StartsWith(asset, "Emb_")) return ModelKind::Lab;
  if (asset == "Leg_007") return ModelKind::LegacyCage;
  if (asset == "Leg_009") return ModelKind::SpecialCard;
  if (StartsWith(asset, "Leg_")) return ModelKind::Legacy;
  return ModelKind::Updated;
}

// Adds everything to a root the caller provides and returns the model component on it. Register's
// templates come through here too, so hand-made and loaded models are put together alike.
DinosaurPrefab* PaddockSampleContent::BuildModel(GameObject& root, ModelKind kind) {
  DinosaurPrefab* model = nullptr;
  switch (kind) {
    case ModelKind::Updated:
      model = BuildUpdated<DinosaurPrefabUpdated>(root);
      break;
    case ModelKind::Lab: {
      auto* lab = BuildUpdated<DinosaurPrefabLab>(root);
      lab->_thermalVisionHeatCenter1 = Child(root, "HeatCenter", {0, 1, 0.3f})->transform();
      // The heart beats while the X-ray view shows it.
      lab->_organs.push_back({{"Heart", [](GameObject& heart) { heart.AddComponent<OrganAudio>(); }}, lab->_lookAtBody});
      model = lab;
      break;
    }
    case ModelKind::Orvinet: {
      auto* orvinet = BuildUpdated<DinosaurPrefabOrvinet>(root);
      orvinet->_thermalVisionHeatCenter1 = Child(root, "HeatCenter", {0, 1, 0.3f})->transform();
      orvinet->_gearToRemove.emplace_back(Child(root, "Harness", {0, 1.2f, 0}));
      nurturing::CareSceneContent::DressSampleBody(root);
      model = orvinet;
      break;
    }
    case ModelKind::Legacy:
    case ModelKind::LegacyCage: {
      // The cage kind differs only in its component class, which derives from the legacy one, so
      // both share the rest of this case.
      DinosaurPrefabLegacy* legacy = kind == ModelKind::Legacy ? root.AddComponent<DinosaurPrefabLegacy>()
                                                               : root.AddComponent<DinosaurPrefabLegacyQuarnet>();
      auto* body = BuildBody(root, true);
      legacy->_cameraData = LegacyCamera(root);
      BuildSounds(*body->gameObject());
      model = legacy;
      break;
    }
    case ModelKind::SpecialCard: {
      auto* card = root.AddComponent<LegacySpecialCardPrefab>();
      BuildBody(root, true);
      card->_cameraData = LegacyCamera(root);
      // Returns instead of leaving the switch, so a special card gets neither the sounds nor the
      // Controllers child.
      return card;
    }
  }
  // Reached by the kinds that break out of the switch, so a new kind ending in a break gets this
  // child as well.
  Child(root, "Controllers", Vector3::zero())->AddComponent<ControllerParentNull>();
  return model;
}

// The rig stays inactive until its fields are filled, so PaddockCameraUpdated wakes with its
// brain, target group and both cameras in place. The main camera is a separate root object and is
// active at once.
PaddockCameraUpdated* PaddockSampleContent::BuildPaddockCamera() {
  auto* main = GameObject::Create("MainCamera");
  main->SetTag("MainCamera");
  main->AddComponent<engine::Camera>();
  main->AddComponent<engine::PipelineCameraData>();
  auto* brain = main->AddComponent<engine::cameras::CameraBrain>();

  auto* rig = GameObject::Create("PaddockCamera");
  rig->SetActive(false);
  auto* start = GameObject::Create("StartCamera", rig->transform())->AddComponent<engine::cameras::VirtualCamera>();
  auto* group = GameObject::Create("TargetGroup", rig->transform())->AddComponent<engine::cameras::TargetGroup>();
  // The slots have no transform yet, because the model arrives only after the scene has loaded.
  // The numbers belong to the slot and not to a target, so the order of the slots matters.
  group->targets = {{nullptr, 1.f, 1.f}, {nullptr, 1.f, 0.5f}, {nullptr, 0.5f, 0.3f}};
  auto* freelook = GameObject::Create("FreeLook", rig->transform())->AddComponent<engine::cameras::FreeLookCamera>();
  // Aiming at the group instead of a model makes this setting complete before any dinosaur exists.
  freelook->SetLookAt(group->transform());
  auto* camera = rig->AddComponent<PaddockCameraUpdated>();
  camera->_brain = brain;
  camera->_composer = group;
  camera->_start = start;
  camera->_freelook = freelook;
  camera->_handheldNoise = std::make_shared<engine::cameras::NoiseProfile>();
  camera->_handheldNoise->name = "Handheld";
  camera->_handheldNoise->position = {{0.1f, 0.5f}};
  camera->_wobbleNoise = std::make_shared<engine::cameras::NoiseProfile>();
  camera->_wobbleNoise->name = "Wobble";
  camera->_wobbleNoise->position = {{1.f, 8.f}};
  rig->SetActive(true);
  return camera;
}

// The order of the set-ups matters outside this method: the river reads index 0 as day and any
// other index as night.
LightingSwitcher* PaddockSampleContent::BuildLighting() {
  using namespace engine::render;
  auto* lighting = GameObject::Create("Lighting");
  lighting->SetActive(false);
  auto* switcher = lighting->AddComponent<LightingSwitcher>();

  auto* ground = GameObject::Create("Ground", lighting->transform())->AddComponent<MeshRenderer>();
  // Indices 0 and 1 point at the two lightmaps each set-up supplies below. An object with index 2
  // would need a third pass of that loop in both set-ups.
  ground->SetLightmapIndex(0);
  auto* terrain = GameObject::Create("Terrain", lighting->transform())->AddComponent<Terrain>();
  terrain->SetLightmapIndex(1);
  auto* sun = GameObject::Create("Sun", lighting->transform())->AddComponent<Light>();
  auto* probe = GameObject::Create("Reflections", lighting->transform())->AddComponent<ReflectionProbe>();
  auto* torches = GameObject::Create("NightTorches", lighting->transform());
  auto* butterflies = GameObject::Create("DayButterflies", lighting->transform());
  switcher->_staticRenderers.emplace_back(ground);
  switcher->_terrains.emplace_back(terrain);
  switcher->_mixedLights.emplace_back(sun);
  switcher->_reflectionProbe = probe;

  // Derives a whole set-up from one sky colour and one intensity. For the day's blue of 1 the
  // equator gets 0.5 and the ground 0.25, and the 1.2 goes both to the environment lighting and to
  // the sun.
  auto setup = [](const std::string& name, engine::Color sky, float sunIntensity) {
    LightingSetup s;
    s.SkyBoxMaterial = std::make_shared<Material>("Skybox/Procedural");
    s.SkyBoxMaterial->name = "Sky_" + name;
    s.AmbientMode = AmbientMode::Trilight;
    s.SkyColor = sky;
    s.EquatorColor = sky * 0.5f;
    s.GroundColor = sky * 0.25f;
    s.FlatColor = sky;
    s.EnvironmentLighting = sunIntensity;
    s.FogEnabled = true;
    s.FogColor = sky;
    s.FogStart = 10.f;
    s.FogEnd = 120.f;
    for (int i = 0; i < 2; ++i) {
      // Names come out as Day_Color0 with Day_Dir0, then Day_Color1 with Day_Dir1; colour and
      // direction maps are paired by index.
      s.LightMapColors.push_back(std::make_shared<Texture>(name + "_Color" + std::to_string(i), 1024, 1024));
      s.LightMapDirs.push_back(std::make_shared<Texture>(name + "_Dir" + std::to_string(i), 1024, 1024));
    }
    MixedLightData sunData;
    sunData.Intensity = sunIntensity;
    s.MixedLightDatas.push_back(sunData);
    s.ReflectionTexture = std::make_shared<Cubemap>(name + "_Reflections", 128, 128);
    return s;
  };
  LightingSetup day = setup("Day", {0.5f, 0.7f, 1.f, 1.f}, 1.2f);
  // The two set-ups mirror each other's lists, so applying either one also undoes the other. An
  // object shown at one time of day has to appear in both.
  day.GameObjectsToActivate.emplace_back(butterflies);
  day.GameObjectsToDeactivate.emplace_back(torches);
  LightingSetup night = setup("Night", {0.05f, 0.05f, 0.2f, 1.f}, 0.2f);
  night._cameraRendererIndex = 1;
  night.GameObjectsToActivate.emplace_back(torches);
  night.GameObjectsToDeactivate.emplace_back(butterflies);
  // The list takes copies, so a later change to day or night would not reach the switcher.
  switcher->_lightingSetups = {day, night};

  auto* river = GameObject::Create("River", lighting->transform());
  // The river has its own inactive flag besides its parent's, so it stays off when Lighting is
  // activated.
  river->SetActive(false);
  auto* riverRenderer = river->AddComponent<MeshRenderer>();
  riverRenderer->SetSharedMaterial(std::make_shared<Material>("Paddock/River"));
  auto* riverSwitch = river->AddComponent<RiverLightingSwitch>();
  riverSwitch->_lightingSwitcher = switcher;
  riverSwitch->_smoothnessDay = 0.9f;
  riverSwitch->_smoothnessNight = 0.4f;
  // Metallic and the day tint are not set, so they keep the component's defaults, 0 and white.
  riverSwitch->_tintNight = {0.2f, 0.2f, 0.5f, 1.f};
  riverSwitch->_speedDay = riverSwitch->_speedNight = 0.3f;
  riverSwitch->_strengthDay = 1.f;
  riverSwitch->_strengthNight = 0.5f;
  // The parent goes first, so the switcher is already active when the river wakes and subscribes
  // to it.
  lighting->SetActive(true);
  river->SetActive(true);
  return switcher;
}

FlarePrefab* PaddockSampleContent::BuildFlare() {
  auto* object = GameObject::Create("FlareCamera");
  object->SetActive(false);
  object->AddComponent<engine::Camera>();
  object->AddComponent<engine::PipelineCameraData>()->SetRenderType(engine::PipelineCameraData::RenderType::Overlay);
  auto* flare = object->AddComponent<FlarePrefab>();
  auto* canvas = GameObject::Create("FlareCanvas", object->transform());
  canvas->AddComponent<engine::ui::RectTransform>();
  canvas->AddComponent<engine::ui::Canvas>();

  auto* lightObject = GameObject::Create("FlareLight", object->transform());
  auto* light = lightObject->AddComponent<engine::render::Light>();
  light->type = engine::render::LightType::Point;
  auto* flicker = lightObject->AddComponent<EmberfallFlareLight>();
  flicker->_light = light;
  // Relies on the camera having been added to this object above.
  flicker->_camFlare = object->GetComponent<engine::Camera>();
  flicker->_parent = object->transform();
  flicker->_yOffset = 120.f;
  flare->_flareOscillation = flicker;

  auto* fingers = GameObject::Create("FlareFingers", object->transform());
  auto* pressed = fingers->AddComponent<engine::touch::FingerDownEvents>();
  auto* released = fingers->AddComponent<engine::touch::FingerUpEvents>();
  // The finger itself is passed on with both events, so the flare can tell which finger was
  // pressed and which was lifted.
  pressed->onFinger.AddScoped(flare, [flare](engine::touch::Finger* f) { flare->ActivateFlare(f); });
  released->onFinger.AddScoped(flare, [flare](engine::touch::Finger* f) { flare->CloseFlare(f); });
  flare->_leansBehavior = {pressed, released};

  // This is a name with a builder, not a finished object. The lambda captures nothing and works
  // only on the root it is given, so it can run later and more than once.
  flare->_flareRef = {
      "FlareSparks", [](GameObject& root) {
        auto* sparks = root.AddComponent<FlareParticles>();
        auto* emitter = GameObject::Create("Sparks", root.transform());
        sparks->_flare = emitter;
        sparks->_particleToActivate.emplace_back(emitter->AddComponent<engine::render::ParticleSystem>());
      }};
  object->SetActive(true);
  return flare;
}

// A null camera is accepted: the effect is then built without post-processing and no camera refers
// to it. Otherwise it must run after BuildPaddockCamera, whose virtual cameras it extends.
PaddockInitVisualAnim* PaddockSampleContent::BuildIntroEffect(PaddockCameraUpdated* camera) {
  auto* object = GameObject::Create("IntroEffect");
  object->SetActive(false);
  auto* intro = object->AddComponent<PaddockInitVisualAnim>();
  intro->_carnivoreSO = engine::Resources::Load<Diet>("catalogue/diets/Diet_Carnivore");
  auto profile = std::make_shared<engine::render::VolumeProfile>();
  profile->name = "IntroProfile";
  profile->Add<engine::render::DepthOfField>()->focalLength = 80.f;
  profile->Add<engine::render::Vignette>()->intensity = 0.45f;
  auto* grading = profile->Add<engine::render::LiftGammaGain>();
  grading->gain = {1.2f, 1.f, 1.f, 0.1f};
  grading->gamma = {1.f, 0.9f, 0.9f, -0.1f};
  intro->_volume = profile;
  intro->_animationDuration = 1.5f;
  intro->_beforeAnimationDuration = 0.5f;
  intro->_curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  if (camera) {
    for (engine::Behaviour* vcam : {static_cast<engine::Behaviour*>(camera->_start.get()),
                                    static_cast<engine::Behaviour*>(camera->_freelook.get())}) {
      // A rig lacking one of its cameras is tolerated; the settings list is then shorter.
      if (!vcam) continue;
      auto* post = vcam->gameObject()->AddComponent<engine::cameras::CameraPostProcessing>();
      // Off from the start, so the paddock looks normal until the post-processing is enabled.
      post->SetEnabled(false);
      intro->_settings.emplace_back(post);
    }
    camera->_paddockVisuals = intro;
  }
  auto* canvas = GameObject::Create("IntroCanvas", object->transform());
  // The canvas has its own flag, so it stays hidden when the effect object is activated at the
  // end.
  canvas->SetActive(false);
  canvas->AddComponent<engine::ui::RectTransform>();
  canvas->AddComponent<engine::ui::Canvas>();
  auto overlay = std::make_shared<engine::ui::RuntimeAnimatorController>();
  overlay->AddState("Idle", 0.f).AddState("Play", 1.2f);
  auto* overlayObject = GameObject::Create("Overlay", canvas->transform());
  overlayObject->AddComponent<engine::ui::RectTransform>();
  intro->_UIEffectsAnimator = overlayObject->AddComponent<engine::ui::Animator>();
  intro->_UIEffectsAnimator->SetRuntimeAnimatorController(overlay);
  // Left comes first, so the image list holds MarkLeft at 0 and MarkRight at 1.
  for (const char* side : {"Left", "Right"}) {
    auto* image = GameObject::Create(std::string("Mark") + side, overlayObject->transform());
    image->AddComponent<engine::ui::RectTransform>();
    intro->_effectImages.emplace_back(image->AddComponent<engine::ui::Image>());
  }
  intro->_clawSprite = "fx:claw";
  intro->_kickSprite = "fx:kick";
  intro->_canvasGameobject = canvas;
  intro->_impulseSource = object->AddComponent<engine::cameras::ImpulseSource>();
  intro->_impulseVelocities = {{0, -1, 0}, {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}};
  object->SetActive(true);
  return intro;
}

// The flag only adds the tap; the swipe is there either way. The listeners are attached while the
// object is still inactive.
GameObject* PaddockSampleContent::BuildModelTouch(bool tapToRoar) {
  auto* object = GameObject::Create("ModelTouch");
  object->SetActive(false);
  if (tapToRoar) {
    auto* roar = object->AddComponent<TapDinoToRoar>();
    auto* taps = object->AddComponent<engine::touch::FingerTapEvents>();
    taps->onFinger.AddScoped(roar, [roar](engine::touch::Finger*) { roar->OnTap(); });
  }
  auto* lean = object->AddComponent<LeanDinoSwipe>();
  auto* swipes = object->AddComponent<engine::touch::FingerSwipeEvents>();
  // A stroke to the left brings the next dinosaur, to the right the previous one.
  swipes->onDelta.AddScoped(lean, [lean](engine::Vector2 delta) {
    // Mostly vertical strokes are dropped: (30, -50) does nothing, while (-80, 20) counts as
    // horizontal and goes to SwipeNext.
    if (std::abs(delta.x) < std::abs(delta.y)) return;
    if (delta.x < 0)
      lean->SwipeNext(delta);
    else
      lean->SwipePrevious(delta);
  });
  object->SetActive(true);
  return object;
}

// The root holds only the initialiser; the camera, lighting, flare, music and touches are separate
// root objects. It is activated last, so that the initialiser has its references before its Start
// begins waiting for the model.
EmberfallPaddockInit* PaddockSampleContent::BuildEmberfallPaddock(const std::string& sceneName) {
  auto* root = GameObject::Create(sceneName + "Root");
  root->SetActive(false);
  auto* init = root->AddComponent<EmberfallPaddockInit>();
  auto* camera = BuildPaddockCamera();
  init->_emberfallPaddockCamera = camera;
  // Needs the finished camera rig. The returned effect is not kept, because the camera now refers
  // to it.
  BuildIntroEffect(camera);
  init->_lightingSwitcher = BuildLighting();
  init->_flare = BuildFlare();
  // A plain comparison of the scene name, so another underwater paddock would need its own test
  // here.
  init->_underwater = sceneName == "Paddock_Swamp";

  auto* shadows = engine::ScriptableObject::CreateInstance<PaddockInitShadowData>();
  shadows->_pairs = {{"Paddock_Volcano", 12.f}};
  init->_shadowData = shadows;

  auto* moon = GameObject::Create("MoonLight");
  moon->AddComponent<engine::render::Light>()->intensity = 0.4f;
  moon->AddComponent<PaddockDinoMoonLight>();
  moon->transform()->SetRotation(engine::Quaternion::Euler(50, -30, 0));

  auto* music = GameObject::Create(sceneName + "Music")->AddComponent<PlaylistHelper>();
  // Two playlists, because the ambient music depends on whether the dinosaur is unlocked.
  music->_playlist = "Paddock";
  music->_playlistLock = "PaddockLocked";
  init->_ambientPaddock = music;
  BuildModelTouch(true);
  root->SetActive(true);
  return init;
}

// Nothing is built here: each builder is stored under its GUID and runs when the content system
// calls it. Entries that fit neither branch are skipped without an error and are not counted.
int PaddockSampleContent::Register(const nlohmann::json& contentCatalog) {
  int registered = 0;
  // The presence check has to come first, since indexing a const JSON object with an absent key is
  // undefined.
  if (!contentCatalog.is_object() || !contentCatalog.contains("addresses")) return 0;
  for (const auto& address : contentCatalog["addresses"]) {
    if (!address.is_object()) continue;
    // An absent field becomes an empty string, so an incomplete entry falls out at the tests
    // below.
    std::string key = address.value("key", "");
    std::string guid = address.value("guid", "");
    std::string type = address.value("type", "");
    if (guid.empty()) continue;
    if (type == "Scene" && StartsWith(key, kScenePrefix)) {
      // "scene:PaddockLegacy_Forest" becomes "PaddockLegacy_Forest" and is marked legacy;
      // "scene:Paddock_Swamp" becomes "Paddock_Swamp" and is not.
      std::string sceneName = key.substr(std::char_traits<char>::length(kScenePrefix));
      bool legacy = StartsWith(sceneName, "PaddockLegacy_");
      // Name and flag are captured by value, because the builder runs after these loop variables
      // are gone.
      engine::content::Addressables::RegisterScene(guid, sceneName, [sceneName, legacy](engine::Scene&) {
        if (legacy)
          BuildLegacyPaddock(sceneName);
        else
          BuildEmberfallPaddock(sceneName);
      });
      ++registered;
    } else if (type == "GameObject" && StartsWith(key, kModelPrefix)) {
      std::string asset = key.substr(std::char_traits<char>::length(kModelPrefix));
      ModelKind kind = KindOf(asset);
      engine::content::Addressables::RegisterTemplate(guid, asset,
                                                      [kind](GameObject& root) { BuildModel(root, kind); });
      ++registered;
    }
  }
  return registered;
}

}  // namespace ca::zepho
