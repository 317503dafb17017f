/*
 * Builds the lab and photo AR scenes and their windows in code, as trees of game objects wired
 * together through public fields. Register is the entry point: it hands over the window builders
 * and, for matching catalogue entries, a callback that builds the scene. Both scene builders
 * follow one order: create an inactive root, add the shared AR objects with BuildArBase, add their
 * own objects, attach and fill the scene controller, and activate the root last.
 */
#include "scan/ar/ar_scenes.h"

#include "core/debug/cheat_panels.h"

#include <memory>
#include <string>

#include "framework/ui/canvas_group_animations.h"
#include "framework/ui/navigation_button.h"
#include "platform/ar/anchor_stage.h"
#include "platform/ar/plane_finder.h"
#include "platform/content/addressables.h"
#include "platform/engine/resources.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/volume.h"
#include "platform/texture/raw_image.h"
#include "platform/ui/animator.h"
#include "platform/ui/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/slider.h"
#include "scan/ar/ar_effect.h"
#include "scan/ar/ar_view_helpers.h"
#include "scan/ar/custom_trackable_event_handler.h"
#include "scan/ar/lab_effect_components.h"
#include "scan/ar/lab_first_step.h"
#include "scan/ar/overdraw_manager.h"
#include "scan/ar/plane_dissolve.h"
#include "scan/ar/screenshot.h"
#include "scan/ar/sphere_dissolve.h"
#include "scan/ar/vuforia_diyr.h"
#include "scan/ar/vuforia_lab.h"
#include "screens/templates/template_kit.h"
#include "screens/cards/ar_shortcut.h"
#include "screens/cards/card_templates.h"
#include "screens/utilities/call_to_action.h"
#include "screens/windows/instructions.h"

namespace ca::zepho {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using engine::render::Material;
using namespace ui::templates;

constexpr const char* kLabPrefix = "lab:";

// Makes a new material on every call, even for a name used before, so a property changed on one
// result does not show on another.
std::shared_ptr<Material> Flat(const std::string& name, Color color) {
  auto m = std::make_shared<Material>("Universal Render Pipeline/Lit");
  m->name = name;
  m->SetColor("_BaseColor", color);
  return m;
}

// A box of the set: a mesh renderer over `size` around its origin.
engine::render::MeshRenderer* Box(GameObject& parent, const std::string& name, Vector3 position, Vector3 size,
                                  Color color) {
  auto* o = GameObject::Create(name, parent.transform());
  o->transform()->SetLocalPosition(position);
  auto* r = o->AddComponent<engine::render::MeshRenderer>();
  // The bounds are centred on the object's own origin, so a box reaches half its size to each side
  // of its position. The lab floor, 0.02 high at y -0.01, therefore has its top at y 0.
  r->SetLocalBounds(engine::render::Bounds(Vector3::zero(), size));
  r->SetSharedMaterial(Flat(name, color));
  return r;
}

// ---- what both scenes share ----

struct ArBase {
  // Borrowed pointers into the tree under the root given to BuildArBase; they are good only while
  // that root lives.
  engine::ar::PlaneFinder* finder;
  GameObject* stage;
  PlaneDissolve* dissolver;
  VuforiaInitializer* initializer;
};

// Adds the objects both scenes need and returns the ones their controller refers to. Call it while
// the root is inactive, because fields such as _noAnchorWarning and _postProcessVolume are filled
// only after their component has been added.
ArBase BuildArBase(GameObject& root) {
  auto* cameraObject = GameObject::Create("ARCamera", root.transform());
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<engine::Camera>();
  cameraObject->AddComponent<ForceFOV>();

  ArBase base;
  base.initializer = root.AddComponent<VuforiaInitializer>();
  auto* warning = engine::ScriptableObject::CreateInstance<Instructions>();
  warning->_instructions.push_back({});
  warning->_buttons.emplace_back("AR/NoAnchors/Ok");
  base.initializer->_noAnchorWarning = warning;

  base.finder = GameObject::Create("PlaneFinder", root.transform())->AddComponent<engine::ar::PlaneFinder>();
  base.stage = GameObject::Create("GroundPlaneStage", root.transform());
  base.stage->AddComponent<engine::ar::AnchorBehaviour>();
  base.stage->AddComponent<CustomTrackableEventHandler>();

  auto* plane = GameObject::Create("DissolvePlane", root.transform());
  base.dissolver = plane->AddComponent<PlaneDissolve>();
  auto* volume = GameObject::Create("RevealVolume", plane->transform())->AddComponent<engine::render::Volume>();
  volume->profile = std::make_shared<engine::render::VolumeProfile>();
  volume->profile->name = "RevealProfile";
  volume->profile->Add<engine::render::Vignette>()->intensity = 0.3f;
  volume->SetEnabled(false);
  base.dissolver->_postProcessVolume = volume;
  return base;
}

// Takes the base class so that both scene controllers get the same four links. It must run before
// the root is activated, so that the controller starts with them in place.
void SetSceneBase(VuforiaScene& scene, const ArBase& base) {
  scene._planeFinder = base.finder;
  scene._groundPlaneStage = base.stage;
  scene._planeDissolver = base.dissolver;
  scene._vuforiaInitializer = base.initializer;
}

std::shared_ptr<Material> DissolveMaterial() { return Flat("AR/Dissolve", {0.52f, 0.47f, 0.33f, 1.f}); }

void AddBackButton(GameObject& root) {
  GameObject* back = AddRect(root, "Back", Place::At({0.1f, 0.93f}, {140, 140}));
  back->AddComponent<engine::ui::Image>()->SetColor({0.1f, 0.1f, 0.1f, 0.8f});
  back->AddComponent<ui::NavigationButton>();
  AddText(*back, "Label", Place::Fill(), "<")->SetColor(Color::white());
}

// ---- the lab ----

LabScreen* BuildLabScreen(GameObject& parent, const std::string& name, LabScreen::VFFType type, Vector3 position) {
  auto* o = GameObject::Create(name, parent.transform());
  o->transform()->SetLocalPosition(position);
  // The canvas is laid out in UI units, and this scale brings it to the size of the set: 300 by
  // 240 units become 0.6 by 0.48 world units.
  o->transform()->SetLocalScale(Vector3::one() * 0.002f);
  auto* rect = o->AddComponent<engine::ui::RectTransform>();
  rect->SetSizeDelta({300, 240});
  o->AddComponent<engine::ui::Canvas>()->SetRenderMode(engine::ui::RenderMode::WorldSpace);
  // The screen starts fully transparent although its object is active; whatever shows it has to
  // raise this alpha.
  o->AddComponent<engine::ui::CanvasGroup>()->SetAlpha(0.f);
  auto* screen = o->AddComponent<LabScreen>();
  screen->_vFFType = type;
  screen->_canvas = o;
  screen->_text = AddText(*o, "Caption", Place::Band(0.8f, 1.f));
  GameObject* grid = AddRect(*o, "Grid", Place::Band(0.f, 0.8f));
  screen->_gridLayout = grid->AddComponent<engine::ui::GridLayoutGroup>();
  screen->_gridLayoutRect = grid->GetComponent<engine::ui::RectTransform>();
  screen->_imageTemplateToSpawn = {"LabPicture", [](GameObject& root) {
                                     root.AddComponent<engine::ui::RectTransform>();
                                     root.AddComponent<engine::ui::Image>();
                                   }};
  return screen;
}

Laboratory* BuildLabSet(GameObject& root) {
  auto* set = GameObject::Create("Laboratory", root.transform());
  auto* lab = set->AddComponent<Laboratory>();
  // These positions depend on each other. The back wall is centred at z 0.6 and 0.02 thick, so its
  // near face lies at 0.59, the z of the three screens; the desks are 0.16 high and centred at y
  // 0.08, so they stand on the floor's top.
  Box(*set, "Floor", {0, -0.01f, 0}, {1.2f, 0.02f, 1.2f}, {0.75f, 0.78f, 0.8f, 1.f});
  Box(*set, "BackWall", {0, 0.3f, 0.6f}, {1.2f, 0.6f, 0.02f}, {0.85f, 0.88f, 0.9f, 1.f});
  Box(*set, "DeskLeft", {-0.45f, 0.08f, 0.35f}, {0.25f, 0.16f, 0.2f}, {0.3f, 0.35f, 0.4f, 1.f});
  Box(*set, "DeskRight", {0.45f, 0.08f, 0.35f}, {0.25f, 0.16f, 0.2f}, {0.3f, 0.35f, 0.4f, 1.f});
  lab->_weightScreen.emplace_back(BuildLabScreen(*set, "WeightScreen", LabScreen::VFFType::Weight, {-0.4f, 0.4f, 0.59f}));
  lab->_dietScreen.emplace_back(BuildLabScreen(*set, "DietScreen", LabScreen::VFFType::Diet, {0.f, 0.4f, 0.59f}));
  lab->_sizeScreen.emplace_back(BuildLabScreen(*set, "SizeScreen", LabScreen::VFFType::Size, {0.4f, 0.4f, 0.59f}));

  auto* overdraw = set->AddComponent<OverdrawManager>();
  overdraw->_overdrawMaterial = Flat("AR/Overdraw", Color::white());
  // Runs after the floor, wall and desks are in the tree, so that the search has them to find; a
  // box added below this call would come too late for it.
  overdraw->FindAllMeshRenderersAndFillDictionary();
  auto* enabler = set->AddComponent<OverdrawFeatureEnabler>();
  // The renderer data's list and the enabler share one feature object, so a change of isActive
  // made through either link is seen through the other. The feature starts switched off.
  auto data = std::make_shared<engine::render::RendererData>();
  data->name = "LabRenderer";
  auto feature = std::make_shared<engine::render::RendererFeature>();
  feature->name = "Overdraw";
  feature->isActive = false;
  data->rendererFeatures.push_back(feature);
  enabler->_universalRendererData = data;
  enabler->_overdrawRendererFeature = feature;
  return lab;
}

void BuildLabWindow(GameObject& root) {
  MakeWindowRoot<ui::Window>(root, {ui::WindowLayers::Middleground, ui::Window::BackBehaviour::Ignore, false, true});
  AddBackButton(root);
  // The vision button's only text is the X-ray disclaimer.
  GameObject* vision = AddRect(root, "Vision", Place::At({0.5f, 0.1f}, {220, 220}));
  vision->AddComponent<engine::ui::Image>()->SetSprite("VisionButton");
  vision->AddComponent<engine::ui::Button>();
  vision->AddComponent<VisionBtn>();
  // The anchor of 1.6 lies outside the button, whose own height runs from 0 to 1: the text is
  // centred 0.6 of 220, or 132 units, above the top edge.
  auto* disclaimer = AddLocalizedText(*vision, "Disclaimer", Place::At({0.5f, 1.6f}, {800, 120}), "AR/Lab/XRayDisclaimer");
  disclaimer->gameObject()->SetActive(false);

  GameObject* tutorial = AddRect(root, "Tutorial", Place::At({0.5f, 0.45f}, {500, 500}));
  auto controller = std::make_shared<engine::ui::RuntimeAnimatorController>();
  // Loop is a one-second state that repeats, End a half-second one. The trigger is declared
  // through LabTutoAnim's own constant, so code that fires it by that constant uses the name the
  // controller knows.
  controller->AddState("Loop", 1.f, true).AddState("End", 0.5f);
  controller->AddParameter(LabTutoAnim::END, engine::ui::AnimatorControllerParameterType::Trigger);
  tutorial->AddComponent<engine::ui::Animator>()->SetRuntimeAnimatorController(controller);
  tutorial->AddComponent<LabTutoAnim>();
  GameObject* hint = AddRect(*tutorial, "Hint", Place::Fill());
  hint->AddComponent<engine::ui::CanvasGroup>();
  hint->AddComponent<ui::CanvasGroupAnimations>();
  hint->AddComponent<CallToAction>();
  GameObject* hand = AddRect(*tutorial, "MovingHand", Place::At({0.5f, 0.5f}, {120, 120}));
  hand->AddComponent<engine::ui::Image>()->SetSprite("Hand");
  hand->AddComponent<MovingHand>();

  // The testers' panel (it hides itself where cheats are not allowed).
  GameObject* cheats = AddRect(root, "CheatLab", Place::At({0.12f, 0.6f}, {220, 240}));
  AddCheatButtons<CheatLab>(*cheats, cheats->AddComponent<CheatLab>(),
                            {{"Thermal", &CheatLab::ActivateLabThermal}, {"XRay", &CheatLab::ActivateLabXRay}});
}

// ---- the photo mode ----

engine::ui::Slider* AddSlider(GameObject& root, const std::string& name, const Place& place) {
  GameObject* o = AddRect(root, name, place);
  o->AddComponent<engine::ui::Image>()->SetColor({0.f, 0.f, 0.f, 0.4f});
  return o->AddComponent<engine::ui::Slider>();
}

void BuildPhotoWindow(GameObject& root) {
  MakeWindowRoot<ui::Window>(root, {ui::WindowLayers::Middleground, ui::Window::BackBehaviour::Ignore, false, true});
  AddBackButton(root);
  GameObject* hints = AddRect(root, "Hints", Place::Fill());
  GameObject* hand = AddRect(*hints, "MovingHand", Place::At({0.5f, 0.4f}, {120, 120}));
  hand->AddComponent<engine::ui::Image>()->SetSprite("Hand");
  hand->AddComponent<MovingHand>();
  AddLocalizedText(*hints, "TapTheFloor", Place::Band(0.55f, 0.62f), "AR/Photo/TapTheFloor");

  engine::ui::Slider* rotation = AddSlider(root, "Rotation", Place::At({0.5f, 0.2f}, {800, 60}));
  rotation->SetMinValue(0.f);
  rotation->SetMaxValue(360.f);
  rotation->gameObject()->AddComponent<diyr::RotationSlider>();
  engine::ui::Slider* scale = AddSlider(root, "Scale", Place::At({0.92f, 0.55f}, {60, 700}));
  auto* scaleSlider = scale->gameObject()->AddComponent<diyr::ScaleSlider>();
  // Both labels are anchored just past the slider's ends: 0.08 of its 700-unit height puts them 56
  // units above the top and below the bottom. The component keeps their objects, not their texts.
  scaleSlider->_RealSizeGameObject = AddLocalizedText(*scale->gameObject(), "RealSize", Place::At({0.5f, 1.08f}, {200, 60}),
                                                      "AR/Photo/RealSize")->gameObject();
  scaleSlider->_ToySizeGameObject = AddLocalizedText(*scale->gameObject(), "ToySize", Place::At({0.5f, -0.08f}, {200, 60}),
                                                     "AR/Photo/ToySize")->gameObject();

  GameObject* photo = AddRect(root, "Photo", Place::At({0.5f, 0.08f}, {200, 200}));
  photo->AddComponent<diyr::ScreenShotBtn>();
  AddButton(*photo, "Shutter", Place::Fill())->GetComponent<engine::ui::Image>()->SetSprite("Shutter");
}

void BuildScreenShotWindow(GameObject& root) {
  auto* window = MakeWindowRoot<diyr::ScreenShotDIYR>(
      root, {ui::WindowLayers::Popup, ui::Window::BackBehaviour::Ignore, false, false});
  window->_galleryName = engine::localization::LocalizedString(ArScenes::GALLERY_TERM);
  // Logo, picture and flash all start with alpha 0, so code that shows one of them has to raise
  // its alpha first.
  auto* logo = AddImage(root, "SerieLogo", Place::At({0.5f, 0.9f}, {420, 180}), {1, 1, 1, 0});
  window->_serieIcon = logo;
  auto* picture = GameObject::Create("PictureTaken", root.transform());
  auto* rect = picture->AddComponent<engine::ui::RectTransform>();
  // With a zero size delta the anchors alone set the size: the picture takes 0.7 of the width and
  // 0.5 of the height, so in a 1000 by 2000 parent it is 700 by 1000.
  rect->SetAnchorMin({0.15f, 0.25f});
  rect->SetAnchorMax({0.85f, 0.75f});
  rect->SetSizeDelta({0, 0});
  auto* raw = picture->AddComponent<engine::ui::RawImage>();
  raw->SetColor({1, 1, 1, 0});
  window->_pictureTaken = raw;
  window->_flash = AddImage(root, "Flash", Place::Fill(), {1, 1, 1, 0});
  window->_listToDisactivate.emplace_back(window->_flash->gameObject());
}

// The prefabs are function-local statics, made on the first call, so the returned references stay
// valid to the end of the program. 0 gives the lab window, 1 the photo window, and every other
// value the screenshot window.
const ui::WindowPrefab& Prefab(int which) {
  static const ui::WindowPrefab lab{"LabWindow", BuildLabWindow};
  static const ui::WindowPrefab photo{"DIYRWindow", BuildPhotoWindow};
  static const ui::WindowPrefab shot{"ScreenShotDIYR", BuildScreenShotWindow};
  return which == 0 ? lab : (which == 1 ? photo : shot);
}

void BuildFirstStep(GameObject& root) {
  auto* window = MakeWindowRoot<LabFirstStep>(root, {ui::WindowLayers::Popup, ui::Window::BackBehaviour::Close, true, true});
  window->_labWindow = ui::WindowReference(ArScenes::LAB_WINDOW.guid);
  window->_loadingRef = ui::WindowReference(ui::screens::BEHIND_HUD_LOADING.guid);
  window->_emberfallDinoWindow = ui::WindowReference(ui::screens::CARD_EMBERFALL.guid);
  AddLocalizedText(root, "Title", Place::Band(0.6f, 0.7f), "AR/Lab/FirstStep");
  // The click handlers hold this reference instead of the raw pointer: one that runs after the
  // window is gone gets null and does nothing.
  engine::Ref<LabFirstStep> self(window);
  AddButton(root, "Continue", Place::At({0.5f, 0.4f}, {500, 140}), "OK")->onClick().Add([self] {
    if (auto* w = self.get()) w->FirstStepDone();
  });
  AddButton(root, "BackToDino", Place::At({0.5f, 0.25f}, {500, 140}), "<")->onClick().Add([self] {
    if (auto* w = self.get()) w->BackToDino();
  });
}

// Starting rfind at position 0 lets it match only at the beginning, without searching the rest of
// the text. "lab:Rex" passes for "lab:", while "my-lab:Rex" does not.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

const ui::WindowPrefab& ArScenes::LabWindow() { return Prefab(0); }
const ui::WindowPrefab& ArScenes::PhotoWindow() { return Prefab(1); }
const ui::WindowPrefab& ArScenes::ScreenShotWindow() { return Prefab(2); }

VuforiaLab* ArScenes::BuildLabScene() {
  auto* root = GameObject::Create("LabScene");
  // Components added under an inactive root do not start yet, which lets the wiring finish first:
  // Vision, for example, is added before its _overdrawManager is set, and VuforiaLab before its
  // spawn point exists.
  root->SetActive(false);
  ArBase base = BuildArBase(*root);
  auto* sphere = GameObject::Create("RevealSphere", root->transform())->AddComponent<SphereDissolve>();
  base.dissolver->_sphereDissolve = sphere;

  Laboratory* lab = BuildLabSet(*root);
  // No field set here links Vision to Thermal, XRay or ComputerScreen; being on the same object is
  // their only tie, so keep them together.
  auto* visionObject = GameObject::Create("Vision", root->transform());
  auto* dissolve = visionObject->AddComponent<Disolve>();
  dissolve->_materialEffect = DissolveMaterial();
  visionObject->AddComponent<Thermal>()->_materialEffect = Flat("AR/Thermal", {1.f, 0.45f, 0.1f, 1.f});
  visionObject->AddComponent<XRay>()->_materialEffect = Flat("AR/XRay", {0.55f, 0.85f, 1.f, 0.6f});
  auto* screens = visionObject->AddComponent<ComputerScreen>();
  for (auto& screen : lab->_weightScreen) screens->_computerCanvases.emplace_back(screen->GetComponent<engine::ui::Canvas>());
  auto* vision = visionObject->AddComponent<Vision>();
  // Works because BuildLabSet adds the OverdrawManager to the object that carries Laboratory; on a
  // child it would not be found here.
  vision->_overdrawManager = lab->GetComponent<OverdrawManager>();
  GameObject::Create("HeatPoint", root->transform())->AddComponent<ThermalCenterPoint>();

  auto* music = GameObject::Create("LabMusic", root->transform())->AddComponent<PlaylistHelper>();
  music->_playlist = "Lab";
  music->_playlistLock = "LabLocked";

  auto* scene = root->AddComponent<VuforiaLab>();
  scene->_window = LabWindow();
  SetSceneBase(*scene, base);
  scene->_dissolve = dissolve;
  scene->_vision = vision;
  scene->_lab = lab;
  scene->_playlistHelper = music;
  // A child of the set with no offset, so the point lies at the middle of the floor and follows
  // the set when that is moved or scaled.
  scene->_dinoSpawnPointTransform = GameObject::Create("DinoSpawnPoint", lab->transform())->transform();
  // Activation lets the components in the tree start, so every reference has to be set above this
  // line.
  root->SetActive(true);
  return scene;
}

diyr::VuforiaDIYR* ArScenes::BuildPhotoScene() {
  auto* root = GameObject::Create("DIYRScene");
  root->SetActive(false);
  ArBase base = BuildArBase(*root);

  auto* holder = GameObject::Create("DinoHolder", root->transform());
  holder->AddComponent<diyr::TouchRotate>();
  holder->AddComponent<diyr::PinchScale>();
  holder->AddComponent<diyr::DragTranslate>();
  holder->AddComponent<TouchController>();

  auto* shadowObject = GameObject::Create("ShadowPlane", root->transform());
  auto* shadowRenderer = shadowObject->AddComponent<engine::render::MeshRenderer>();
  shadowRenderer->SetLocalBounds(engine::render::Bounds(Vector3::zero(), {1.6f, 0.001f, 3.2f}));
  shadowRenderer->SetSharedMaterial(Flat("AR/ShadowCatcher", {0.2f, 0.19f, 0.18f, 1.f}));
  auto* shadow = shadowObject->AddComponent<ShadowPlane>();

  auto* photo = root->AddComponent<diyr::ScreenShotController>();
  // Register does not file this window under an address, so the controller is given the prefab
  // itself.
  photo->_screenShotWindow = ScreenShotWindow();
  auto* dissolve = root->AddComponent<Disolve>();
  dissolve->_materialEffect = DissolveMaterial();

  auto* scene = root->AddComponent<diyr::VuforiaDIYR>();
  scene->_window = PhotoWindow();
  SetSceneBase(*scene, base);
  scene->_dissolve = dissolve;
  scene->_shadowPlane = shadow;
  scene->_underwaterPaddock = AssetLink<Paddock>("catalogue/paddocks/Paddock_Swamp");
  scene->_dinoHolder = holder->transform();
  scene->_screenShotController = photo;
  root->SetActive(true);
  return scene;
}

void ArScenes::ConfigureShortcuts(ARShortcut& lab, ARShortcut& photo) {
  lab._label = engine::content::AssetLabelReference(LAB_LABEL);
  lab._instructionsData = engine::Resources::Load<Instructions>(LAB_INSTRUCTIONS);
  photo._label = engine::content::AssetLabelReference(DIYR_LABEL);
  photo._instructionsData = engine::Resources::Load<Instructions>(DIYR_INSTRUCTIONS);
  // The catalogue's entry for DIYR_SCENE.address must carry this same GUID, because Register files
  // the photo scene under the GUID it reads there, not under this constant.
  photo._scene = engine::content::AssetReference(DIYR_SCENE.guid);
}

int ArScenes::Register(const nlohmann::json& contentCatalog) {
  // The windows are registered before the catalogue is looked at, so they are available even when
  // it is malformed and the method returns 0.
  RegisterTemplate(LAB_WINDOW, "LabWindow", BuildLabWindow);
  RegisterTemplate(DIYR_WINDOW, "DIYRWindow", BuildPhotoWindow);
  RegisterTemplate(LAB_FIRST_STEP, "LabFirstStep", BuildFirstStep);
  int registered = 0;
  if (!contentCatalog.is_object() || !contentCatalog.contains("addresses") || !contentCatalog["addresses"].is_array())
    return 0;
  for (const auto& address : contentCatalog["addresses"]) {
    if (!address.is_object()) continue;
    // A missing field becomes an empty string, but a field that is present must be a string:
    // value() throws on another type, such as a number.
    std::string key = address.value("key", "");
    std::string guid = address.value("guid", "");
    if (guid.empty() || address.value("type", "") != "Scene") continue;
    if (StartsWith(key, kLabPrefix)) {
      std::string name = "Lab_" + key.substr(std::char_traits<char>::length(kLabPrefix));
      // For the key "lab:Rex" the four prefix characters are cut off and the scene is named
      // "Lab_Rex". The callback is not told which key it serves, so every lab address builds the
      // same set, and nothing is built until it runs.
      engine::content::Addressables::RegisterScene(guid, name, [](engine::Scene&) { BuildLabScene(); });
      ++registered;
    } else if (key == DIYR_SCENE.address) {
      engine::content::Addressables::RegisterScene(guid, "DIYR", [](engine::Scene&) { BuildPhotoScene(); });
      ++registered;
    }
  }
  // Counts registrations, not distinct scenes: two entries with the same GUID add two.
  return registered;
}

}  // namespace ca::zepho
