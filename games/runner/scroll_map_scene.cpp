/*
 * Builds the scroll map in code: the window templates, the components on the root, the path with
 * its camera, and the cage slots along the road. BuildScrollMap only creates and connects; the
 * behaviour starts later in the components' own hooks. ScrollCamHelper reads its path in Awake, so
 * the connecting has to be finished before the creation hooks run, and the registered scene
 * therefore builds inside an Instantiate callback. All positions along the road derive from one
 * spacing and the slot count.
 */
#include "framework/ui/canvas_group_animations.h"
#include "core/audio/playlist_helper.h"
#include "games/runner/cage.h"
#include "games/runner/cage_controller.h"
#include "games/runner/runner_cheats.h"
#include "games/runner/runner_scene.h"
#include "games/runner/runner_addresses.h"
#include "games/runner/scroll_map_controller.h"
#include "games/runner/scroll_path.h"
#include "platform/content/addressables.h"
#include "platform/engine/scene.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/ui/camera.h"
#include "platform/ui/canvas_group.h"
#include "screens/templates/template_kit.h"

namespace ca::zepho::runner {

using engine::GameObject;
using ui::WindowLayers;
using ui::templates::AddButton;
using ui::templates::AddImage;
using ui::templates::AddRect;
using ui::templates::AddText;
using ui::templates::MakeWindowRoot;
using ui::templates::Place;

ui::WindowPrefab ScrollMapHUDTemplate() {
  return {"ScrollMapHUD", [](GameObject& w) {
            auto* hud = MakeWindowRoot<ScrollMapHUD>(w, {WindowLayers::HUD, ui::Window::BackBehaviour::Custom, false, false});
            // The starting text has the same form as the one SetCurrency writes, whose first count
            // begins at 0.
            hud->_currency = AddText(w, "Tokens", Place::At({0.2f, 0.95f}, {240, 60}), "x 0");
            hud->_ride = AddButton(w, "Ride", Place::At({0.5f, 0.08f}, {300, 120}), "Ride");
            hud->_helpBtn = AddButton(w, "Help", Place::At({0.9f, 0.95f}, {100, 100}), "?");
            hud->_back = AddButton(w, "Back", Place::At({0.1f, 0.08f}, {120, 120}), "Back");
          }};
}

ui::WindowPrefab RewardUnlockTemplate() {
  return {"RewardUnlock", [](GameObject& w) {
            auto* r = MakeWindowRoot<RewardUnlock>(w, {WindowLayers::Popup, ui::Window::BackBehaviour::Custom, true, false});
            // Title and description get no text here, since RewardUnlock::Start fills both from
            // the current cage.
            r->_title = AddText(w, "Title", Place::At({0.5f, 0.7f}, {500, 80}));
            r->_desc = AddText(w, "Description", Place::At({0.5f, 0.6f}, {500, 80}));
            r->_icon = AddImage(w, "Badge", Place::At({0.5f, 0.45f}, {300, 300}));
            r->_back = AddButton(w, "Back", Place::At({0.5f, 0.2f}, {240, 100}), "OK");
          }};
}

ui::WindowPrefab RewardLockTemplate() {
  return {"RewardLock", [](GameObject& w) {
            auto* r = MakeWindowRoot<RewardLock>(w, {WindowLayers::Popup, ui::Window::BackBehaviour::Custom, true, false});
            AddText(w, "NotEnough", Place::At({0.5f, 0.6f}, {500, 80}), "Not enough tokens");
            r->_ride = AddButton(w, "Ride", Place::At({0.5f, 0.35f}, {240, 100}), "Ride");
            r->_back = AddButton(w, "Back", Place::At({0.5f, 0.2f}, {240, 100}), "Back");
          }};
}

ui::WindowPrefab ScrollMapHelpTemplate() {
  return {"Help", [](GameObject& w) {
            auto* h = MakeWindowRoot<Help>(w, {WindowLayers::Popup, ui::Window::BackBehaviour::Custom, true, false});
            // The number of groups added here is what Help::Navigation compares the index with, so
            // adding a page also moves the point where the Next button disappears.
            for (int i = 0; i < 2; ++i) {
              auto* page = AddRect(w, "Page" + std::to_string(i), Place::Fill());
              page->AddComponent<engine::ui::CanvasGroup>();
              h->_groups.emplace_back(page->AddComponent<ui::CanvasGroupAnimations>());
            }
            h->_next = AddButton(w, "Next", Place::At({0.8f, 0.2f}, {160, 100}), ">");
            h->_tutorial = AddButton(w, "Tutorial", Place::At({0.5f, 0.3f}, {260, 100}), "Tutorial");
            h->_back = AddButton(w, "Back", Place::At({0.2f, 0.2f}, {160, 100}), "Back");
          }};
}

ScrollMapParts BuildScrollMap(GameObject& root, int slotCount) {
  ScrollMapParts m;
  m.root = &root;
  auto* controller = root.AddComponent<ScrollMapController>();
  m.controller = controller;
  controller->_HUD = ScrollMapHUDTemplate();
  controller->_unlock = RewardUnlockTemplate();
  controller->_notEnoughCurrency = RewardLockTemplate();
  controller->_help = ScrollMapHelpTemplate();
  controller->_tuto = TutoTemplate();
  controller->_loading = RunnerLoadingTemplate();
  root.AddComponent<PlaylistHelper>()->_playlist = "ScrollMap";
  m.cages = root.AddComponent<CageController>();
  // The testers' panel (it hides itself where cheats are not allowed).
  RunnerChild(root, "Cheats")->AddComponent<CheatScrollMap>();

  constexpr float kSpacing = 15.f;
  auto* path = RunnerChild(root, "Path")->AddComponent<ScrollPath>();
  // A straight line at height 12. With six slots it ends at z = 15 * 7 = 105, which makes it 115
  // units long, and the last cage stands at z = 90.
  path->_waypoints = {{0, 12, -10}, {0, 12, kSpacing * static_cast<float>(slotCount + 1)}};
  // The waypoints were replaced directly, so distances worked out from earlier ones must not be
  // reused.
  path->InvalidateDistanceCache();
  m.cages->_path = path;
  m.cages->_endDeco = RunnerChild(root, "EndDeco", {0, 0, kSpacing * static_cast<float>(slotCount + 1)})->transform();

  // Same place as the path's first waypoint. On a locked map the camera's Init does not move it,
  // so this is the view the player gets, and the first drag starts from position 0 without a jump.
  auto* cameraObject = RunnerChild(root, "MapCamera", {0, 12, -10});
  // CageAt casts its ray from engine::Camera::main(), and this tag marks the camera as the main
  // one.
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<engine::Camera>();
  cameraObject->transform()->SetLocalRotation(engine::Quaternion::Euler(50, 0, 0));
  auto* cam = root.AddComponent<ScrollCamHelper>();
  cam->_scrollCamera = cameraObject->transform();
  cam->_path = path;
  cam->_touchSpeed = 2.f;
  m.camera = cam;
  auto* input = root.AddComponent<CageInputController>();
  // The ray needs a bit mask, while RunnerBox below takes the plain layer number; both come from
  // the same constant.
  input->_layer = 1 << kScrollMapCageLayer;
  m.input = input;

  for (int i = 0; i < slotCount; ++i) {
    // Slots alternate sides: slot 0 stands at x = -3, z = 15 and slot 1 at x = 3, z = 30. Only the
    // odd ones, on the positive side, look to the right, and the reward badge is turned by the
    // same flag.
    bool right = i % 2 == 1;
    auto* slot = RunnerChild(root, "Slot" + std::to_string(i), {right ? 3.f : -3.f, 0, kSpacing * static_cast<float>(i + 1)});
    auto* cage = slot->AddComponent<Cage>();
    cage->_lookToRight = right;
    auto* closed = RunnerChild(*slot, "Closed");
    // Raising the centre by half the height makes the box stand on the road, from 0 to 3. It sits
    // on a child of the slot, which is why CageAt searches the parents for the Cage.
    RunnerBox(*closed, {3, 3, 3}, false, kScrollMapCageLayer)->SetCenter({0, 1.5f, 0});
    cage->_cage = closed;
    cage->_badge = RunnerChild(*slot, "Badge");
    cage->_renderer = RunnerChild(*slot, "Picture")->AddComponent<engine::sprites::SpriteRenderer>();
    cage->_priceImage = RunnerChild(*slot, "Plate")->AddComponent<engine::sprites::SpriteRenderer>();
    cage->_textCost = RunnerChild(*slot, "Price")->AddComponent<engine::ui::Text>();
    // Colours and sprites are paired by index, green with "plate_ok" and red with "plate_dear", so
    // both lists must keep the same order.
    cage->_priceColors = {engine::Color::green(), engine::Color::red()};
    cage->_priceSprites = {"plate_ok", "plate_dear"};
    cage->_cageMesh = {RunnerChild(*closed, "Wood"), RunnerChild(*closed, "Iron")};
    m.slots.emplace_back(cage);
  }
  return m;
}

void RegisterScrollMapScene() {
  auto build = [](engine::Scene&) {
    GameObject::Instantiate("ScrollMap", [](GameObject& root) { BuildScrollMap(root, 6); });
  };
  // Registered under the address and the guid with one builder, so a reference holding either key
  // finds the scene.
  engine::content::Addressables::RegisterScene(addresses::SCROLL_MAP_SCENE.address, "ScrollMap", build);
  engine::content::Addressables::RegisterScene(addresses::SCROLL_MAP_SCENE.guid, "ScrollMap", build);
}

}  // namespace ca::zepho::runner
