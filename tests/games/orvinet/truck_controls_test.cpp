// The HUD's touch controls as the game builds them: fingers on the forward and reverse
// buttons and the steering slider, or on the screen's sides, become the truck's throttle and
// steering; nothing acts while the game is paused, and touches the platform cannot place
// never reach the truck.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/ui/kuvo_ui_content.h"
#include "games/orvinet/input_manager.h"
#include "games/orvinet/orvinet_windows.h"
#include "games/orvinet/trail_end.h"
#include "games/orvinet/truck_controls.h"
#include "platform/audio/audio_manager.h"
#include "platform/device/screen.h"
#include "platform/engine/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_driver.h"
#include "screens/templates/template_kit.h"
#include "tests/platform/ui/ui_test_support.h"
#include "tests/support/engine_fixture.h"

namespace ca::zepho::orvinet {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransformUtility;

// Runs the HUD's controls against simulated touches on a landscape screen 1000 wide and reads the
// outcome from the input manager. SetUp makes the screen, game, sounds and window; a test then
// calls Build with the options it wants, puts fingers down with Hold and lifts them with Release.
// The touch list is engine-wide and stays as the last Hold left it, so fingers remain down between
// calls.
class TruckControlsTest : public kuvo::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::device::Screen::Simulate(600, 1000, 160);
    engine::device::Screen::SetOrientation(engine::device::ScreenOrientation::LandscapeLeft);
    ui::KuvoUIContent::RegisterBuiltIn();
    engine::ui::EventSystem::EnsureExists();
    auto* game = GameObject::Create("Game");
    _manager = game->AddComponent<GameManager>();
    _manager->_playing = true;
    _input = game->AddComponent<InputManager>();
    for (const char* sound : {"Accelerate", "Reverse"})
      engine::audio::AudioManager::CreateSoundGroup(sound, {0.3f}, "Sound");
    _canvas = kuvo::testing::MakeCanvas("HUDCanvas", 0);
    _hud = GameObject::Create("HUD", _canvas->transform());
    _hudWindow = ui::templates::MakeWindowRoot<HUD>(*_hud, {ui::WindowLayers::HUD, ui::Window::BackBehaviour::Custom, false, false});
    Step(1);
  }
  void TearDown() override {
    // The touch list outlives the fixture's objects, so it is emptied here lest a finger left down
    // reach the next test.
    engine::Input::SetTouches({});
    EngineTest::TearDown();
  }

  void Build(TruckControlsOptions options = {}) {
    _controls = AddTruckControls(*_hudWindow, options);
    Step(1);
  }
  // Tests use the result directly as a touch position, so the canvas's world units must match
  // screen pixels. The path has to name an existing element with a RectTransform, as neither
  // lookup is checked.
  static Vector2 CentreOf(const std::string& path) {
    return RectTransformUtility::WorldCenter(engine::ui::UiDriver::Find(path)->GetComponent<engine::ui::RectTransform>());
  }
  // Fingers resting on the screen for a few frames (the input manager takes its targets in
  // its own update, which may run before the controls').
  void Hold(std::vector<Vector2> points, int frames = 3) {
    std::vector<engine::Touch> touches;
    int id = 0;
    for (Vector2 p : points) {
      engine::Touch t;
      // Ids restart at 0 on every call, so two Holds with no Release between them are one finger
      // that moved, not a new press.
      t.fingerId = id++;
      t.position = p;
      t.phase = engine::TouchPhase::Stationary;
      touches.push_back(t);
    }
    engine::Input::SetTouches(touches);
    Step(frames);
  }
  void Release() { Hold({}); }

  GameManager* _manager = nullptr;
  InputManager* _input = nullptr;
  engine::ui::Canvas* _canvas = nullptr;
  GameObject* _hud = nullptr;
  HUD* _hudWindow = nullptr;
  TruckControls _controls;
};

TEST_F(TruckControlsTest, TheButtonsDriveForwardAndBackAndReleasedTheTruckDrivesItself) {
  Build();
  Hold({CentreOf("Throttle/Forward")});
  EXPECT_FLOAT_EQ(_input->_throttle(), 1.f);
  EXPECT_FALSE(_input->_noThrottleInput());
  Release();
  Hold({CentreOf("Throttle/Reverse")});
  EXPECT_FLOAT_EQ(_input->_throttle(), -1.f);
  Release();
  // The throttle reads 1 both with Forward held and with no finger down, so only this flag tells
  // the two apart.
  EXPECT_TRUE(_input->_noThrottleInput());
  EXPECT_FLOAT_EQ(_input->_throttle(), 1.f);
  // Each press sounds once, however long it is held.
  EXPECT_EQ(engine::audio::AudioManager::PlayCount("Accelerate"), 1);
  EXPECT_EQ(engine::audio::AudioManager::PlayCount("Reverse"), 1);
  Hold({CentreOf("Throttle/Forward")});
  EXPECT_EQ(engine::audio::AudioManager::PlayCount("Accelerate"), 2);
}

TEST_F(TruckControlsTest, AHostTapOnForwardReachesTheButton) {
  Build();
  ASSERT_TRUE(engine::ui::UiDriver::Tap("Throttle/Forward"));
  bool sawForward = false;
  for (int i = 0; i < 6; ++i) {
    Step(1);
    // A tap is brief, so six frames are sampled and one match is enough. The flag is checked too,
    // because an untouched truck also reports a throttle of 1.
    sawForward |= !_input->_noThrottleInput() && _input->_throttle() == 1.f;
  }
  EXPECT_TRUE(sawForward);
  EXPECT_EQ(engine::audio::AudioManager::PlayCount("Accelerate"), 1);
}

TEST_F(TruckControlsTest, TheSliderSteersByTheFingersDistanceFromItsCentre) {
  Build();
  const Vector2 centre = CentreOf("Steering");
  // Steering is the offset divided by 40 and held within -1 to 1: 30 / 40 = 0.75, -20 / 40 = -0.5,
  // and 100 gives 1. Close to the centre it is zero: 3 / 40 would be 0.075 but reads 0.
  struct Case {
    float dx;
    float steering;
  } cases[] = {{30, 0.75f}, {3, 0.f}, {-20, -0.5f}, {100, 1.f}, {-120, -1.f}, {0, 0.f}};
  for (const auto& c : cases) {
    Hold({{centre.x + c.dx, centre.y}});
    EXPECT_FLOAT_EQ(_input->_steering(), c.steering) << "dx " << c.dx;
  }
  // The last case left the steering at 0, so it is turned again first; otherwise the check after
  // Release would pass without any change.
  Hold({{centre.x + 30, centre.y}});
  Release();
  EXPECT_FLOAT_EQ(_input->_steering(), 0.f);
}

TEST_F(TruckControlsTest, ATouchInTheAcceptanceAreaMovesTheControlUnderTheFingerOncePerTouch) {
  Build();
  const Vector2 before = CentreOf("Steering");
  const Vector2 touch(250, 300);  // in the left area, off the slider
  Hold({touch});
  Vector2 moved = CentreOf("Steering");
  EXPECT_NEAR(moved.x, touch.x, 0.5f);
  EXPECT_NEAR(moved.y, touch.y, 0.5f);
  EXPECT_NE(moved.x, before.x);
  // Near the screen's edge it stops at the padding.
  Release();
  // The control moves once per touch, so this finger needs the Release before it to count as a new
  // one. The centre then stops 120 from both edges instead of following to 5, 5.
  Hold({{5, 5}});
  moved = CentreOf("Steering");
  EXPECT_NEAR(moved.x, 120, 0.5f);
  EXPECT_NEAR(moved.y, 120, 0.5f);
}

TEST_F(TruckControlsTest, NothingActsWhileTheGameIsPaused) {
  Build();
  Hold({CentreOf("Steering") + Vector2(30, 0)});
  ASSERT_FLOAT_EQ(_input->_steering(), 0.75f);
  _manager->SetPause(true, false, true);
  // The second finger asks for -0.75, yet the steering is expected to stay at 0.75: a pause keeps
  // the last value rather than centring it.
  Hold({CentreOf("Throttle/Reverse"), CentreOf("Steering") - Vector2(30, 0)});
  EXPECT_FLOAT_EQ(_input->_steering(), 0.75f);
  EXPECT_NE(_input->_throttle(), -1.f);
}

TEST_F(TruckControlsTest, ATouchThePlatformCannotPlaceIsNoInput) {
  Build();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  Hold({CentreOf("Steering") + Vector2(30, 0)});
  // One coordinate that is not finite is enough to discard a touch. The steering falls from 0.75
  // to 0, as if the finger had been lifted.
  Hold({{nan, 300}, {CentreOf("Steering").x, std::numeric_limits<float>::infinity()}});
  EXPECT_TRUE(std::isfinite(_input->_steering()));
  EXPECT_FLOAT_EQ(_input->_steering(), 0.f);
  // These calls go past the touch controls, so the input manager has to reject the values itself.
  _input->SetSteering(nan);
  _input->SetThrottle(std::numeric_limits<float>::infinity());
  Step(1);
  EXPECT_FLOAT_EQ(_input->_steering(), 0.f);
  EXPECT_TRUE(std::isfinite(_input->_throttle()));
}

TEST_F(TruckControlsTest, TheScreenSidesSteerOutsideTheBlankMiddle) {
  Build({TruckControlsOptions::Steering::ScreenSides});
  ASSERT_NE(_controls.screenTurn, nullptr);
  // 25 % blank: half = 1000 x 12 / 100 = 120, so 380 to 620 steers nothing.
  EXPECT_EQ(_controls.screenTurn->_LimitLeft(), 380);
  EXPECT_EQ(_controls.screenTurn->_LimitRight(), 620);
  // The limits belong to the blank middle: 380 steers nothing, while 379 gives -1 and 621 gives 1.
  // Fingers on both sides cancel out, -1 + 1 = 0.
  struct Case {
    std::vector<Vector2> touches;
    float steering;
  } cases[] = {{{{100, 300}}, -1.f}, {{{900, 300}}, 1.f}, {{{100, 300}, {900, 300}}, 0.f},
               {{{500, 300}}, 0.f},  {{{379, 300}}, -1.f}, {{{380, 300}}, 0.f}, {{{621, 300}}, 1.f}};
  for (const auto& c : cases) {
    Hold(c.touches);
    EXPECT_FLOAT_EQ(_input->_steering(), c.steering) << c.touches[0].x;
    EXPECT_TRUE(_input->_noThrottleInput());
  }
  // A finger on an interface element does not steer.
  kuvo::testing::MakeImage("PauseButton", _canvas->transform(), {-400, 200}, {100, 100});
  Step(1);
  // The image sits -400, 200 from the middle of the 1000 x 600 screen, so its centre is at 100,
  // 500. With no element there, a finger at x 100 would steer -1, as in the first case.
  Hold({{100, 500}});
  EXPECT_FLOAT_EQ(_input->_steering(), 0.f);
}

}  // namespace
}  // namespace ca::zepho::orvinet
