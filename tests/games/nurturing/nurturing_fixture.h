#pragma once
// The care game on the sample catalogue and content: the app's window templates, the care
// room and the sample Orvinet models (whose bodies carry the painted care mesh), as the app
// registers them. A run is started as the set-up window leaves it: the dinosaur selected and
// the care room loaded; `Play` also presses the start button.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/analytics/analytics.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/selection/dino_selection.h"
#include "framework/ui/ui.h"
#include "games/nurturing/care_scene_content.h"
#include "games/nurturing/game_manager.h"
#include "games/nurturing/mission_base.h"
#include "games/nurturing/mission_basic.h"
#include "games/nurturing/mission_food.h"
#include "games/nurturing/missions_controller.h"
#include "games/nurturing/nurturing_cam.h"
#include "games/nurturing/nurturing_windows.h"
#include "games/nurturing/option_windows.h"
#include "games/nurturing/time_controller.h"
#include "games/nurturing/vertices_selector.h"
#include "platform/engine/input.h"
#include "platform/render/camera_projection.h"
#include "platform/ui/camera.h"
#include "tests/screens/collection/collection_fixture.h"
#include "tests/support/game_events.h"

namespace kuvo::testing {

namespace nurturing = ca::zepho::nurturing;
using Badge = ca::zepho::UnlockedOrvinetDino::NurturingBadge;

class NurturingTest : public CollectionTest {
 protected:
  void SetUp() override {
    CollectionTest::SetUp();
    UseSampleContent();
    nurturing::CareSceneContent::Register();
    engine::Input::ResetForTests();
  }
  void TearDown() override {
    engine::Input::ResetForTests();
    CollectionTest::TearDown();
    _ingest.reset();
  }

  // Records analytics events as "<event> <status> <badge>".
  void RecordEvents() { _ingest = RecordGameEvents(events, "badge"); }

  // Selects the dinosaur and loads the care room; true once the start window waits.
  bool Load(ca::zepho::DinosaurBase* dino, std::optional<Badge> stored = std::nullopt, bool startExpected = true) {
    if (stored) ca::zepho::DinosaurDatabase::SetNurturingBadge(static_cast<ca::zepho::DinosaurOrvinet*>(dino), *stored);
    ca::zepho::DinoSelection::Set(dino);
    // A run before this one leaves its popup, as a replay does.
    UI::CloseInstant(WindowLayers::Popup);
    auto load = engine::content::Addressables::LoadSceneAsync(
        engine::content::ContentKey(engine::content::AssetReference(nurturing::addresses::CARE_SCENE.guid)),
        engine::LoadSceneMode::Single, true);
    if (StepUntil([&load] { return !load.keepWaiting(); }, 100) < 0) {
      ADD_FAILURE() << "the care room does not load";
      return false;
    }
    if (StepUntil([] { return UI::GetWindow<ca::zepho::NurturingStart>() != nullptr && Settled(); }, 300) < 0) {
      if (startExpected) ADD_FAILURE() << "the start window does not open";
      return false;
    }
    // The start window waits for its button once the loading window has gone.
    Step(3);
    return true;
  }
  // Loads and presses start; true once the game runs.
  bool Play(ca::zepho::DinosaurBase* dino, std::optional<Badge> stored = std::nullopt) {
    if (!Load(dino, stored)) return false;
    UI::GetWindow<ca::zepho::NurturingStart>()->SetReady();
    if (StepUntil([] { return Game() && !Game()->_paused; }, 120) < 0) {
      ADD_FAILURE() << "the run does not start";
      return false;
    }
    return StepSettled();
  }
  static bool Settled() {
    auto* ui = UI::Instance();
    for (const auto& [value, layer] : ui->_windowLayers())
      if (layer->_isBusy() || !layer->_handles().empty()) return false;
    return true;
  }
  bool StepSettled(int maxFrames = 300) { return StepUntil([] { return Settled(); }, maxFrames) > 0; }

  static nurturing::GameManager* Game() { return nurturing::GameManager::Instance(); }
  static nurturing::MissionsController* Missions() {
    return Game() ? Game()->GetComponentInChildren<nurturing::MissionsController>(true) : nullptr;
  }
  static nurturing::TimeController* Timer() {
    return Game() ? Game()->GetComponentInChildren<nurturing::TimeController>(true) : nullptr;
  }
  static nurturing::VerticesSelector* Vertices() {
    return Game() ? Game()->GetComponentInChildren<nurturing::VerticesSelector>(true) : nullptr;
  }
  static ca::zepho::DinosaurOrvinet* Dino(const std::string& name) { return Orv(name); }

  // A finger at a screen point for one frame: down, then `frames` frames held, then up.
  static void Touch(engine::Vector2 p, int heldFrames = 0, engine::Vector2 moveTo = {-1, -1}) {
    engine::Input::SetTouches({{0, p, {0, 0}, engine::TouchPhase::Began}});
    Step();
    engine::Vector2 at = p;
    for (int i = 0; i < heldFrames; ++i) {
      engine::Vector2 next = moveTo.x < 0 ? at : p + (moveTo - p) * (static_cast<float>(i + 1) / heldFrames);
      engine::Input::SetTouches(
          {{0, next, next - at, next == at ? engine::TouchPhase::Stationary : engine::TouchPhase::Moved}});
      at = next;
      Step();
    }
    engine::Input::SetTouches({{0, at, {0, 0}, engine::TouchPhase::Ended}});
    Step();
    engine::Input::SetTouches({});
    Step();
  }
  // The screen point of a world point through the main camera.
  static engine::Vector2 ScreenOf(engine::Vector3 world) {
    engine::Vector3 s = engine::render::WorldToScreenPoint(*engine::Camera::main(), world);
    return {s.x, s.y};
  }
  // Turns the orbit camera to face a marker (from above for one on the top of the body).
  static void Face(nurturing::MissionBase* mission) {
    auto* orbit = Game()->GetComponentInChildren<nurturing::NurturingCam>(true)->_dinoCam.get();
    engine::Vector3 p = mission->transform()->position();
    engine::Vector3 n = mission->transform()->forward();
    engine::Vector3 d = std::fabs(n.y) > 0.7f ? p : n;
    orbit->xAxis.value = std::atan2(-d.x, -d.z) * engine::Mathf::Rad2Deg;
    orbit->yAxis.value = n.y > 0.7f ? 1.f : 0.5f;
    Step(2);
  }
  // Taps a mission's marker and waits until its option window is open and the game runs.
  bool StartMission(nurturing::MissionBase* mission) {
    Face(mission);
    Touch(ScreenOf(mission->transform()->position()));
    engine::Ref<nurturing::MissionBase> m(mission);
    return StepUntil([m] { return m && m->_isActive() && !Game()->_paused && Settled(); }, 200) > 0;
  }
  // What a touch at the screen point of `world` reaches first on the mission's layers.
  template <typename T>
  static T* HitAt(engine::Vector3 world, int mask) {
    engine::render::Ray ray = engine::render::ScreenPointToRay(*engine::Camera::main(), ScreenOf(world));
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, 100.f, mask)) return nullptr;
    return hit.collider ? hit.collider->template GetComponentInParent<T>() : nullptr;
  }
  // Touches the body through the running mission's close-up camera at a world point.
  static void TouchAt(engine::Vector3 world, int heldFrames = 0) { Touch(ScreenOf(world), heldFrames); }
  // The option of the running mission's window whose object is named `name`.
  static nurturing::GameButton* Option(const std::string& name) {
    auto* window = UI::GetWindow<nurturing::NurturingGameWindowBase>();
    if (!window) return nullptr;
    for (const auto& o : window->_Options())
      if (o && o->gameObject()->name().find(name) == 0) return o.get();
    return nullptr;
  }
  static void Select(nurturing::GameButton* button) {
    engine::ui::PointerEventData data;
    button->OnPointerDown(data);
  }

  std::vector<std::string> events;

 private:
  std::unique_ptr<IngestServer> _ingest;
};

}  // namespace kuvo::testing
