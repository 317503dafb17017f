/*
 * Builds the care game's windows, missions and room in code, and registers the builders under the
 * addresses by which they are asked for. Register only hands the functions over; when run, a
 * builder fills its root object with components and wires their fields. BuildCareRoom sets up
 * cameras, doors and the game manager, and passes the HUD, popup and mission builders on as
 * templates for those components to run later. Mission objects and the game's own tree stay
 * inactive while they are being wired. SampleBody and DressSampleBody give a model a generated
 * skinned mesh whose vertex colours mark special points.
 */
#include "games/nurturing/care_scene_content.h"

#include "core/debug/cheat_panels.h"

#include <string>
#include <vector>

#include "core/audio/playlist_helper.h"
#include "framework/ui/canvas_group_animations.h"
#include "games/nurturing/game_manager.h"
#include "games/nurturing/mission_basic.h"
#include "games/nurturing/mission_food.h"
#include "games/nurturing/missions_controller.h"
#include "games/nurturing/nurturing_cam.h"
#include "games/nurturing/nurturing_windows.h"
#include "games/nurturing/option_windows.h"
#include "games/nurturing/scene_dressing.h"
#include "games/nurturing/time_controller.h"
#include "games/nurturing/vertices_selector.h"
#include "platform/cameras/camera_brain.h"
#include "platform/cameras/noise.h"
#include "platform/cameras/target_group.h"
#include "platform/cameras/virtual_camera.h"
#include "platform/content/addressables.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/localization/localization_params.h"
#include "platform/localization/localized_text.h"
#include "platform/render/lighting.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/render/skin.h"
#include "platform/render/volume.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/ui/animator.h"
#include "platform/ui/camera.h"
#include "platform/ui/slider.h"
#include "scan/scan_views.h"
#include "scan/scan_window_game.h"
#include "platform/physics/collider.h"
#include "screens/cards/game_shortcut.h"
#include "screens/collection/collection_templates.h"
#include "screens/home/marker.h"
#include "screens/games/game_templates.h"
#include "screens/games/updated_game_instruction.h"
#include "screens/templates/template_kit.h"
#include "screens/windows/instructions.h"

namespace ca::zepho::nurturing {

using engine::GameObject;
using engine::Vector3;
using ui::Window;
using ui::WindowLayers;
using ui::WindowReference;
using ui::templates::AddButton;
using ui::templates::AddImage;
using ui::templates::AddLocalizedText;
using ui::templates::AddRect;
using ui::templates::AddText;
using ui::templates::MakeWindowRoot;
using ui::templates::Child;
using ui::templates::PaddockKey;
using ui::templates::Place;

namespace {

// A layer number, not a mask: BuildMissionRoot shifts 1 by it to get the bit, while ObjectCollider
// and BuildWound pass it to SetLayer as it is.
constexpr int kMissionObjectLayer = 20;

// ---- the way in ----

void BuildSetup(GameObject& root) {
  auto* w = ui::templates::BuildGameSetup<SetupNurturing>(root, addresses::LOADING, addresses::INSTRUCTIONS,
                                                          addresses::PICKER);
  // The same guid under which Register registers the care room, so this reference leads to
  // BuildCareRoom.
  w->_labSceneRef = engine::content::AssetReference(addresses::CARE_SCENE.guid);
}

// The picker offers a scan: a dinosaur scanned there is unlocked on the spot.
void BuildPicker(GameObject& root) {
  ui::templates::BuildGamePicker<NurturingDinoSelection>(root);
  ScanViews::AddGameScanButton(root, addresses::SCAN, Place::At({0.94f, 0.9f}, {120, 120}));
}

void BuildScan(GameObject& root) {
  ScanViews::BuildGameScanWindow<ScanWindowSetup>(root, {addresses::LOADING, addresses::SETUP, false});
}

void BuildInstructions(GameObject& root) { ui::templates::BuildGameInstructions(root, "Nurturing/Instructions"); }

void BuildLoading(GameObject& root) { ui::templates::BuildGameLoading(root); }

// ---- windows of the run ----

template <typename TPopup>
TPopup* BuildPopupBase(GameObject& root) {
  // The part that the end popup and the pause share: scene and window references, the dinosaur's
  // icon, the badge and three buttons. The caller adds its own panels to the window returned.
  // Object names count here, since BuildEndPopup finds the replay label by its path.
  auto* w = MakeWindowRoot<TPopup>(root, {WindowLayers::Popup, Window::BackBehaviour::Custom, true, true});
  w->_gameScene = engine::content::AssetReference(addresses::CARE_SCENE.guid);
  w->_loading = WindowReference(addresses::LOADING.guid);
  w->_setup = WindowReference(addresses::SETUP.guid);
  w->_mainSceneRef = engine::content::AssetReference(ui::screens::MAIN_SCENE.guid);
  GameObject* icon = AddRect(root, "Icon", Place::At({0.5f, 0.6f}, {300, 260}));
  ui::DinoIconUpdatedTemplate().build(*icon);
  w->_dinoIcon = icon->GetComponent<DinoIconUpdated>();
  engine::ui::Image* badge = AddImage(root, "Badge", Place::At({0.8f, 0.7f}, {120, 120}));
  // The badge class is chosen at compile time: EndPopup gets NurturingNextBadgeForDino and any
  // other popup type gets the pause variant, so a third popup would take the latter without a
  // warning.
  w->_badge = badge->gameObject()->template AddComponent<std::conditional_t<std::is_same_v<TPopup, EndPopup>,
      NurturingNextBadgeForDino, NurturingNextBadgeForDinoPause>>();
  // This list starts with the sprite for no badge, while the HUD's _badgeSprites starts with the
  // easy one. The same index therefore means different badges: 1 is BadgeEasy here and BadgeMedium
  // there.
  w->_badge->_sprites = {"BadgeNone", "BadgeEasy", "BadgeMedium", "BadgeHard"};
  // The click handlers hold a Ref and test what get() returns on each click, so a click does
  // nothing once the window can no longer be reached.
  engine::Ref<TPopup> self(w);
  AddButton(root, "Replay", Place::At({0.35f, 0.2f}, {220, 120}))->onClick().AddScoped(w, [self] {
    if (auto* s = self.get()) s->Replay();
  });
  AddButton(root, "Another", Place::At({0.5f, 0.2f}, {220, 120}))->onClick().AddScoped(w, [self] {
    if (auto* s = self.get()) s->CaptureAnother();
  });
  AddButton(root, "Quit", Place::At({0.65f, 0.2f}, {220, 120}))->onClick().AddScoped(w, [self] {
    if (auto* s = self.get()) s->QuitGame();
  });
  return w;
}

void BuildEndPopup(GameObject& root) {
  auto* w = BuildPopupBase<EndPopup>(root);
  // The title ("... is cared for") and the next-level line belong to the won panel: a loss
  // hides them with it.
  w->_win = AddRect(root, "Win", Place::Band(0.7f, 0.95f));
  AddLocalizedText(*w->_win, "Text", Place::Band(0.0f, 0.2f), "Nurturing/Won");
  w->_windowTitle = AddLocalizedText(*w->_win, "Title", Place::Band(0.6f, 1.0f), "Nurturing/Title");
  w->_windowSubtitle = AddLocalizedText(*w->_win, "Subtitle", Place::Band(0.32f, 0.56f), "Nurturing/Subtitle")->gameObject();
  w->_lose = AddRect(root, "Lose", Place::Band(0.75f, 0.95f));
  AddLocalizedText(*w->_lose, "Text", Place::Fill(), "Nurturing/Lost");
  // Replay was made by BuildPopupBase. The lookup goes by path, so renaming that button there
  // makes it fail without an error and leaves both fields unset.
  if (auto* label = root.transform()->Find("Replay/Label")) {
    w->_replayButtonText = label->gameObject()->AddComponent<engine::localization::LocalizedText>();
    w->_replayButtonParams = label->gameObject()->AddComponent<engine::localization::LocalizationParams>();
  }
  // Hangs from the root and not from the Lose panel, so switching that panel on or off doesn't
  // affect this icon.
  GameObject* icon = AddRect(root, "LoseIcon", Place::At({0.2f, 0.6f}, {200, 180}));
  ui::DinoIconUpdatedTemplate().build(*icon);
  w->_loseDinoIcon = icon->GetComponent<DinoIconUpdated>();
}

void BuildPause(GameObject& root) {
  auto* w = BuildPopupBase<Pause>(root);
  AddLocalizedText(root, "Title", Place::Band(0.85f, 0.95f), "Nurturing/Pause");
  engine::Ref<Pause> self(w);
  AddButton(root, "Resume", Place::At({0.5f, 0.4f}, {220, 120}))->onClick().AddScoped(w, [self] {
    // Resuming goes through the window's own BackButton; a step to be added on leaving the pause
    // belongs in that method, not in this handler.
    if (auto* s = self.get()) s->BackButton();
  });
}

void BuildStart(GameObject& root) {
  // Back is ignored here, unlike in the other windows built with MakeWindowRoot in this namespace,
  // which handle it themselves. The way on that this builder wires is the Start button, through
  // SetReady.
  auto* w = MakeWindowRoot<NurturingStart>(root, {WindowLayers::Popup, Window::BackBehaviour::Ignore, true, true});
  AddLocalizedText(root, "Title", Place::Band(0.6f, 0.8f), "Nurturing/Start");
  engine::Ref<NurturingStart> self(w);
  AddButton(root, "Start", Place::At({0.5f, 0.3f}, {260, 140}))->onClick().AddScoped(w, [self] {
    if (auto* s = self.get()) s->SetReady();
  });
}

// BuildHud stores this function as _missionPrefab without calling it, so a slot comes into being
// only when the HUD runs it. Each run gives a slot with the open-mission sprite.
void BuildMissionSlot(GameObject& root) {
  root.AddComponent<engine::ui::RectTransform>();
  auto* slot = root.AddComponent<MissionUI>();
  slot->_img = root.AddComponent<engine::ui::Image>();
  slot->_img->SetSprite("MissionOpen");
}

void BuildHud(GameObject& root) {
  auto* w = MakeWindowRoot<HUD>(root, {WindowLayers::HUD, Window::BackBehaviour::Custom, false, false});
  w->_timerTextHolder = AddRect(root, "TimerHolder", Place::At({0.5f, 0.93f}, {240, 90}));
  w->_timerText = AddText(*w->_timerTextHolder, "Timer", Place::Fill());
  w->_bonusTime = AddText(root, "Bonus", Place::At({0.5f, 0.8f}, {300, 80}));
  w->_bonusTime->gameObject()->AddComponent<engine::localization::LocalizedText>();
  w->_bonusTime->gameObject()->AddComponent<engine::localization::LocalizationParams>();
  w->_missionsParent = AddRect(root, "Missions", Place::At({0.15f, 0.93f}, {400, 80}))->transform();
  w->_missionPrefab = BuildMissionSlot;
  GameObject* bar = AddRect(root, "Progress", Place::At({0.8f, 0.93f}, {400, 40}));
  w->_progressBar = bar->AddComponent<engine::ui::Slider>();
  w->_fillImage = AddImage(*bar, "Fill", Place::Fill());
  w->_badgeToObtain = AddImage(root, "BadgeToObtain", Place::At({0.95f, 0.93f}, {90, 90}));
  auto controller = std::make_shared<engine::ui::RuntimeAnimatorController>();
  // The state is named through HUD::BADGE_WIN so that the controller and the HUD's code share one
  // spelling; a literal here could drift away from it.
  controller->AddState("Idle", 1.f, true).AddState(HUD::BADGE_WIN, 1.f);
  w->_badgeToObtain->gameObject()->AddComponent<engine::ui::Animator>()->SetRuntimeAnimatorController(controller);
  w->_badgeSprites = {"BadgeEasy", "BadgeMedium", "BadgeHard"};
  // Covers the whole screen, starting at alpha 0. Raycasts are switched off because an image of
  // this size, even an invisible one, would otherwise take the taps meant for what lies beneath
  // it.
  engine::ui::Image* vignette = AddImage(root, "Vignette", Place::Fill(), {1, 1, 1, 0});
  vignette->SetRaycastTarget(false);
  vignette->gameObject()->AddComponent<Vignette>();
  // Stored as a template: the pause popup isn't built along with the HUD.
  w->_pause = {"NurturingPause", BuildPause};
  engine::Ref<HUD> self(w);
  AddButton(root, "Pause", Place::At({0.04f, 0.93f}, {100, 100}))->onClick().AddScoped(w, [self] {
    if (auto* s = self.get()) s->BackButton();
  });

  // The testers' panel (it hides itself where cheats are not allowed): the run's end, the
  // current mission's end and the missions asked for by hand.
  GameObject* cheats = AddRect(root, "CheatNurturing", Place::At({0.08f, 0.5f}, {200, 600}));
  auto* cheat = cheats->AddComponent<CheatNurturing>();
  AddCheatButtons<CheatNurturing>(*AddRect(*cheats, "Game", Place::Band(0.5f, 1.f)), cheat,
                                  {{"WinGame", &CheatNurturing::WinGame},
                                   {"LoseGame", &CheatNurturing::LoseGame},
                                   {"WinMission", &CheatNurturing::WinMission},
                                   {"SetMissionFood", &CheatNurturing::SetMissionFood},
                                   {"SetMissionHabitat", &CheatNurturing::SetMissionHabitat}});
  GameObject* missions = AddRect(*cheats, "Missions", Place::Band(0.f, 0.5f));
  AddCheatButtons<CheatNurturing>(*missions, cheat, {{"ShowMissions", &CheatNurturing::ShowMissionsBtn}});
  // Relies on the ShowMissions button being the first child. Keep the AddCheatButtons call above
  // ahead of the loop below, or this would pick up one of the mission buttons.
  cheat->_showMission = missions->transform()->GetChild(0)->gameObject();
  engine::Ref<CheatNurturing> panel(cheat);
  // Three buttons for the three entries of _basics in BuildCareRoom, at heights 0.8, 0.5 and 0.2.
  // A fourth basic mission needs a higher bound here to get its button, and a smaller step, since
  // the next height would be -0.1.
  for (int index = 0; index < 3; ++index) {
    float y = 0.8f - 0.3f * static_cast<float>(index);
    auto* mission = AddButton(*missions, "Mission" + std::to_string(index), Place::At({0.5f, y}, {180, 80}),
                              "Mission " + std::to_string(index));
    // The index is captured by value, as the loop variable is gone by the time of a click.
    mission->onClick().Add([panel, index] {
      if (auto* c = panel.get()) c->SetMissionBasic(index);
    });
    // The mission buttons start hidden; the panel gets them in _missions, in index order, so that
    // it can reach them later.
    mission->gameObject()->SetActive(false);
    cheat->_missions.emplace_back(mission->gameObject());
  }
}

// ---- option windows ----

template <typename TButton>
TButton* AddOption(GameObject& parent, const std::string& name, float x) {
  // Makes one tool button with a hidden glow and an icon that carries FollowMouse. Glow and icon
  // lie on top of the button, so their raycasts are off: otherwise they would catch the press
  // meant for the button below. The caller sets what the tool stands for on the component
  // returned.
  engine::ui::Button* b = AddButton(parent, name, Place::At({x, 0.12f}, {180, 180}));
  GameObject* o = b->gameObject();
  auto* button = o->AddComponent<TButton>();
  button->_background = o->GetComponent<engine::ui::Image>();
  engine::ui::Image* glow = AddImage(*o, "Glow", Place::Fill(), {1, 1, 1, 0});
  glow->SetRaycastTarget(false);
  glow->gameObject()->SetActive(false);
  button->_callToActionShader = glow;
  engine::ui::Image* icon = AddImage(*o, "Follow", Place::At({0.5f, 0.5f}, {120, 120}));
  icon->SetRaycastTarget(false);
  icon->gameObject()->AddComponent<FollowMouse>();
  return button;
}

void AddOptionWindowBack(GameObject& root, NurturingGameWindowBase* w) {
  // The Ref is of the base type, so one helper serves the basic, food and habitat windows, and
  // each click ends in that window's BackButton.
  engine::Ref<NurturingGameWindowBase> self(w);
  AddButton(root, "Back", Place::At({0.06f, 0.9f}, {120, 120}))->onClick().AddScoped(w, [self] {
    if (auto* s = self.get()) s->BackButton();
  });
}

void BuildBasicWindow(GameObject& root) {
  auto* w = MakeWindowRoot<BasicWindow>(root, {WindowLayers::Middleground, Window::BackBehaviour::Custom, false, false});
  GameObject* bar = AddRect(root, "Tools", Place::Fill());
  const std::pair<const char*, MissionBasic::Type> tools[] = {
      {"Clean", MissionBasic::Type::Clean}, {"Disinfect", MissionBasic::Type::Disinfect}, {"Shard", MissionBasic::Type::Shard}};
  // With a step of 0.15 the three tools stand at 0.35, 0.5 and 0.65, centred on the screen. A
  // fourth would need a new starting point to keep the row centred.
  float x = 0.35f;
  for (const auto& [name, type] : tools) {
    auto* button = AddOption<BasicButton>(*bar, name, x);
    button->_type = type;
    x += 0.15f;
    // The window keeps pointers to the shard tool alone. FollowMouse isn't on the button itself
    // but on the Follow child that AddOption made, hence the search among the children.
    if (type == MissionBasic::Type::Shard) {
      w->_shardGameButton = button;
      w->_shardFollowMouse = button->GetComponentInChildren<FollowMouse>(true);
    }
  }
  AddOptionWindowBack(root, w);
}

// Returns a recipe and builds nothing yet. The lambda copies the name and pictures because it runs
// after this call has ended. With an empty dietKey the template keeps no diet link, as for Trash.
FoodTemplate Food(const std::string& name, const std::string& dietKey, std::vector<std::string> pictures) {
  FoodTemplate food;
  food.name = name;
  if (!dietKey.empty()) food._diet = AssetLink<Diet>(dietKey);
  food.build = [name, pictures](GameObject& root) {
    root.AddComponent<engine::ui::RectTransform>();
    auto* image = root.AddComponent<engine::ui::Image>();
    auto* button = root.AddComponent<FoodButton>();
    button->_background = image;
    button->_sprites = pictures;
    button->_icon = AddImage(root, "Icon", Place::At({0.5f, 0.5f}, {140, 140}));
    button->_icon->SetRaycastTarget(false);
    engine::ui::Image* glow = AddImage(root, "Glow", Place::Fill(), {1, 1, 1, 0});
    glow->SetRaycastTarget(false);
    glow->gameObject()->SetActive(false);
    button->_callToActionShader = glow;
    engine::ui::Image* follow = AddImage(root, "Follow", Place::At({0.5f, 0.5f}, {120, 120}));
    follow->SetRaycastTarget(false);
    follow->gameObject()->AddComponent<FollowMouse>();
    button->_followIcon = follow;
    // The root ends switched off once its fields are filled, so whoever runs the template has to
    // activate the result.
    root.SetActive(false);
  };
  return food;
}

void BuildFoodWindow(GameObject& root) {
  auto* w = MakeWindowRoot<FoodWindow>(root, {WindowLayers::Middleground, Window::BackBehaviour::Custom, false, false});
  GameObject* foods = AddRect(root, "Foods", Place::Band(0.f, 0.25f));
  // The grid places the children of this row, which is why the Food templates give their roots no
  // Place of their own.
  auto* layout = foods->AddComponent<engine::ui::GridLayoutGroup>();
  layout->SetSpacing({40, 0});
  w->_parent = foods->transform();
  w->_underwater = AssetLink<Habitat>("catalogue/habitats/Habitat_Water");
  w->_trash = Food("Trash", "", {"FoodCan", "FoodTyre", "FoodBottle"});
  w->_piscivore = Food("Fish", "catalogue/diets/Diet_Omnivore", {"FoodFish", "FoodSquid"});
  w->_carnivore = Food("Meat", "catalogue/diets/Diet_Carnivore", {"FoodSteak", "FoodBone"});
  w->_herbivore = Food("Plants", "catalogue/diets/Diet_Herbivore", {"FoodFern", "FoodLeaves"});
  AddOptionWindowBack(root, w);
}

void BuildHabitatWindow(GameObject& root) {
  auto* w = MakeWindowRoot<HabitatWindow>(root, {WindowLayers::Middleground, Window::BackBehaviour::Custom, false, false});
  GameObject* bar = AddRect(root, "Habitats", Place::Fill());
  // Each button stands 0.14 to the right of the last: the fifth is centred at 0.86, and a sixth
  // would land at 1.0, on the edge of the screen.
  float x = 0.3f;
  for (const char* paddock : ui::templates::kGamePaddocks) {
    auto* button = AddOption<HabitatButton>(*bar, paddock, x);
    // The same kGamePaddocks list feeds the doors in BuildCareRoom, so a paddock added to it turns
    // up both as a button and as a view outside.
    button->_paddocks.emplace_back(PaddockKey(paddock));
    x += 0.14f;
  }
  AddOptionWindowBack(root, w);
}

// ---- missions ----

// The marker (tap target on the markers' layer), the close-up camera looking back at it,
// and the mission component.
template <typename TMission>
TMission* BuildMissionRoot(GameObject& root, const ui::ScreenAddress& window, const std::string& icon) {
  // Switched off before the first component goes on, so that none wakes half wired. It is still
  // off on return, because callers such as ToolMission have fields left to set.
  root.SetActive(false);
  auto* mission = root.AddComponent<TMission>();
  mission->_windowRef = WindowReference(window.guid);
  mission->_offset = 0.05f;
  // Two layer bits joined. An object on any other layer falls outside the mask, so mission objects
  // have to be put on kMissionObjectLayer by their builders.
  mission->_mask = (1 << VerticesSelector::BODY_LAYER) | (1 << kMissionObjectLayer);
  GameObject* marker = Child(root, "Marker");
  auto* indicator = marker->AddComponent<MissionIndicator>();
  // Adds a child with its own sprite renderer. Icon shows the mission's picture and the others a
  // shared one named after the layer: Hatches gives MarkerHatches. The comparison goes through
  // std::string, since comparing two char pointers would compare addresses and not text.
  auto layer = [&](const char* name) {
    auto* r = Child(*marker, name)->AddComponent<engine::sprites::SpriteRenderer>();
    r->sprite = name == std::string("Icon") ? icon : std::string("Marker") + name;
    return r;
  };
  indicator->_iconRenderer = layer("Icon");
  indicator->_hatchesRenderer = layer("Hatches");
  indicator->_triangleRenderer = layer("Triangle");
  indicator->_circleRenderer = layer("Circle");
  indicator->_halfCircleRenderer = layer("HalfCircle");
  auto* tap = marker->AddComponent<engine::SphereCollider>();
  tap->SetRadius(0.2f);
  // Stands 0.9 out along the root's z axis. Without the half turn below it would look further out,
  // away from the marker.
  GameObject* camera = Child(root, "CloseUp", {0, 0, 0.9f});
  camera->transform()->SetLocalEulerAngles({0, 180, 0});
  auto* vcam = camera->AddComponent<engine::cameras::VirtualCamera>();
  // Above the 5 that ViewCamera gives the food and habitat cameras; at an equal or lower number
  // the close-up would not outrank them.
  vcam->priority = 20;
  camera->AddComponent<engine::cameras::NoiseStage>()->amplitudeGain = 0;
  mission->_camera = vcam;
  return mission;
}

// A mission object needs both parts: the layer puts it inside the mission's mask, and the sphere
// gives a ray something to hit.
void ObjectCollider(GameObject& root, float radius) {
  root.SetLayer(kMissionObjectLayer);
  root.AddComponent<engine::SphereCollider>()->SetRadius(radius);
}

void BuildDirt(GameObject& root) {
  root.SetActive(false);
  ObjectCollider(root, 0.05f);
  auto* dirt = root.AddComponent<ToClean>();
  Child(root, "Sprite")->AddComponent<engine::sprites::SpriteRenderer>()->sprite = "Dirt";
  dirt->_callToActionSprite = Child(root, "Hint")->AddComponent<engine::sprites::SpriteRenderer>();
  dirt->_callToActionSprite->gameObject()->SetActive(false);
  GameObject* bubbles = Child(root, "Bubbles");
  // Off before BubbleSystem is added, so the component doesn't wake before its splash transform is
  // set. The bubbles stay hidden until they are activated.
  bubbles->SetActive(false);
  dirt->_bubbles = bubbles->AddComponent<BubbleSystem>();
  dirt->_bubbles->_waterSplashTransform = Child(*bubbles, "Splash")->transform();
  Child(root, "Turn")->AddComponent<RandomZRotation>();
}

void BuildWound(GameObject& root) {
  root.SetActive(false);
  // The wound has a box and not a sphere, so it can't use ObjectCollider and must set the layer
  // itself.
  root.SetLayer(kMissionObjectLayer);
  auto* box = root.AddComponent<engine::BoxCollider>();
  // A little larger than the decal, 0.12 against 0.1, so a touch up to 0.01 outside the picture's
  // edge still counts.
  box->SetSize({0.12f, 0.12f, 0.12f});
  GameObject* decal = Child(root, "Decal");
  auto* projector = decal->AddComponent<engine::render::DecalProjector>();
  projector->SetSize({0.1f, 0.1f, 1.f});
  auto* fader = decal->AddComponent<ProjectorTexturePickerAndFader>();
  // A new material for each wound: a change made through it stays with this wound, where a shared
  // one would carry it to the others.
  auto material = std::make_shared<engine::render::Material>();
  fader->_projectorMaterials = {material};
  auto* wound = root.AddComponent<WoundToDisinfect>();
  wound->_projector = projector;
  wound->_duration = 1.f;
  wound->_onDisinfectedEffect = Child(root, "Healed")->transform();
  wound->_callToActionSprite = Child(root, "Hint")->AddComponent<engine::sprites::SpriteRenderer>();
  wound->_callToActionSprite->gameObject()->SetActive(false);
}

void BuildShard(GameObject& root) {
  root.SetActive(false);
  // Wide enough that a swipe of a tenth of the screen still starts on it.
  ObjectCollider(root, 0.08f);
  // The triggers are declared from RemoveShard's own constants, so the names the component uses
  // and those the controller knows can't drift apart. Each shard gets a controller of its own.
  auto controller = std::make_shared<engine::ui::RuntimeAnimatorController>();
  controller->AddState("Idle", 1.f, true).AddState("Selected", 1.f, true).AddState("Removed", 0.5f);
  for (const auto& trigger : {RemoveShard::SelectTrigger, RemoveShard::DeselectTrigger, RemoveShard::RemoveTrigger})
    controller->AddParameter(trigger, engine::ui::AnimatorControllerParameterType::Trigger);
  root.AddComponent<engine::ui::Animator>()->SetRuntimeAnimatorController(controller);
  auto* shard = root.AddComponent<RemoveShard>();
  auto* sprite = Child(root, "Sprite")->AddComponent<engine::sprites::SpriteRenderer>();
  sprite->gameObject()->AddComponent<ShardSpritePicker>()->_shardSprites = {"Shard1", "Shard2", "Shard3"};
  shard->_callToActionHolder = Child(root, "Hint");
  shard->_callToActionHolder->SetActive(false);
}

template <typename TMission>
MissionTemplate ToolMission(const std::string& name, MissionBasic::Type type, MissionObjectTemplate object) {
  // The lambda copies the type and the object template, since it runs after this call has ended.
  // The icon's name is built from the enum's number, so a type with the value 1 shows Tool1;
  // reordering MissionBasic::Type would change the pictures.
  return {name, typeid(TMission), [type, object](GameObject& root) {
            auto* mission = BuildMissionRoot<TMission>(root, addresses::BASIC_WINDOW, "Tool" + std::to_string(static_cast<int>(type)));
            mission->_type = type;
            // The mission holds the template of its objects, not an object, so it can make as many
            // as it needs.
            mission->_missionObjectPrefab = object;
          }};
}

// ---- the care room ----

engine::cameras::VirtualCamera* ViewCamera(GameObject& parent, const std::string& name, Vector3 at,
                                           engine::cameras::TargetGroup* lookAt) {
  auto* o = Child(parent, name, at);
  auto* camera = o->AddComponent<engine::cameras::VirtualCamera>();
  camera->SetLookAt(lookAt->transform());
  // Lower than the 20 of a mission's close-up camera, so an active close-up outranks this view.
  camera->priority = 5;
  // The stage starts at zero amplitude, so the picture is still. It has to be there all the same:
  // the door opener takes the noise of the habitat camera when it wakes.
  o->AddComponent<engine::cameras::NoiseStage>()->amplitudeGain = 0;
  return camera;
}

// The order follows the wiring: cameras and target groups first, then the room and its doors,
// which point to the cameras, and last the game, which points to both. Moving a part up means that
// what it refers to doesn't exist yet.
void BuildCareRoom(engine::Scene&) {
  // The camera that sees the room, moved by the live virtual camera.
  auto* main = GameObject::Create("MainCamera");
  main->SetTag("MainCamera");
  main->AddComponent<engine::Camera>();
  main->AddComponent<engine::PipelineCameraData>();
  auto* brain = main->AddComponent<engine::cameras::CameraBrain>();
  // Makes an instant cut the default when the live virtual camera changes.
  brain->defaultBlend.style = engine::cameras::CameraBlend::Style::Cut;

  auto* rig = GameObject::Create("Cameras");
  // The slots are made now and mostly left empty; here only the habitat group's slot 0 gets a
  // target. Code that fills them later must stay within the size given: for DinoGroup with 3
  // slots, indices 0 to 2.
  auto group = [&](const std::string& name, int slots) {
    auto* g = Child(*rig, name)->AddComponent<engine::cameras::TargetGroup>();
    g->targets.resize(static_cast<size_t>(slots));
    return g;
  };
  auto* dinoGroup = group("DinoGroup", 3);
  auto* foodGroup = group("FoodGroup", 2);
  auto* habitatGroup = group("HabitatGroup", 3);
  // A point to look at under the camera rig, not the object of the same name further down that
  // holds the two door leaves. Both stand at z = -8, so moving the doors means moving this point
  // too.
  habitatGroup->targets[0].target = Child(*rig, "Doors", {0, 1.5f, -8})->transform();
  auto* orbit = Child(*rig, "DinoCam")->AddComponent<engine::cameras::FreeLookCamera>();
  orbit->SetFollow(dinoGroup->transform());
  orbit->SetLookAt(dinoGroup->transform());
  orbit->orbits = {{{4.5f, 5.f}, {2.f, 6.f}, {0.5f, 5.f}}};
  orbit->xAxis.value = 90.f;
  auto* food = ViewCamera(*rig, "FoodCam", {2.5f, 2.f, 4.f}, foodGroup);
  auto* habitat = ViewCamera(*rig, "HabitatCam", {0, 2.f, 6.f}, habitatGroup);

  auto* world = GameObject::Create("CareRoom");
  GameObject* spot = Child(*world, "Spotlight", {0, 6, 0});
  spot->AddComponent<engine::render::Light>()->type = engine::render::LightType::Spot;
  world->AddComponent<TimeParameterFeeder>();
  auto* underwater = Child(*world, "Underwater")->AddComponent<UnderwaterHandler>();
  auto* volume = underwater->gameObject()->AddComponent<engine::render::Volume>();
  // The room starts dry: this volume is disabled and the water below is inactive, while DryFloor
  // stays visible. The handler gets what to hide and what to show as two separate lists.
  volume->SetEnabled(false);
  underwater->_cinemachineFreeLook = orbit;
  underwater->_habitatCamTransform = habitat->transform();
  underwater->_foodCamTransform = food->transform();
  underwater->_hiddenUnderwater.emplace_back(Child(*world, "DryFloor"));
  GameObject* water = Child(*world, "Water");
  water->SetActive(false);
  underwater->_shownUnderwater.emplace_back(water);
  underwater->_floodLights.emplace_back(Child(*world, "FloodLight", {0, 8, 0})->AddComponent<engine::render::Light>());

  // Set up before it wakes: it takes the camera noise and hides the outside then.
  GameObject* doorOpener = Child(*world, "DoorOpener");
  doorOpener->SetActive(false);
  auto* doors = doorOpener->AddComponent<DoorOpener>();
  GameObject* doorRoot = GameObject::Create("Doors");
  doors->_rightDoorTransform = Child(*doorRoot, "RightDoor", {2, 0, -8})->transform();
  doors->_lefttDoorTransform = Child(*doorRoot, "LeftDoor", {-2, 0, -8})->transform();
  // Stands 4 units behind the doors, which are at z = -8, so it comes into view between them when
  // they part.
  doors->_outside = Child(*world, "Outside", {0, 2, -12});
  doors->_outsideQuadRenderer = doors->_outside->AddComponent<engine::render::MeshRenderer>();
  doors->_outsideQuadRenderer->SetSharedMaterial(std::make_shared<engine::render::Material>());
  auto* post = Child(*world, "PostProcess")->AddComponent<engine::render::Volume>();
  post->profile = std::make_shared<engine::render::VolumeProfile>();
  post->profile->Add<engine::render::Bloom>()->intensity = 0.4f;
  doors->_postProcessVolume = post;
  doors->_volumetricLightBeam = Child(*world, "Beam", {0, 4, -8})->AddComponent<engine::render::Light>();
  doors->_habitatCam = habitat;
  // _paddocks and _outsideTextures run in step: entry i of one belongs to entry i of the other.
  // Adding to both in one loop keeps them the same length.
  for (const char* paddock : ui::templates::kGamePaddocks) {
    doors->_paddocks.emplace_back(PaddockKey(paddock));
    doors->_outsideTextures.push_back(std::make_shared<engine::render::Texture>());
  }
  doorOpener->SetActive(true);

  // The game: its manager and the components it sets up, in the order it finds them.
  auto* game = GameObject::Create("NurturingGame");
  // Stays off until the last line of this function. If it were active now, the manager would wake
  // as soon as it was added, before the camera, missions and timer it sets up exist.
  game->SetActive(false);
  auto* manager = game->AddComponent<GameManager>();
  manager->_hud = {"NurturingHUD", BuildHud};
  manager->_start = {"NurturingStart", BuildStart};
  manager->_end = {"NurturingEndPopup", BuildEndPopup};
  manager->_setup = WindowReference(addresses::SETUP.guid);
  manager->_underwaterPaddock = AssetLink<Paddock>(PaddockKey("Paddock_Swamp"));
  // Its own object: the helper keeps its object across scene loads.
  auto* music = GameObject::Create("Music")->AddComponent<PlaylistHelper>();
  music->_playlist = "NurturingTheme";
  music->_playlistLock = "NurturingTheme";
  manager->_playlistHelper = music;

  GameObject* camera = Child(*game, "CareCamera");
  auto* cam = camera->AddComponent<NurturingCam>();
  auto* zoom = camera->AddComponent<PinchZoom>();
  zoom->_dinoCam = orbit;
  cam->_pinchZoom = zoom;
  cam->_cinemachineBrain = brain;
  cam->_dinoCam = orbit;
  // These groups are what the orbit, food and habitat cameras look at, so whatever fills their
  // slots decides where each camera points. The dinosaur's group is also what the orbit camera
  // follows.
  cam->_groupComposerDino = dinoGroup;
  cam->_groupComposerFood = foodGroup;
  cam->_groupComposerHabitat = habitatGroup;
  cam->_foodCameraTransform = food->transform();
  cam->_habitatCameraTransform = habitat->transform();

  GameObject* vertices = Child(*game, "Vertices");
  vertices->AddComponent<VerticesSelector>();
  auto* sampler = vertices->AddComponent<DinoSizeSampler>();
  sampler->_spotLightTransform = spot->transform();
  sampler->_cinemachineHabitatCam = habitat->transform();
  // HabitatTarget and MissionTarget are bare objects that only carry a position. They belong to
  // the room and not to the game's tree, so they are active from the start.
  sampler->_habitatMissionTargetTransform = Child(*world, "HabitatTarget")->transform();
  sampler->_missionTargetTransforms.emplace_back(Child(*world, "MissionTarget")->transform());

  auto* missions = Child(*game, "Missions")->AddComponent<MissionsController>();
  cam->_missionsController = missions;
  // The position in this list is the mission's index: 0 clean, 1 disinfect, 2 shard. The testers'
  // panel passes 0 to 2 to SetMissionBasic, so a change in the number of entries calls for one
  // there.
  missions->_basics = {ToolMission<MissionClean>("MissionClean", MissionBasic::Type::Clean, {"Dirt", BuildDirt}),
                       ToolMission<Disinfect>("MissionDisinfect", MissionBasic::Type::Disinfect, {"Wound", BuildWound}),
                       ToolMission<ShardController>("MissionShard", MissionBasic::Type::Shard, {"Shard", BuildShard})};
  missions->_food = {"MissionFood", typeid(MissionFood), [](GameObject& root) {
                       BuildMissionRoot<MissionFood>(root, addresses::FOOD_WINDOW, "Food");
                     }};
  // The builder runs long after this function has returned, so it keeps the orbit camera as a Ref
  // in its capture; BuildMissionRoot knows nothing of the room's cameras and can't supply it.
  missions->_habitat = {"MissionHabitat", typeid(MissionHabitat), [orbitRef = engine::Ref<engine::cameras::FreeLookCamera>(orbit)](GameObject& root) {
                          auto* mission = BuildMissionRoot<MissionHabitat>(root, addresses::HABITAT_WINDOW, "Habitat");
                          mission->_freeLookCamera = orbitRef;
                        }};
  using Badge = MissionsController::NurturingBadge;
  missions->_amountPerBadge = {{Badge::None, 3}, {Badge::Easy, 4}, {Badge::Medium, 5}, {Badge::Hard, 6}};

  auto* timer = Child(*game, "Timer")->AddComponent<TimeController>();
  // To be read together with _amountPerBadge: the missions go up as the time goes down. Without a
  // badge there are 3 missions in 120, or 40 for each; at Hard 6 in 80, or about 13 for each. Both
  // tables need an entry for each badge.
  timer->_timeLimits = {{Badge::None, 120.f}, {Badge::Easy, 100.f}, {Badge::Medium, 90.f}, {Badge::Hard, 80.f}};
  Child(*game, "AnimationLerp")->AddComponent<AnimationLerp>()->_duration = 0.5f;
  game->SetActive(true);
}

// A box face as a grid of vertices with one colour and one normal; quads wound outward.
void AddFace(std::vector<Vector3>& vertices, std::vector<Vector3>& normals, std::vector<engine::Color>& colors,
             std::vector<engine::BoneWeight>& weights, std::vector<int>& triangles, Vector3 origin, Vector3 u, Vector3 v,
             int nu, int nv, Vector3 normal) {
  // The faces share the buffers, so this face's triangle indices start from the vertices already
  // there. Vertices aren't shared between faces: at an edge each face needs its own normal, and
  // SampleBody colours one face's copy without touching the other's.
  int first = static_cast<int>(vertices.size());
  for (int j = 0; j <= nv; ++j)
    for (int i = 0; i <= nu; ++i) {
      // The cast keeps the division from being done in whole numbers, which would give 0 for each
      // i below nu. At i = nu the fraction is exactly 1, so the last column lies right on the far
      // edge.
      Vector3 p = origin + u * (static_cast<float>(i) / nu) + v * (static_cast<float>(j) / nv);
      vertices.push_back(p);
      normals.push_back(normal);
      colors.push_back({1, 0, 0, 1});
      // Index 0 is the spine and 1 the tail, in the order DressSampleBody lists the bones. A
      // vertex at exactly z = 0 stays with the spine.
      engine::BoneWeight w;
      // The rear half of the body follows the tail bone.
      w.boneIndex0 = p.z < 0 ? 1 : 0;
      weights.push_back(w);
    }
  for (int j = 0; j < nv; ++j)
    for (int i = 0; i < nu; ++i) {
      // A row has nu + 1 vertices, so c lies one row above a. With first = 0, nu = 8, j = 1 and i
      // = 2: a = 11, b = 12, c = 20 and d = 21.
      int a = first + j * (nu + 1) + i, b = a + 1, c = a + nu + 1, d = c + 1;
      // Both triangles face along v x u. For the right flank that is {0, 1, 0} x {0, 0, 4} = {4,
      // 0, 0}, in line with its normal. Swapping u and v in a call would turn the face inward.
      triangles.insert(triangles.end(), {a, c, b, b, c, d});
    }
}

}  // namespace

// Makes a box 2 wide, 1 high and 4 long, standing on y = 0 and centred in x and z. Its six faces
// have 174 vertices: 27 for each flank, 45 each for top and bottom, 15 for each end. AddFace
// paints them all red, then the loop below recolours a few.
std::shared_ptr<engine::Mesh> CareSceneContent::SampleBody() {
  std::vector<Vector3> vertices, normals;
  std::vector<engine::Color> colors;
  std::vector<engine::BoneWeight> weights;
  std::vector<int> triangles;
  auto face = [&](Vector3 o, Vector3 u, Vector3 v, int nu, int nv, Vector3 n) {
    AddFace(vertices, normals, colors, weights, triangles, o, u, v, nu, nv, n);
  };
  face({1, 0, -2}, {0, 0, 4}, {0, 1, 0}, 8, 2, {1, 0, 0});     // right flank
  face({-1, 0, 2}, {0, 0, -4}, {0, 1, 0}, 8, 2, {-1, 0, 0});   // left flank
  face({-1, 1, -2}, {2, 0, 0}, {0, 0, 4}, 4, 8, {0, 1, 0});    // top
  face({-1, 0, 2}, {2, 0, 0}, {0, 0, -4}, 4, 8, {0, -1, 0});   // bottom
  face({1, 0, 2}, {-2, 0, 0}, {0, 1, 0}, 4, 2, {0, 0, 1});     // front
  face({-1, 0, -2}, {2, 0, 0}, {0, 1, 0}, 4, 2, {0, 0, -1});   // back
  // The normal is tested along with the position, because a point on an edge has a copy in each
  // face that meets there. The exact comparisons hold because all grid steps are 0.5. The head is
  // one vertex, {0, 1, 2}, and the habitat point one, {0, 0.5, -2}. An odd number of columns
  // across the width would leave no vertex at x = 0, and so neither of them.
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vector3& p = vertices[i];
    if (normals[i].y > 0.5f && p.x == 0 && p.z == 2) colors[i] = {0, 1, 0, 1};             // the head
    if (normals[i].z < -0.5f && p.x == 0 && p.y == 0.5f) colors[i] = {0, 0, 1, 1};         // the habitat point
    if (normals[i].x > 0.5f && p.y == 1 && (p.z == 2 || p.z == -2)) colors[i] = {1, 1, 1, 1};  // unpainted corners
  }
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = "CareBody";
  // The buffers are moved away from here on, so the recolouring, which reads the vertices and
  // normals, has to come first.
  mesh->SetVertices(std::move(vertices));
  mesh->SetNormals(std::move(normals));
  mesh->SetColors(std::move(colors));
  mesh->SetBoneWeights(std::move(weights));
  // Bind poses take a vertex from the mesh's space to its bone's. The tail bone rests at z = -1,
  // so its matrix adds 1: a vertex at z = -2 lies at -1 as seen from the tail. It must change
  // along with the tail's position in DressSampleBody.
  mesh->SetBindposes({engine::Matrix4x4::identity(), engine::Matrix4x4::Translate({0, 0, 1})});
  mesh->SetTriangles(std::move(triangles));
  return mesh;
}

// Gives the model's first skinned renderer the sample mesh and a two-bone armature. A model
// without such a renderer is left as it was. Call it once for each model: a second call would add
// another armature and another Skin.
void CareSceneContent::DressSampleBody(GameObject& modelRoot) {
  auto* renderer = modelRoot.GetComponentInChildren<engine::render::SkinnedMeshRenderer>(true);
  if (!renderer) return;
  GameObject* body = renderer->gameObject();
  GameObject* armature = GameObject::Create("Armature", body->transform());
  armature->transform()->SetAsFirstSibling();
  GameObject* spine = Child(*armature, "Spine");
  GameObject* tail = Child(*spine, "Tail", {0, 0, -1});
  auto* skin = body->AddComponent<engine::render::Skin>();
  skin->skinMesh = SampleBody();
  // The order must match the bone indices set in AddFace and the bind poses in SampleBody: the
  // spine first, then the tail.
  skin->bones = {spine->transform(), tail->transform()};
}

void CareSceneContent::WireShortcut(GameShortcut& shortcut) {
  // Only a dinosaur card has a field for the instructions. For any other shortcut the cast gives
  // null and this step is skipped, while the label and windows below are set for them all.
  if (auto* card = dynamic_cast<GameShortcutDinoCard*>(&shortcut))
    card->_instructionsData = engine::Resources::Load<Instructions>(INSTRUCTIONS_DATA);
  shortcut._label = engine::content::AssetLabelReference(addresses::LABEL);
  shortcut._loadingWindow = WindowReference(addresses::LOADING.guid);
  shortcut._window = WindowReference(addresses::SETUP.guid);
}

// Gives a marker the same label, loading window and setup window as WireShortcut gives a card,
// under the marker's own field names. A change to where the game starts has to be made in both.
void CareSceneContent::WireAccess(Marker& access) {
  access._instructions = engine::Resources::Load<Instructions>(INSTRUCTIONS_DATA);
  access._label = engine::content::AssetLabelReference(addresses::LABEL);
  access._loading = WindowReference(addresses::LOADING.guid);
  access._window = WindowReference(addresses::SETUP.guid);
}

// Has to run before anything opens these addresses. The HUD, start, end and pause windows aren't
// in the list: the game manager and the HUD hold their builders directly.
void CareSceneContent::Register() {
  auto reg = [](const ui::ScreenAddress& a, const std::string& name, engine::content::TemplateBuilder build) {
    ui::templates::RegisterTemplate(a, name, std::move(build));
  };
  reg(addresses::SETUP, "SetupNurturing", BuildSetup);
  reg(addresses::PICKER, "NurturingDinoSelection", BuildPicker);
  reg(addresses::SCAN, "NurturingScan", BuildScan);
  reg(addresses::INSTRUCTIONS, "NurturingInstructions", BuildInstructions);
  reg(addresses::LOADING, "NurturingLoading", BuildLoading);
  reg(addresses::BASIC_WINDOW, "BasicWindow", BuildBasicWindow);
  reg(addresses::FOOD_WINDOW, "FoodWindow", BuildFoodWindow);
  reg(addresses::HABITAT_WINDOW, "HabitatWindow", BuildHabitatWindow);
  // One scene under two keys: the references made in this namespace carry the guid, and the second
  // entry serves a lookup by address. Both must name the same builder.
  engine::content::Addressables::RegisterScene(addresses::CARE_SCENE.guid, "CareRoom", BuildCareRoom);
  engine::content::Addressables::RegisterScene(addresses::CARE_SCENE.address, "CareRoom", BuildCareRoom);
}

}  // namespace ca::zepho::nurturing
