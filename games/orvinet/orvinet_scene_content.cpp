/*
 * Builds the game's windows and its game scene in code, and gives the ways into the game the
 * addresses they open. Register hands out builder functions under those addresses, and a builder
 * later fills the object it is given. The HUD, start, pause and end windows take another path:
 * BuildGameScene gives their builders to the game manager as prefabs. That function also wires the
 * world's parts to each other while the game's root is switched off, and its order counts, since a
 * part must exist before another can point to it. Layer masks tie the remaining parts together.
 */
#include "games/orvinet/orvinet_scene_content.h"

#include <string>
#include <vector>

#include "core/audio/playlist_helper.h"
#include "core/debug/cheat.h"
#include "framework/ui/canvas_group_animations.h"
#include "framework/ui/ui.h"
#include "games/nurturing/care_scene_content.h"
#include "games/orvinet/collectible_generator.h"
#include "games/orvinet/decoration.h"
#include "games/orvinet/dinosaur_generator.h"
#include "games/orvinet/end_sequence.h"
#include "games/orvinet/energy_bar.h"
#include "games/orvinet/energy_controller.h"
#include "games/orvinet/input_manager.h"
#include "games/orvinet/object_generator.h"
#include "games/orvinet/obstacle.h"
#include "games/orvinet/obstacle_chunk.h"
#include "games/orvinet/obstacle_remover.h"
#include "games/orvinet/orvinet_layout.h"
#include "games/orvinet/orvinet_truck_content.h"
#include "games/orvinet/orvinet_windows.h"
#include "games/orvinet/path_generator.h"
#include "games/orvinet/rotate_log_obstacle.h"
#include "games/orvinet/terrain_chunk.h"
#include "games/orvinet/terrain_generator.h"
#include "games/orvinet/threaded_data_requester.h"
#include "games/orvinet/trail_end.h"
#include "games/orvinet/truck_controls.h"
#include "games/orvinet/truck_orvinet.h"
#include "games/orvinet/wheel_vehicle_simplified.h"
#include "games/orvinet/world_generator.h"
#include "platform/content/addressables.h"
#include "platform/engine/scene.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/ui/camera.h"
#include "scan/scan_views.h"
#include "scan/scan_window_game.h"
#include "screens/cards/game_shortcut.h"
#include "screens/windows/instructions.h"
#include "screens/collection/collection_templates.h"
#include "screens/games/game_templates.h"
#include "screens/games/updated_game_instruction.h"
#include "screens/home/marker.h"
#include "screens/home/orvinet_marker.h"
#include "screens/home/orvinet_shortcut_popup.h"
#include "screens/templates/template_kit.h"

namespace ca::zepho::orvinet {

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
using ui::templates::Bind;
using ui::templates::MakeWindowRoot;
using ui::templates::Child;
using ui::templates::PaddockKey;
using ui::templates::Place;

namespace {

// Ground, obstacles and eggs are told apart by layer, so a query masked to one of them doesn't
// meet the others. The numbers must differ from each other and from the truck's layer, 31, and are
// shifted into bits wherever a mask is needed.
constexpr int kGroundLayer = 11;
constexpr int kObstacleLayer = 12;
constexpr int kEggLayer = 13;
// Dinosaurs of this paddock are met under water; they drive in the jungle's scene.
constexpr const char* kUnderwaterPaddock = "Paddock_Swamp";
constexpr const char* kJunglePaddock = "Paddock_Forest";


// ---- the way in ----

void BuildSetup(GameObject& root) {
  auto* w = ui::templates::BuildGameSetup<SetupOrvinet>(root, addresses::LOADING, addresses::INSTRUCTIONS,
                                                        addresses::PICKER);
  // SetupOrvinet::ChoosePaddock draws from this list at random, leaving out the dinosaur's own
  // paddock at the time of the draw, so the list itself holds them all.
  for (const char* paddock : ui::templates::kGamePaddocks) w->_paddocks.emplace_back(PaddockKey(paddock));
  // These two links work as a pair: a dinosaur whose paddock has the name of the first is sent to
  // the second, with no random draw.
  w->_underwaterPaddock = AssetLink<Paddock>(PaddockKey(kUnderwaterPaddock));
  w->_junglePaddock = AssetLink<Paddock>(PaddockKey(kJunglePaddock));
  // The testers' launcher, shown only where the debug panels are.
  GameObject* panel = AddRect(root, "CheatOrvinet", Place::At({0.92f, 0.5f}, {200, 520}));
  auto* cheat = panel->AddComponent<CheatOrvinetDinoSelection>();
  // The buttons' names are not the paddocks' keys: Jungle stands for Forest, Mountain for Canyon,
  // Desert for Volcano and Underwater for Swamp.
  cheat->_jungle = AssetLink<Paddock>(PaddockKey(kJunglePaddock));
  cheat->_mountain = AssetLink<Paddock>(PaddockKey("Paddock_Canyon"));
  cheat->_desert = AssetLink<Paddock>(PaddockKey("Paddock_Volcano"));
  cheat->_underwater = AssetLink<Paddock>(PaddockKey(kUnderwaterPaddock));
  cheat->_loading = WindowReference(addresses::LOADING.guid);
  const std::pair<const char*, void (CheatOrvinetDinoSelection::*)()> buttons[] = {
      {"Jungle", &CheatOrvinetDinoSelection::OpenJungle},
      {"Mountain", &CheatOrvinetDinoSelection::OpenMountain},
      {"Desert", &CheatOrvinetDinoSelection::OpenDesert},
      {"Underwater", &CheatOrvinetDinoSelection::OpenUnderwater}};
  // Each button sits 0.23 below the last: 0.85, 0.62, 0.39 and 0.16. A fifth would come to -0.07,
  // outside the panel, so adding one means a smaller step.
  float y = 0.85f;
  for (const auto& [name, action] : buttons) {
    Bind(AddButton(*panel, name, Place::At({0.5f, y}, {180, 100}), name), cheat, action);
    y -= 0.23f;
  }
}

// The picker offers a scan: a dinosaur scanned there is unlocked on the spot.
void BuildPicker(GameObject& root) {
  ui::templates::BuildGamePicker<OrvinetDinoSelection>(root);
  ScanViews::AddGameScanButton(root, addresses::SCAN, Place::At({0.94f, 0.9f}, {120, 120}));
}

void BuildScan(GameObject& root) {
  ScanViews::BuildGameScanWindow<ScanWindowSetup>(
      root, {addresses::LOADING, addresses::SETUP, false, ScanViews::ScanLine::Vehicle});
}

void BuildInstructions(GameObject& root) { ui::templates::BuildGameInstructions(root, "Orvinet/Instructions"); }

void BuildLoading(GameObject& root) { ui::templates::BuildGameLoading(root); }

void BuildShortcutPopup(GameObject& root) {
  auto* w = MakeWindowRoot<OrvinetShortcutPopup>(root, {WindowLayers::Popup, Window::BackBehaviour::Close, true, true});
  w->_label = engine::content::AssetLabelReference(addresses::LABEL);
  GameObject* icon = AddRect(root, "Icon", Place::At({0.5f, 0.6f}, {300, 260}));
  // The icon's component comes with the template, so it can be fetched only after build has run on
  // the object.
  ui::DinoIconUpdatedTemplate().build(*icon);
  w->_dinoIcon = icon->GetComponent<DinoIconUpdated>();
  Bind(AddButton(root, "Continue", Place::At({0.5f, 0.25f}, {260, 120})), w, &OrvinetShortcutPopup::Continue);
  engine::ui::Button* close = AddButton(root, "Close", Place::At({0.85f, 0.85f}, {100, 100}));
  // The click handler keeps a Ref and not the bare pointer, so that it finds null, and does
  // nothing, if the popup has been destroyed by then.
  engine::Ref<OrvinetShortcutPopup> self(w);
  close->onClick().AddScoped(w, [self] {
    if (auto* s = self.get()) ui::UI::Close(s);
  });
  w->_closeButton = close;
}

// ---- windows of the run ----

template <typename TPopup>
TPopup* BuildPopupBase(GameObject& root) {
  // Back is Custom because the two popups built here give BackButton different meanings: Pause
  // resumes the run, and EndWindow leaves for the set-up window to choose another dinosaur.
  auto* w = MakeWindowRoot<TPopup>(root, {WindowLayers::Popup, Window::BackBehaviour::Custom, true, true});
  // The shared buttons depend on these references: ReplayRoutine opens the loading window before
  // it restarts the run, and CaptureAnotherRoutine opens the set-up window.
  w->_loading = WindowReference(addresses::LOADING.guid);
  w->_setup = WindowReference(addresses::SETUP.guid);
  w->_mainSceneRef = engine::content::AssetReference(ui::screens::MAIN_SCENE.guid);
  GameObject* icon = AddRect(root, "Icon", Place::At({0.5f, 0.6f}, {300, 260}));
  ui::DinoIconUpdatedTemplate().build(*icon);
  w->_dinoIcon = icon->GetComponent<DinoIconUpdated>();
  // The cast gives the window the same class as the member function bound to it. Replay and
  // QuitGame are bound through GamePopupBase, CaptureAnother through OrvinetPopupBase.
  Bind(AddButton(root, "Replay", Place::At({0.35f, 0.2f}, {220, 120})), static_cast<GamePopupBase*>(w),
       &GamePopupBase::Replay);
  Bind(AddButton(root, "Another", Place::At({0.5f, 0.2f}, {220, 120})), static_cast<OrvinetPopupBase*>(w),
       &OrvinetPopupBase::CaptureAnother);
  Bind(AddButton(root, "Quit", Place::At({0.65f, 0.2f}, {220, 120})), static_cast<GamePopupBase*>(w),
       &GamePopupBase::QuitGame);
  return w;
}

void BuildPause(GameObject& root) {
  auto* w = BuildPopupBase<Pause>(root);
  AddLocalizedText(root, "Title", Place::Band(0.85f, 0.95f), "Orvinet/Pause");
  engine::Ref<Pause> self(w);
  // Resume calls BackButton, so the button and the back action share one path, with its guard
  // against a second press and its single call to lift the pause.
  AddButton(root, "Resume", Place::At({0.5f, 0.4f}, {220, 120}))->onClick().AddScoped(w, [self] {
    if (auto* s = self.get()) s->BackButton();
  });
}

void BuildEnd(GameObject& root) {
  auto* w = BuildPopupBase<EndWindow>(root);
  // Win and Lose take up the same band of the window. EndWindow::Init switches one on and the
  // other off, and EndWindow::Status later reads the result back from whether Win is active, so
  // this object must be set for a win to be reported.
  w->_win = AddRect(root, "Win", Place::Band(0.75f, 0.95f));
  AddLocalizedText(*w->_win, "Text", Place::Fill(), "Orvinet/Won");
  // After a win the nurturing game is offered with the same dinosaur.
  Bind(AddButton(*w->_win, "Nurturing", Place::At({0.8f, 0.5f}, {220, 120})), w, &EndWindow::GoToNurturing);
  w->_lose = AddRect(root, "Lose", Place::Band(0.75f, 0.95f));
  AddLocalizedText(*w->_lose, "Text", Place::Fill(), "Orvinet/Lost");
  GameObject* icon = AddRect(*w->_lose, "LoseIcon", Place::At({0.2f, 0.5f}, {200, 180}));
  ui::DinoIconUpdatedTemplate().build(*icon);
  // A second icon, apart from the shared one that BuildPopupBase made. EndWindow::Init fills it
  // with the current dinosaur only when the run was lost.
  w->_loseDinoIcon = icon->GetComponent<DinoIconUpdated>();
  w->_loseSound = "OrvinetLose";
}

void BuildStart(GameObject& root) {
  // Back is ignored here, as the run waits in OrvinetStart::StartGame until the button below calls
  // SetReady; closing the popup another way would skip that signal.
  auto* w = MakeWindowRoot<OrvinetStart>(root, {WindowLayers::Popup, Window::BackBehaviour::Ignore, true, true});
  AddLocalizedText(root, "Title", Place::Band(0.6f, 0.8f), "Orvinet/Start");
  Bind(AddButton(root, "Start", Place::At({0.5f, 0.3f}, {260, 140})), w, &OrvinetStart::SetReady);
}

void BuildHud(GameObject& root) {
  auto* w = MakeWindowRoot<HUD>(root, {WindowLayers::HUD, Window::BackBehaviour::Custom, false, false});
  GameObject* bar = AddRect(root, "SafeArea", Place::Fill());
  bar->AddComponent<vehicle::PaddingRemover>();
  engine::Ref<HUD> self(w);
  // Pausing goes through HUD::BackButton, so the button does just what the window's back action
  // does.
  AddButton(root, "Pause", Place::At({0.04f, 0.93f}, {100, 100}))->onClick().AddScoped(w, [self] {
    if (auto* s = self.get()) s->BackButton();
  });
  AddTruckControls(*w);
  AddEnergyBar(root);
}

// ---- the game scene ----

engine::content::PrefabAsset Rock() {
  return {"Rock", [](GameObject& o) {
            auto* obstacle = o.AddComponent<Obstacle>();
            // The obstacle's own radius is 0.6 while its collider below has 0.4, so the two are
            // separate values: changing one leaves the other as it is.
            obstacle->_radius = 0.6f;
            obstacle->_audioName = "RockHit";
            obstacle->_obj = Child(o, "Mesh");
            o.SetLayer(kObstacleLayer);
            o.AddComponent<engine::SphereCollider>()->SetRadius(0.4f);
          }};
}

engine::content::PrefabAsset Log() {
  return {"Log", [](GameObject& o) {
            auto* obstacle = o.AddComponent<Obstacle>();
            obstacle->_radius = 0.8f;
            obstacle->_audioName = "WoodHit";
            GameObject* visible = Child(o, "Mesh");
            obstacle->_obj = visible;
            o.SetLayer(kObstacleLayer);
            auto* box = o.AddComponent<engine::BoxCollider>();
            box->SetSize({1.4f, 0.35f, 0.35f});
            // The box is 0.35 high, so a centre at 0.18 puts its underside at 0.005, just above
            // the log's origin. A new height needs a new centre, about half of it.
            box->SetCenter({0, 0.18f, 0});
            // The rotating part is the visible mesh alone, the same child that the obstacle holds
            // as its object; the root with its collider is not handed over.
            o.AddComponent<vehicle::RotateLogObstacle>()->_childrenGameObject = visible;
          }};
}

engine::content::PrefabAsset Bush() {
  return {"Bush", [](GameObject& o) {
            // A bush gets no collider and stays off the obstacle layer, so the truck drives
            // through it and the masks made for obstacles pass it over.
            auto* decoration = o.AddComponent<Decoration>();
            decoration->_obj = Child(o, "Leaves");
          }};
}

// A generator set up before it wakes, as its pools are made then.
template <typename G>
G* Generator(GameObject& parent, const std::string& name, const std::vector<ObjectGenerator::ItemWeight>& items) {
  // Switching off this object itself keeps the order right under an active parent too. In
  // BuildGameScene the whole root is still off, so there the generator wakes only when the root is
  // switched on.
  auto* object = Child(parent, name);
  object->SetActive(false);
  auto* generator = object->AddComponent<G>();
  // The list is chosen at compile time, and the other branch is dropped for that type, so a
  // generator needs to have just one of the two fields. Any type other than ObstacleGenerator must
  // have _decorationList.
  if constexpr (std::is_same_v<G, ObstacleGenerator>)
    generator->_obstaclesList = items;
  else
    generator->_decorationList = items;
  object->SetActive(true);
  return generator;
}

engine::content::PrefabAsset Egg(engine::Ref<EnergyController> energy) {
  // The controller is captured as a Ref, since eggs are made from this template during the run,
  // when the function that built it has long returned.
  return {"Egg", [energy](GameObject& o) {
            o.SetLayer(kEggLayer);
            auto* egg = o.AddComponent<OrvinetCollectible>();
            egg->_controller = energy;
            auto* trigger = o.AddComponent<engine::SphereCollider>();
            trigger->SetRadius(0.6f);
            // As a trigger the egg reports the touch without pushing back, so the truck isn't
            // slowed by it.
            trigger->SetIsTrigger(true);
            Child(o, "Shell", {0, 0.3f, 0});
          }};
}

engine::content::PrefabAsset Holder() {
  return {"EndTrailDinosaur", [](GameObject& o) {
            o.AddComponent<EndTrailDinosaur>();
            auto* trigger = o.AddComponent<engine::CapsuleCollider>();
            trigger->SetRadius(1.5f);
            trigger->SetHeight(3);
            // With a height of 3 around a centre at 1 the capsule reaches from -0.5 to 2.5. The
            // part below the origin still meets the truck where the ground dips.
            trigger->SetCenter({0, 1, 0});
            trigger->SetIsTrigger(true);
          }};
}

void BuildGameSceneInto(engine::Scene&) {
  // The scene passed in isn't read, so the content is the same for each paddock's address.
  auto* root = GameObject::Create("OrvinetGame");
  OrvinetSceneContent::BuildGameScene(*root);
}

}  // namespace

void OrvinetSceneContent::BuildGameScene(GameObject& game) {
  // The root stays off while its parts are wired, as components would otherwise wake with empty
  // references. The camera, the music and the trophy view are created without this parent and are
  // not held back by it.
  game.SetActive(false);
  auto* cameraObject = GameObject::Create("MainCamera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetFarClipPlane(12);
  cameraObject->transform()->SetPosition({0, 6, -6});
  GameObject* backdrop = Child(*cameraObject, "Backdrop");
  // The backdrop is a child of the camera because CameraFarPlane places it in local space. With
  // the far plane at 12 it ends up 11.99 in front of the camera. The camera link is set here, in
  // time for Start, which does nothing without it.
  backdrop->AddComponent<vehicle::CameraFarPlane>()->_camera = camera;

  auto* manager = game.AddComponent<GameManager>();
  // A prefab here is a name and a builder, so these windows are made from the functions above and
  // need no address of their own.
  manager->_hud = {"OrvinetHUD", BuildHud};
  manager->_start = {"OrvinetStart", BuildStart};
  manager->_pause = {"OrvinetPause", BuildPause};
  manager->_end = {"OrvinetEndWindow", BuildEnd};
  manager->_setup = WindowReference(addresses::SETUP.guid);
  manager->_underwaterPaddock = AssetLink<Paddock>(PaddockKey(kUnderwaterPaddock));
  // The care game with the same dinosaur, from the won popup.
  auto* nurturing = game.AddComponent<GameShortcut>();
  nurturing->_label = engine::content::AssetLabelReference(nurturing::addresses::LABEL);
  nurturing->_loadingWindow = WindowReference(nurturing::addresses::LOADING.guid);
  nurturing->_scene = engine::content::AssetReference(nurturing::addresses::CARE_SCENE.guid);
  auto* remover = game.AddComponent<ObstacleRemover>();
  // A mask has one bit for each layer, so layer 12 becomes 1 << 12, or 4096. Passing the bare
  // layer number would select layers 2 and 3 instead, the bits set in 12.
  remover->_mask = 1 << kObstacleLayer;
  // The energy controller has to be added before BuildTruck runs, because the truck's impact
  // controller looks for it in the scene at that moment.
  auto* energy = game.AddComponent<EnergyController>();
  manager->_energyController = energy;
  // Its own object: the helper keeps its object across scene loads.
  auto* music = GameObject::Create("Music")->AddComponent<PlaylistHelper>();
  music->_playlist = "OrvinetTheme";
  music->_playlistLock = "OrvinetTheme";
  manager->_playlistHelper = music;

  GameObject* truck = BuildTruck(game.transform());
  // The keeper sits on an object of its own beside the truck and points to its vehicle. The path
  // and terrain generators below and the manager are given this keeper, not the truck.
  auto* keeper = Child(game, "TrailKeeper")->AddComponent<TruckOrvinet>();
  keeper->_truck = truck->GetComponent<WheelVehicleSimplified>();
  manager->_truckOrvinet = keeper;

  // The world: trail, terrain on the workers, props and eggs, the dinosaur at the end.
  GameObject* world = Child(game, "World");
  world->AddComponent<ThreadedDataRequester>();
  auto* paths = world->AddComponent<PathGenerator>();
  paths->_truckOrvinet = keeper;
  paths->_groundLayerMask = 1 << kGroundLayer;
  auto* terrain = world->AddComponent<TerrainGenerator>();
  terrain->_camera = camera;
  terrain->_orvinet = keeper;
  terrain->_pathGenerator = paths;
  // A straight line from (0, 0) to (1, 1) returns its input, so heights between 0 and 1 pass
  // through unchanged: 0.3 stays 0.3.
  terrain->_heightMapSettings._heightCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  // One material serves all the chunks. The template below holds a share in it, so it lives on
  // after this function returns, and a change to it shows on the whole terrain.
  auto material = std::make_shared<engine::render::Material>("Terrain");
  auto* obstacles = Generator<ObstacleGenerator>(*world, "Obstacles", {{Rock(), 3}, {Log(), 1}});
  auto* decorations = Generator<DecorationGenerator>(*world, "Decorations", {{Bush(), 1}});
  engine::Ref<ObstacleGenerator> obstacleTypes(obstacles);
  engine::Ref<DecorationGenerator> decorationTypes(decorations);
  // This runs once for each chunk made, after the function's local variables are gone, so
  // everything is captured by value. Capturing by reference would leave it reading dead variables.
  terrain->_prefab = {"TerrainChunk", [material, obstacleTypes, decorationTypes](GameObject& o) {
                        o.SetLayer(kGroundLayer);
                        o.AddComponent<engine::MeshFilter>();
                        o.AddComponent<engine::render::MeshRenderer>()->SetSharedMaterial(material);
                        o.AddComponent<engine::MeshCollider>();
                        auto* chunk = o.AddComponent<TerrainChunk>();
                        // The props' component sits on a child of the chunk, so that what belongs
                        // to it moves with the chunk. It draws on the two generators made above,
                        // which the chunks share.
                        auto* props = GameObject::Create("Obstacles", o.transform())->AddComponent<ObstacleChunk>();
                        props->_obstacles = obstacleTypes;
                        props->_decorations = decorationTypes;
                        props->_obstaclesQuantity = 6;
                        props->_minDistInBetweenObs = 1;
                        props->_pathClearingRadius = 6;
                        props->_decorationDensity = 0.02f;
                        // Only the ground's layer is in the mask, so a prop is not set on top of
                        // another prop, an egg or the truck.
                        props->_ground = 1 << kGroundLayer;
                        chunk->_obstacleChunk = props;
                      }};
  world->AddComponent<WorldGenerator>();
  auto* eggs = world->AddComponent<CollectibleGenerator>();
  // The eggs and their generator get the same controller as the manager, so that they all work on
  // one energy state.
  eggs->_collectiblePrefab = Egg(engine::Ref<EnergyController>(energy));
  eggs->_controller = energy;
  eggs->_obstacleLayerMask = 1 << kObstacleLayer;
  manager->_collectibleGenerator = eggs;
  auto* dinosaurs = world->AddComponent<DinosaurGenerator>();
  dinosaurs->_endTrailDinosaurPrefab = Holder();
  dinosaurs->_groundLayerMask = 1 << kGroundLayer;
  manager->_dinosaurGenerator = dinosaurs;
  // Comes after the truck and the dinosaur generator, as the handler is given both.
  AddGameEndHandler(game, dinosaurs, *truck->transform());

  // The trophy view of a win, shown by the end popup.
  GameObject* trophies = GameObject::Create("TrophyCamera");
  auto* view = trophies->AddComponent<TrophyCamera>();
  view->_bronzeTrophy = Child(*trophies, "Bronze");
  view->_silverTrophy = Child(*trophies, "Silver");
  view->_goldTrophy = Child(*trophies, "Gold");
  // Kept off until a win: EndWindow::Init looks for it among inactive objects too, and
  // TrophyCamera::Init switches it on with one trophy showing.
  trophies->SetActive(false);
  // The last step: the parts under the root wake now, with their references in place. Anything
  // wired after this line may come too late for them.
  game.SetActive(true);
}

void OrvinetSceneContent::WireShortcut(GameShortcut& shortcut) {
  // Only a dinosaur card has a dialog to show; for another kind of shortcut the cast gives null
  // and just the shared references below are set.
  if (auto* card = dynamic_cast<GameShortcutDinoCard*>(&shortcut))
    card->_instructionsData = engine::Resources::Load<Instructions>(INSTRUCTIONS_DATA);
  shortcut._label = engine::content::AssetLabelReference(addresses::LABEL);
  shortcut._loadingWindow = WindowReference(addresses::LOADING.guid);
  shortcut._window = WindowReference(addresses::SETUP.guid);
}

void OrvinetSceneContent::WireAccess(Marker& access) {
  access._label = engine::content::AssetLabelReference(addresses::LABEL);
  access._loading = WindowReference(addresses::LOADING.guid);
  access._window = WindowReference(addresses::SETUP.guid);
}

void OrvinetSceneContent::WireMarker(OrvinetMarker& marker) {
  // The marker first gets what a plain marker gets, then its popup, so a change to the common
  // references needs making only in WireAccess.
  WireAccess(marker);
  marker._popup = WindowReference(addresses::SHORTCUT_POPUP.guid);
}

void OrvinetSceneContent::Register() {
  // The builder is taken by value and moved on, so the registry keeps its own copy and the
  // functions named below need no further owner.
  auto reg = [](const ui::ScreenAddress& a, const std::string& name, engine::content::TemplateBuilder build) {
    ui::templates::RegisterTemplate(a, name, std::move(build));
  };
  reg(addresses::SETUP, "SetupOrvinet", BuildSetup);
  reg(addresses::PICKER, "OrvinetDinoSelection", BuildPicker);
  reg(addresses::SCAN, "OrvinetScan", BuildScan);
  reg(addresses::INSTRUCTIONS, "OrvinetInstructions", BuildInstructions);
  reg(addresses::LOADING, "OrvinetLoading", BuildLoading);
  reg(addresses::SHORTCUT_POPUP, "OrvinetShortcutPopup", BuildShortcutPopup);
  RegisterQTETemplate();
  // One game scene per paddock, under the keys the paddocks name.
  const std::pair<const char*, const char*> scenes[] = {{"orvinet:Paddock_Canyon", "bc812f6f0fcf7df1dcf4367566e523b7"},
                                                        {"orvinet:Paddock_Forest", "d07143725119e84154bcd1dc8e54e7a4"},
                                                        {"orvinet:Paddock_Swamp", "69715f9dd37c1e976c6aae3cad3bcdc5"},
                                                        {"orvinet:Paddock_Volcano", "788cf11804b1c35621fd5b3156c7fd7a"}};
  for (const auto& [key, guid] : scenes) {
    // Skips the eight characters of "orvinet:", so "orvinet:Paddock_Canyon" gives the name
    // "Orvinet_Paddock_Canyon". A key with a prefix of another length would be cut in the wrong
    // place.
    std::string name = std::string("Orvinet_") + (key + 8);
    // Registered twice, by identifier and by key, so that a reference of either form leads to the
    // same scene.
    engine::content::Addressables::RegisterScene(guid, name, BuildGameSceneInto);
    engine::content::Addressables::RegisterScene(key, name, BuildGameSceneInto);
  }
}

}  // namespace ca::zepho::orvinet
