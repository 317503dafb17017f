// The end of a won run as the scene and the window template build it: the truck in the
// trail-end trigger wins once (never while paused), the end camera turns to the dinosaur's
// head, the tap-timing window opens after the blend with its zone placed within bounds, the
// marker crosses the bar and turns at its ends, a tap inside the zone drops the cage and
// then opens the won popup, and a tap outside flashes, shakes and roars.
#include <gtest/gtest.h>

#include <any>
#include <cmath>

#include "framework/ui/kuvo_ui_content.h"
#include "framework/ui/ui.h"
#include "games/orvinet/end_sequence.h"
#include "games/orvinet/energy_controller.h"
#include "games/orvinet/orvinet_truck_content.h"
#include "games/orvinet/trail_end.h"
#include "platform/audio/audio_manager.h"
#include "platform/cameras/camera_body.h"
#include "platform/cameras/camera_brain.h"
#include "platform/engine/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/animator.h"
#include "platform/ui/camera.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "scan/paddock/dinosaur_prefab_lab.h"
#include "screens/templates/template_kit.h"
#include "tests/support/engine_fixture.h"

namespace ca::zepho::orvinet {
namespace {

using engine::GameObject;
using engine::Vector3;
using engine::audio::AudioManager;

// The end popup: remembers the win flag it was opened with.
class EndPopupProbe : public ui::Window {
 public:
  // The pointer form of any_cast gives null for a parameter that is not a bool, so such a call
  // leaves `_won` unchanged instead of throwing.
  void Init(const std::any& parameter) override {
    ui::Window::Init(parameter);
    if (auto* won = std::any_cast<bool>(&parameter)) _won = *won ? 1 : 0;
  }
  // -1 until a flag arrives, then 0 for lost and 1 for won, so a popup opened without a flag is
  // not mistaken for a lost run.
  int _won = -1;
};

// Builds the smallest scene in which a run can end: a manager, a main camera with its brain, a
// dinosaur in a trigger at z = 40 and a truck at the origin. Tests enter the sequence either by
// moving the truck into the trigger or by calling Win on the holder. From there the handler, the
// tap window and the cage act on stepped frames, so each stage has to be waited for.
class EndSequenceTest : public kuvo::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ui::KuvoUIContent::RegisterBuiltIn();
    ASSERT_NE(ui::UI::Instance(), nullptr);
    // The tap window is built from this template, so it must be registered before a test reaches
    // the end.
    RegisterQTETemplate();
    for (const char* s : {"GoodAnswer", "WrongAnswer", "CageDrop"}) AudioManager::CreateSoundGroup(s, {0.3f}, "Sound");

    auto* game = GameObject::Create("Game");
    _manager = game->AddComponent<GameManager>();
    // The manager opens its end popup from this name and builder; the probe takes the real popup's
    // place so that the win flag can be read.
    _manager->_end = {"EndPopup", [](GameObject& root) { ui::templates::MakeWindowRoot<EndPopupProbe>(root, {}); }};
    game->AddComponent<EnergyController>()->Init();
    // Set by hand, since no start-up runs here to set the game going.
    _manager->_playing = true;

    auto* main = GameObject::Create("MainCamera");
    main->SetTag("MainCamera");
    main->AddComponent<engine::Camera>();
    _brain = main->AddComponent<engine::cameras::CameraBrain>();
    // A blend of known length, which gives the tests a span in which the tap window must not be
    // open yet.
    _brain->defaultBlend.time = 1.f;
    // Gives the brain a camera to blend from when the end camera takes over.
    auto* follow = GameObject::Create("FollowCamera");
    follow->AddComponent<engine::cameras::VirtualCamera>();

    auto* holderObject = GameObject::Create("Dinosaur");
    holderObject->transform()->SetPosition({0, 0, 40});
    // The sphere reaches from z = 37 to z = 43 on its axis. The truck starts at z = 0, far outside
    // it.
    auto* trigger = holderObject->AddComponent<engine::SphereCollider>();
    trigger->SetRadius(3);
    trigger->SetIsTrigger(true);
    _holder = holderObject->AddComponent<EndTrailDinosaur>();
    auto* model = GameObject::Create("Model", holderObject->transform());
    _model = model->AddComponent<DinosaurPrefabOrvinet>();
    // This width and the head's height of 3.5 below come back as expected values in the end camera
    // test.
    _model->rangeHead = 0.8f;
    auto* head = GameObject::Create("Head", model->transform());
    head->transform()->SetPosition({0, 3.5f, 40});
    _model->_lookAtHead = head->transform();
    _animator = model->AddComponent<engine::ui::Animator>();
    using Type = engine::ui::AnimatorControllerParameterType;
    auto controller = std::make_shared<engine::ui::RuntimeAnimatorController>();
    // Idle loops and leaves for Roar on the trigger; Roar returns to Idle once it has played
    // through. A test can therefore tell a roar from the current state's name.
    controller->AddState("Idle", 1, true).AddState("Roar", 1);
    controller->AddParameter(ClickHandler::Unlocked, Type::Bool).AddParameter(ClickHandler::Roar, Type::Trigger);
    controller->AddTransition("Idle", "Roar", {{engine::ui::AnimatorCondition::Mode::If, ClickHandler::Roar, 0}});
    controller->AddTransition("Roar", "Idle", {}, true, 1.f);
    _animator->SetRuntimeAnimatorController(controller);

    _truck = GameObject::Create("Truck");
    // The layer is what marks the truck for the trigger; the rock in a later test differs by
    // lacking it.
    _truck->SetLayer(kTruckLayer);
    _truck->transform()->SetPosition({0, 0.5f, 0});
    _truck->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
    // Kinematic, so the truck stays where a test puts it and does not fall under gravity.
    _truck->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);

    _handler = AddGameEndHandler(*game, nullptr, *_truck->transform());
    _ends = 0;
    // The event is static and not part of this scene, so the subscription is tied to the Game
    // object. `_ends` counts how often the end is reported, which a plain flag would hide.
    EndTrailDinosaur::OnTrailEndReached().AddScoped(game, [this] { ++_ends; });
    Step(2);
  }
  void TearDown() override {
    // Touches are global input state; one left down would reach the next test.
    engine::Input::SetTouches({});
    EngineTest::TearDown();
  }

  // The truck's centre lands one unit before the trigger's centre and half a unit above it, about
  // 1.1 away and well within the radius of 3.
  void DriveIntoTheTrigger() { _truck->transform()->SetPosition({0, 0.5f, 39}); }
  // Steps until the tap-timing window has placed its zone and started the marker.
  SetupQTE* OpenQTE() {
    // Calling Win skips the drive, and it can be called again for another window in the same
    // scene.
    _holder->Win();
    int frames = StepUntil([] {
      // The window can exist before its marker is initialised, and the zone is not ready to be
      // read until then.
      auto* w = GameObject::FindObjectOfType<SetupQTE>();
      return w && w->_movingOrvinet->_IsInit();
    }, 200);
    // A negative count means that StepUntil ran out of frames; callers get null and assert on it.
    return frames < 0 ? nullptr : GameObject::FindObjectOfType<SetupQTE>();
  }
  // The position is the same for right and wrong taps: what decides is where the marker stands,
  // not where the finger lands. The second step without touches ends the tap, so the next call
  // starts a new one.
  static void Tap() {
    engine::Touch t;
    t.position = {500, 300};
    t.phase = engine::TouchPhase::Began;
    engine::Input::SetTouches({t});
    Step(1);
    engine::Input::SetTouches({});
    Step(1);
  }
  static void PlaceMarker(SetupQTE* window, float x) {
    // Stopped first, or the marker would move on during the frame in which the tap is handled and
    // leave the chosen spot.
    window->_movingOrvinet->Stop();
    auto* marker = window->_movingOrvinet->transform();
    marker->SetLocalPosition({x, marker->localPosition().y, 0});
  }
  static EndPopupProbe* Popup() { return GameObject::FindObjectOfType<EndPopupProbe>(); }

  GameManager* _manager = nullptr;
  engine::cameras::CameraBrain* _brain = nullptr;
  EndTrailDinosaur* _holder = nullptr;
  DinosaurPrefabOrvinet* _model = nullptr;
  engine::ui::Animator* _animator = nullptr;
  GameObject* _truck = nullptr;
  GameEndHandler* _handler = nullptr;
  int _ends = 0;
};

TEST_F(EndSequenceTest, TheTruckInTheTriggerReachesTheEndOnceAndNeverWhilePaused) {
  _manager->SetPause(true, false, true);
  // The truck enters during the pause and does not move afterwards. The end must therefore come
  // from its staying inside, not from the moment of entry.
  DriveIntoTheTrigger();
  Step(10);
  EXPECT_EQ(_ends, 0);
  EXPECT_FALSE(_holder->_reached());
  _manager->SetPause(false, false, true);
  Step(10);  // the truck stays inside
  EXPECT_EQ(_ends, 1);
  EXPECT_TRUE(_holder->_reached());
}

TEST_F(EndSequenceTest, AnotherObjectInTheTriggerIsNoEnd) {
  auto* rock = GameObject::Create("Rock");
  // At the trigger's centre, with the same collider and body as the truck, so the missing truck
  // layer is what keeps the end from being reported.
  rock->transform()->SetPosition({0, 0.5f, 40});
  rock->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
  rock->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  Step(10);
  EXPECT_EQ(_ends, 0);
}

TEST_F(EndSequenceTest, TheEndTurnsTheCameraToTheHeadWinsAndOpensTheTapWindowAfterTheBlend) {
  DriveIntoTheTrigger();
  // Enough frames for the trigger and the camera switch, but far less than the one-second blend.
  Step(3);
  ASSERT_EQ(_ends, 1);
  auto* camera = _handler->_EndCamera();
  ASSERT_NE(camera, nullptr);
  EXPECT_TRUE(camera->gameObject()->activeInHierarchy());
  EXPECT_EQ(camera->lookAt(), _model->_lookAtHead.get());
  EXPECT_FLOAT_EQ(camera->GetComponent<engine::cameras::FollowZoom>()->width, 0.8f);
  // The offset grows by the head's height above the truck: 1.5 + |0.5 - 3.5|.
  EXPECT_FLOAT_EQ(camera->GetComponent<engine::cameras::Transposer>()->followOffset.y, 4.5f);
  // The game stops at once, before the tap window appears.
  EXPECT_FALSE(_manager->_playing);
  EXPECT_TRUE(_manager->_paused);
  EXPECT_EQ(GameObject::FindObjectOfType<SetupQTE>(), nullptr);  // still blending
  EXPECT_GT(StepUntil([] { return GameObject::FindObjectOfType<SetupQTE>() != nullptr; }, 60), 0);
}

TEST_F(EndSequenceTest, UnderWaterTheEndUsesTheUnderWaterCamera) {
  // Set before Win, because the camera is chosen when the end is reached.
  _manager->_isUnderwater = true;
  _holder->Win();
  Step(1);
  EXPECT_EQ(_handler->_EndCamera(), _holder->_underWaterEndCamera.get());
  EXPECT_TRUE(_holder->_underWaterEndCamera->gameObject()->activeInHierarchy());
}

TEST_F(EndSequenceTest, TheZoneTakesAShareOfTheBarAndKeepsTheDeadZoneFree) {
  for (std::uint32_t seed : {1u, 7u, 42u, 99u, 1234u, 50000u}) {
    SCOPED_TRACE(seed);
    // The zone's width and place are drawn while the window opens, so the seed has to be set
    // before OpenQTE.
    engine::Random::InitState(seed);
    SetupQTE* window = OpenQTE();
    ASSERT_NE(window, nullptr);
    const float bar = window->_rectBg->rect().width;
    ASSERT_FLOAT_EQ(bar, 1000.f);
    const float zone = window->_rectValideArea->rect().width;
    const float centre = window->_rectValideArea->localPosition().x;
    EXPECT_GE(zone, 75.f);
    EXPECT_LE(zone, 350.f);
    // The zone's edges stay within 400 of the middle, which leaves 100 units free at each end of
    // the bar. A zone 200 wide may have its centre up to (800 - 200) / 2 = 300 from the middle,
    // and its outer edge then lies at 300 + 100 = 400.
    EXPECT_LE(std::fabs(centre), (800.f - zone) / 2 + 1e-3f);
    // The range that judges taps must match the rectangle the player sees.
    const MinMax area = window->_clickHandler->_ValideArea();
    EXPECT_FLOAT_EQ(area.Min, centre - zone / 2);
    EXPECT_FLOAT_EQ(area.Max, centre + zone / 2);
    // Closed before the next seed, since OpenQTE looks for a window by type and could otherwise
    // find this one.
    ui::UI::CloseInstant(window);
    Step(2);
  }
}

TEST_F(EndSequenceTest, TheMarkerCrossesTheBarAndTurnsAtItsEnds) {
  SetupQTE* window = OpenQTE();
  ASSERT_NE(window, nullptr);
  auto* moving = window->_movingOrvinet.get();
  auto* marker = moving->transform();
  EXPECT_FALSE(moving->_IsForward());  // toward the right end first
  float last = marker->localPosition().x, lowest = last, highest = last;
  int turns = 0;
  bool wasForward = moving->_IsForward();
  for (int i = 0; i < 400; ++i) {
    // Shorter frames than the default: the marker may travel at most `_speed` units in each, and
    // 400 of them give 8 s for several crossings.
    Step(1, 0.02);
    const float x = marker->localPosition().x;
    EXPECT_LE(std::fabs(x - last), moving->_speed + 1e-3f);
    lowest = std::min(lowest, x);
    highest = std::max(highest, x);
    last = x;
    // A turn is a change of direction between two frames, so the starting direction does not count
    // as one.
    if (moving->_IsForward() != wasForward) ++turns;
    wasForward = moving->_IsForward();
  }
  // Insets of 24 from each end of the 1000-unit bar.
  EXPECT_NEAR(highest, 500 - 24, 1e-3f);
  EXPECT_NEAR(lowest, -500 + 24, 1e-3f);
  EXPECT_GE(turns, 4);
}

TEST_F(EndSequenceTest, ATapOnTheZonesEdgeDropsTheCageAndTheDropOpensTheWonPopup) {
  SetupQTE* window = OpenQTE();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(_animator->GetBool(ClickHandler::Unlocked));
  EndCage* cage = window->_clickHandler->_EndCage();
  ASSERT_NE(cage, nullptr);
  // Exactly on the upper edge, which shows that the zone includes its ends.
  PlaceMarker(window, window->_clickHandler->_ValideArea().Max);
  Tap();
  EXPECT_EQ(AudioManager::PlayCount("GoodAnswer"), 1);
  // The flag is true while the dinosaur is still to be caught and is cleared by the successful
  // tap.
  EXPECT_FALSE(_animator->GetBool(ClickHandler::Unlocked));
  // The window closes, the cage's camera goes first over the main camera, and once the
  // drop has played the won popup opens.
  EXPECT_GT(StepUntil([] { return GameObject::FindObjectOfType<SetupQTE>() == nullptr; }, 60), 0);
  // The popup must not be open yet when the window has gone; it waits for the cage.
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_GT(StepUntil([] { return Popup() != nullptr; }, 120), 0);
  auto* stack = engine::Camera::main()->GetComponent<engine::PipelineCameraData>();
  ASSERT_NE(stack, nullptr);
  ASSERT_FALSE(stack->cameraStack().empty());
  // The first camera in the stack is a direct child of the cage, so it belongs to the cage and not
  // to the window layers.
  EXPECT_EQ(stack->cameraStack().front()->gameObject()->parentObject(), cage->gameObject());
  EXPECT_EQ(Popup()->_won, 1);
  EXPECT_TRUE(cage->_Dropped());
  EXPECT_FALSE(_brain->enabled());  // the view froze as the cage landed
}

TEST_F(EndSequenceTest, AWrongTapFlashesShakesAndRoarsOnceUntilTheFlashIsOver) {
  SetupQTE* window = OpenQTE();
  ASSERT_NE(window, nullptr);
  const MinMax area = window->_clickHandler->_ValideArea();
  // One unit outside the zone, the nearest miss on the other side from the edge tested above.
  PlaceMarker(window, area.Min - 1);
  auto* flash = window->GetComponent<FlashHUD>();
  // The shake sits on the end camera, while the flash belongs to the window.
  auto* shake = _handler->_EndCamera()->GetComponent<ShakeHelper>();
  Tap();
  EXPECT_EQ(AudioManager::PlayCount("WrongAnswer"), 1);
  EXPECT_TRUE(flash->_IsFlashing());
  // The shake works by swapping the camera's noise profile, so comparing profiles shows whether it
  // is running.
  EXPECT_EQ(shake->_Noises().front()->profile, shake->_shake);
  EXPECT_TRUE(_animator->GetCurrentAnimatorStateInfo(0).IsName("Roar"));
  Tap();  // within the 0.25 s flash
  // The second tap is ignored while the flash lasts, so the sound count stays at 1.
  EXPECT_EQ(AudioManager::PlayCount("WrongAnswer"), 1);
  EXPECT_EQ(StepUntil([&] { return !flash->_IsFlashing(); }, 30) > 0, true);
  // The hand-held profile comes back after the shake.
  Step(10);
  EXPECT_EQ(shake->_Noises().front()->profile, shake->_handheld);
  // With the flash over, a wrong tap counts again although the marker has not moved.
  Tap();
  EXPECT_EQ(AudioManager::PlayCount("WrongAnswer"), 2);
  // Still no cage and no popup: tries are unlimited.
  EXPECT_FALSE(window->_clickHandler->_EndCage()->_Dropped());
  EXPECT_NE(GameObject::FindObjectOfType<SetupQTE>(), nullptr);
}

}  // namespace
}  // namespace ca::zepho::orvinet

namespace ca::zepho::orvinet {
namespace {

// The other tap handler on a window of its own: it acts only while the window is fully
// shown, and a tap outside the zone roars and flashes for 2 s, once at a time.
TEST_F(EndSequenceTest, TheOtherTapHandlerRoarsAndFlashesOnlyWhileItsWindowIsShown) {
  auto* window = GameObject::Create("Window");
  auto* group = window->AddComponent<engine::ui::CanvasGroup>();
  // Half transparent stands for a window that is still fading in.
  group->SetAlpha(0.5f);
  auto* marker = GameObject::Create("Marker", window->transform());
  marker->AddComponent<engine::ui::RectTransform>();
  auto* image = marker->AddComponent<engine::ui::Image>();
  auto* handler = marker->AddComponent<OnWrongClickReceived>();
  handler->_imgs = {image};
  // The marker at 120 lies well outside this zone, so an accepted tap is a wrong one.
  handler->Init({-50, 50});
  marker->transform()->SetLocalPosition({120, 0, 0});
  Tap();
  EXPECT_FALSE(handler->_IsActive());  // fading in: no taps yet
  group->SetAlpha(1);
  Tap();
  EXPECT_TRUE(handler->_IsActive());
  EXPECT_TRUE(_animator->GetCurrentAnimatorStateInfo(0).IsName("Roar"));
  bool flashed = false;
  // The colour can be white again on a single frame of the flash, so a change is looked for over
  // 20 frames.
  for (int i = 0; i < 20; ++i) {
    Step(1);
    flashed |= !(image->color() == engine::Color::white());
  }
  EXPECT_TRUE(flashed);
  // The handler stays active until its flash has run out, and it must leave the image white as it
  // found it.
  EXPECT_GT(StepUntil([&] { return !handler->_IsActive(); }, 60), 0);
  EXPECT_EQ(image->color(), engine::Color::white());
}

}  // namespace
}  // namespace ca::zepho::orvinet
